// Serving an order: the serve button pays out in a fixed order, feeds the events that count served orders and has the
// goods taken off the board; when the last good has arrived the customer leaves and the slot is refilled.
#include <algorithm>
#include <memory>

#include "board/board_hooks.h"
#include "board/chess_board.h"
#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "board/orders/taking_goods.h"
#include "board/story/board_story.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/pool/object_pool.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "online/backend/qv_interface.h"
#include "online/shop/vorsk_interface.h"
#include "ui/main_screen/red_dots.h"
#include "ui/tutorial/guide_page.h"

namespace {

/// The main tutorial's step that serves the first order.
constexpr int kGuideServeStep = 8;
/// The chains that each story step's order takes off the board.
const std::vector<std::vector<int>> kStoryChains = {{14, 15}, {18, 19}, {66, 67}};
/// The card chest whose picture flies to the reward button when a card order is served.
constexpr int kCardChestPiece = 6100;
constexpr int kCardChestIcons = 5;
/// A leave animation that never reports its end still lets the card go after this long.
constexpr float kLeaveTimeout = 3;

enum AnalyticsSource { kNormalOrder = 0, kCardOrder = 1, kCommunityOrder = 2, kStoryOrder = 3 };

/// The resident with the highest community level, the first of them on a tie.
int BestFriend(const Json& progress) {
  int best = 0;
  for (int i = 1; i < progress.Size(); ++i) {
    if (progress[i]["level"].Int() > progress[best]["level"].Int()) best = i;
  }
  return best;
}

}  // namespace

void Order::OrderServeBegin() {
  if (served || !completed) return;
  const int slot = index;
  // Kept apart: when no flight carries the finish, the card is pooled and may show the next order before this ends.
  const int paid = price;
  const engine::Node serveFrom = serveButton;
  const Json record = Record();
  const Json player = GameData::PlayerData();
  const Json board = GameData::ChessBoard();
  TimerManager::Clock().idleT = 0;

  if (record.Has("poolIndex")) {
    board.Ensure("OrderFinishSort", Json::Array()).Push(slot);
    GameData::SaveBoard();
    QVInterface::PushEvent("OrderPosition", record["poolIndex"].Int(), kNormalOrder);
  }
  if (player["Guide"].Int() == kGuideServeStep) {
    QVInterface::PushEvent("Step", 9, -1);
  } else if (player["Level"].Int() == 1 && player["Exp"].Int() == 0) {
    QVInterface::PushEvent("Step", 10, -1);
  }

  // From here the card is no longer the slot's: nothing may check, tap or serve it again.
  served = true;
  OrderController::ForgetCard(*this);
  engine::KillTweens(serveButton);
  serveButton.SetActive(false);
  refreshButton.SetActive(false);
  ChessBoard::StopFindMergeTipsAni();
  AudioManager::PlaySound("sfxOrderServe");

  const Json community = player["Community"];
  if (player["Level"].Int() >= GameConfig::Get().communityUnlockLevel && community["reward"]["id"].Int() == -1) {
    const Json gift = community.Ensure("reward");
    gift.Set("id", kEnergyGift[engine::RandomInt(0, static_cast<int>(kEnergyGift.size()))]);
    gift.Set("npc", BestFriend(community["progress"]));
    UIManager::OnCommunityStateChange(true);
  }
  if (!record["reward"].Empty()) GameData::AddReward(record["reward"].Clone(), "", GameData::kGrantSource);

  const std::string goodsText = record["goods"].Dump();
  BoardHooks::OrderServed event{.price = paid, .serveFrom = serveFrom};
  if (slot == OrderController::kSpecialSlot) {
    event.kind = BoardHooks::OrderServed::Kind::kStory;
    const Json special = board.Ensure("Special");
    const int step = special["step"].Int();
    special.Set("stage", 1);
    GameData::SaveBoard();
    const Json reward = GameConfig::Table().specialTable[step]["reward"];
    GameData::ChangeCoin(reward["coin"].Int(), {}, false, 0);
    GameData::ChangeGem(reward["gem"].Int(), {}, false, {}, GameData::kGrantSource);
    QVInterface::PushEventStr("OrderInfo", goodsText, kStoryOrder);
    const bool known = step >= 0 && step < static_cast<int>(kStoryChains.size());
    ChessBoard::CollectSpecialChess(*this, known ? kStoryChains[step] : std::vector<int>{});
  } else {
    event.rewardFrom = rewardPanel.WorldPosition();
    event.pointsFrom = ladderBadge.WorldPosition();
    event.cardRare = cardRare;
    event.cardBag = btn_cardBag;
    if (slot == OrderController::kCardSlot) {
      event.kind = BoardHooks::OrderServed::Kind::kCard;
      const engine::Node rewardButton = ChessBoard::Widgets().rewardBtn;
      if (rewardButton) {
        for (int i = 0; i < kCardChestIcons; ++i) {
          GameUtil::ShowCollectAni(orders::PieceSprite(kCardChestPiece), rewardIcon.WorldPosition(), rewardButton, i,
                                   1);
        }
      }
      QVInterface::PushEventStr("OrderInfo", goodsText, kCardOrder);
    } else if (slot == OrderController::kCommunitySlot) {
      event.kind = BoardHooks::OrderServed::Kind::kCommunity;
      event.giftId = record["reward"][0]["id"].Int();
      QVInterface::PushEventStr("OrderInfo", goodsText, kCommunityOrder);
    } else {
      QVInterface::PushEventStr("OrderInfo", goodsText, kNormalOrder);
    }
    GameData::ChangeCoin(paid, {}, false, GameData::kGrantSource);
    ChessBoard::CollectChess(*this);
  }

  ChessBoard::RefreshTaskList();
  if (player["Guide"].Int() == kGuideServeStep) {
    engine::Start(TimerManager::Scope(), VorskInterface::SendUserInfo());
    QVInterface::PushEvent("CreateCharacterEffect", 0, -1);
    GuidePage::CheckShowGuide(true, -1);
  }
  BoardHooks::OnOrderServed().Raise(event);
}

void Order::OrderServeFinish() {
  completeSpine.SetActive(true);
  completeSpine.Play("OrderComplete");
  // Runs once: on the end of the customer's leave, or at once when there is no customer to watch.
  auto finished = std::make_shared<bool>(false);
  const engine::Action done = [this, finished] {
    if (*finished) return;
    *finished = true;
    FinishServe();
  };
  if (!spine.Shown() || !loadFinished) {
    done();
    return;
  }
  spine.Play(customer + leaveAnimation, engine::Loop::kOnce, done);
  engine::After(this, kLeaveTimeout, done);
}

void Order::FinishServe() {
  const int slot = index;
  ObjectPool::PushToPoll(Root());
  if (slot == OrderController::kCommunitySlot) {
    OrderController::IssueCommunityOrder();
  } else if (slot == OrderController::kSpecialSlot) {
    BoardStory::ShowSpecialStory();
  } else if (slot <= OrderController::kLastNormalSlot) {
    if (GameData::PlayerData()["Level"].Int() >= OrderController::kRandomOrderLevel) {
      OrderController::IssueRandomOrder();
    } else {
      OrderController::IssueStarterOrder();
    }
  }
}
