// The weekly lottery's one registration: its place in the week slot (opened and closed in lottery_week.cpp), the
// music-festival pieces dropped by paid productions and picked up for scratch tokens, the token reward, and the
// lottery's own shop.
#include "activities/activity_calls.h"
#include "activities/board_widgets.h"
#include "activities/lottery/lottery_week.h"
#include "activities/week_slot.h"
#include "board/board_art.h"
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/chess.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/features/feature_registry.h"
#include "core/feedback/game_util.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "ui/window_registry.h"

namespace {

/// Per cent of the paid productions that drop a token.
constexpr int kDropPercent = 5;

constexpr int kFestivalChain = Chess::MusicFestival;
constexpr float kTipDelay = 0.45f;
constexpr int kFlownIcons = 5;
/// The token's badge, in the lottery's own layout.
const GameUtil::OwnTemplate kTokenTip{"LotteryTip", "lotteryTip"};

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), BoardHooks::kRankWeekEvent, [](const BoardHooks::PaidProduction& made) {
  if (!WeekSlot::StepRuns(WeekSlot::kLottery)) return;
  if (engine::RandomInt(0, 100) >= kDropPercent) return;
  if (const Slot* target = ChessBoard::DropBeside(made.source, kFestivalChain * 100 + made.costMultiple)) {
    const Vec2 at = target->Position();
    TimerManager::Delay(kTipDelay, [at] { GameUtil::ShowOwnBadgeTip(kTokenTip, at); });
  }
});

SHELLBAY_HOOK(BoardHooks::OnPieceCollected(), BoardHooks::kRankWeekEvent, [](const BoardHooks::PieceCollected& picked) {
  if (*picked.taken || picked.id / 100 != kFestivalChain) return;
  const ItemDatabase::ItemInfo* info = picked.slot.info();
  *picked.taken = true;
  // Only into its own node: the week may have moved on since the piece was dropped.
  if (!WeekSlot::NodeOf(WeekSlot::kLottery).Empty()) GameData::GetLotteryActivityCurrency(info ? info->price : 0);
  AudioManager::PlaySound("SfxMergeCollectCoins");
  ChessBoard::FlyToWidget(BoardArt::PieceSprite(RewardId::kLotteryToken), picked.slot.Position(),
                          ChessBoard::lotteryActivityBtn(),
                          {.collected = kFlownIcons, .orderBarChild = WeekSlot::kOrderBarChild});
});

/// Tokens granted after the lottery's end (a late purchase, a queued reward) are paid at the end's rate in energy,
/// rather than written into whatever node the week holds by then.
void GrantTokens(int id, int count, int source) {
  if (WeekSlot::NodeOf(WeekSlot::kLottery).Empty()) {
    engine::LogInfo("the reward {} comes while no lottery runs; it is paid as energy", id);
    if (count > 0) GameData::ChangeEnergy(count * LotteryWeek::kEnergyPerCoin, {}, false, source);
    return;
  }
  GameData::GetLotteryActivityCurrency(count);
}

/// The lottery's shop rows. A purchase marks the lottery's node as paid, but only while the node is the lottery's:
/// an order delivered after the week has moved on grants its rewards and leaves the next event's node alone.
void RegisterShop() {
  const Json lottery = GameConfig::ReadTableOf("LotteryActivity", Json::Type::kObject);
  const std::vector<Json> rows =
      GameConfig::TableRows(lottery["shop"], GoodsId::kShopRows, "tables/LotteryActivity.json shop");
  for (int n = 0; n < GoodsId::kShopRows; ++n) {
    const Json rewards = rows[n]["reward"];
    GameConfig::AddGoods(GoodsId::kLotteryShopFirst + n,
                         {rows[n]["price"].Int(), [rewards] {
                            GameData::AddReward(rewards, GameData::kBoughtBanner, GameData::kGrantSource);
                            if (const Json week = WeekSlot::NodeOf(WeekSlot::kLottery); !week.Empty()) {
                              week.Set("isPay", true);
                              GameData::SavePlayer();
                            }
                            UIManager::CloseIfOpen("LotteryActivityShopPage");
                            UIManager::RefreshWindow("LotteryActivityPage");
                          }});
  }
}

}  // namespace

SHELLBAY_FEATURE(Lottery,
                 {
                     .rank = LotteryWeek::kRank,
                     .weekPrefix = LotteryWeek::kPrefix,
                     .weekSwitch = [](const std::string&, bool active) { UIManager::SetLotteryActivityActive(active); },
                     .registerGoods = RegisterShop,
                     .rewards = {{RewardId::kLotteryToken, RewardId::kLotteryToken, GrantTokens}},
                     // The lottery's save of older versions is dropped.
                     .versionSteps = {{"2.5.3", true, [] { GameData::PlayerData().Remove("LotteryActivity"); }}},
                 });
