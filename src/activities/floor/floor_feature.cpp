// The weekly floor event's one registration: its place in the week slot (opened and closed in floor_week.cpp), the cat
// toys dropped by paid productions and picked up for floor points, and its two reward lines, sold and granted.
#include "activities/activity_calls.h"
#include "activities/board_widgets.h"
#include "activities/floor/floor_week.h"
#include "activities/week_slot.h"
#include "board/board_art.h"
#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/chess.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "ui/window_registry.h"

namespace {

/// Per cent of the paid productions that drop a token.
constexpr int kDropPercent = 7;

constexpr int kCatToyChain = Chess::CatToy;
constexpr int kFlownIcons = 5;

SHELLBAY_HOOK(BoardHooks::OnPaidProduction(), BoardHooks::kRankWeekEvent, [](const BoardHooks::PaidProduction& made) {
  if (!WeekSlot::StepRuns(WeekSlot::kFloor)) return;
  if (engine::RandomInt(0, 100) < kDropPercent) {
    ChessBoard::DropBeside(made.source, kCatToyChain * 100 + made.costMultiple);
  }
});

SHELLBAY_HOOK(BoardHooks::OnPieceCollected(), BoardHooks::kRankWeekEvent, [](const BoardHooks::PieceCollected& picked) {
  if (*picked.taken || picked.id / 100 != kCatToyChain) return;
  const ItemDatabase::ItemInfo* info = picked.slot.info();
  const engine::Sprite picture = picked.slot.chess->icon.GetSprite();
  *picked.taken = true;
  // Only into its own node: the week may have moved on since the piece was dropped.
  if (!WeekSlot::NodeOf(WeekSlot::kFloor).Empty()) GameData::GetFloorPoint(info ? info->price : 0);
  AudioManager::PlaySound("SfxMergeCollectExperience");
  ChessBoard::FlyToWidget(picture, picked.slot.Position(), ChessBoard::floorCurrency(),
                          {.collected = kFlownIcons, .orderBarChild = WeekSlot::kOrderBarChild});
});

void UnlockLine(int id, int line) {
  const Json unlock = WeekSlot::NodeOf(WeekSlot::kFloor)["unlock"];
  if (!unlock.IsArray() || line >= unlock.Size()) {
    return engine::LogWarning("the reward {} has no effect: the floor event does not run", id);
  }
  unlock.Set(line, true);
  GameData::SavePlayer();
  if (UIManager::FindWindow("FloorPage")) FloorPage::BuyFloorPack(line);
  UIManager::CheckFloorRedPoint();
}

}  // namespace

SHELLBAY_FEATURE(
    Floor, {
               .rank = FloorWeek::kRank,
               .weekPrefix = FloorWeek::kPrefix,
               .weekSwitch = [](const std::string&, bool active) { UIManager::SetFloorActive(active); },
               .registerGoods =
                   [] {
                     GameConfig::AddTokenGoods(GoodsId::kFloorLine1, RewardId::kFloorLine1);
                     GameConfig::AddTokenGoods(GoodsId::kFloorLine0, RewardId::kFloorLine0);
                   },
               .rewards = {{RewardId::kFloorLine1, RewardId::kFloorLine1, [](int id, int, int) { UnlockLine(id, 1); }},
                           {RewardId::kFloorLine0, RewardId::kFloorLine0, [](int id, int, int) { UnlockLine(id, 0); }}},
               // The event's save of older versions is dropped: its week began again.
               .versionSteps = {{"2.1.8", true, [] { GameData::PlayerData().Remove("Floor"); }},
                                {"2.3.0", true, [] { GameData::PlayerData().Remove("Floor"); }}},
           });
