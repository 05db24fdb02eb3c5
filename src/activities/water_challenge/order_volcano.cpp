/*
 * Shows the water challenge's current round as a card on the order bar and serves its goods for
 * coins. The saved node holds the step, the goods and the deadlines, and CheckVolcanoOrderState
 * chooses from the step whether the card shows a round, the start button or nothing. Serving has
 * two halves: OrderServeBegin takes the goods, advances the challenge and pays, and
 * OrderServeFinish runs once the goods have been collected. Between them `serving` refuses a
 * second tap.
 */
#include "activities/water_challenge/order_volcano.h"

#include <fmt/core.h>

#include <map>

#include "activities/water_challenge/water_challenge.h"
#include "board/chess.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/taking_goods.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/currency/currency.h"
#include "core/rewards/add_reward.h"
#include "engine/motion/tween.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

/// The widget draws itself once built, when the day's challenge already runs.
void DrawWhenBuilt() {
  const int64_t now = TimerManager::NowT();
  if (WaterChallenge::Unlocked() && WaterChallenge::DayOpen(now)) ChessBoard::CheckVolcanoOrderState();
}

}  // namespace

SHELLBAY_ORDER_BAR_SLOT(WaterChallenge, {.index = OrderVolcano::kOrderBarPlace,
                                         .name = OrderVolcano::kName,
                                         .layout = "VolcanoOrderCard",
                                         .onBuilt = DrawWhenBuilt});

// Each hook tests Active first, so a hidden card asks for no goods and does not count as ready.
SHELLBAY_ORDER_CARD(WaterChallenge,
                    {
                        .place = OrderVolcano::kOrderBarPlace,
                        .recheck =
                            [] {
                              if (OrderVolcano::Active()) OrderVolcano::CheckOrderVolcanoState();
                            },
                        .wants =
                            [](int id) { return OrderVolcano::Active() && OrderVolcano::CheckChessExistOrderList(id); },
                        .ready = [] { return OrderVolcano::Active() && OrderVolcano::Completed(); },
                        .readyWith =
                            [](int id) {
                              return OrderVolcano::Active() && OrderVolcano::Completed() &&
                                     OrderVolcano::CheckChessExistOrderList(id);
                            },
                    });

namespace {

// The component is put on the slot's node at first use. Null means that the bar has no such node
// yet, and the functions below then do nothing.
OrderVolcanoWidget* Widget() {
  const engine::Node root = OrderBarSlots::Widget(OrderVolcano::kName);
  return root ? &root.Ensure<OrderVolcanoWidget>() : nullptr;
}

std::vector<int> SavedGoods() { return WaterChallenge::Node()["goods"].Ints(); }

}  // namespace

OrderVolcanoWidget::OrderVolcanoWidget(engine::Node root)
    : OwnOrderCard(std::move(root), OrderVolcano::kOrderBarPlace, kGoodsSlots) {
  for (int i = 0; i < kGoodsSlots; ++i) {
    engine::Button(goodss[i].icon).OnClick([i] {
      // The goods are read at the tap, not when the button is wired, because they change from
      // round to round. A slot beyond the round's goods ignores the tap.
      const std::vector<int> goods = SavedGoods();
      if (i < static_cast<int>(goods.size())) UIManager::ShowDetail(goods[i], false);
    });
  }
  serveButton.OnClick([this] { OrderServeBegin(); });
  startButton.OnClick([] { PopManager::PopWindow("WaterChallengeWindow"); });
}

// Marks the goods the board holds as it tests them, so calling it also changes the card's look.
// Outside a running round it marks nothing and returns false.
bool OrderVolcanoWidget::CheckOrderComplete() {
  if (!WaterChallenge::RoundRuns()) return false;
  return MarkHeld(SavedGoods());
}

void OrderVolcanoWidget::UpdateOrderGoods() {
  const Json node = WaterChallenge::Node();
  // Steps count from 0, so the first round reads as 1 of kRounds.
  progress.SetText(fmt::format("{}/{}", node["step"].Int() + 1, WaterChallenge::kRounds));
  startButton.SetActive(false);
  beginPanel.SetActive(true);
  serveButton.SetActive(false);
  highLight.SetActive(false);
  completeSpine.SetActive(false);
  completed = false;
  price = 0;
  const std::vector<int> goods = node["goods"].Ints();
  ShowGoods(goods);
  // The price shown is the sum that OrderServeBegin later pays.
  price = orders::PriceOf(goods);
  priceTxt.SetText(fmt::format("+{}", price));
  RefreshTime();
  // Last, because it sets the served state from goods that must already be on the card.
  OnOrderStateChange(CheckOrderComplete(), false);
}

void OrderVolcanoWidget::BeforeStart() {
  startButton.SetActive(true);
  beginPanel.SetActive(false);
  serveButton.SetActive(false);
  highLight.SetActive(false);
  completeSpine.SetActive(false);
  completed = false;
  // Going back to the start view also ends a serve left in progress, which would otherwise block
  // the next round's button.
  serving = false;
  RefreshTime();
}

void OrderVolcanoWidget::OrderServeBegin() {
  const int64_t now = TimerManager::NowT();
  // Everything is tested before the touch is blocked or a coin is paid: a tap after the deadline, after the end or
  // on a board that has lost a good since the button showed does nothing.
  if (serving || !WaterChallenge::DayOpen(now) || !WaterChallenge::RoundRuns() ||
      now >= WaterChallenge::Node()["roundT"].Long() || !CheckOrderComplete()) {
    return;
  }
  serving = true;
  LoadingPage::ShowBlock(true);
  serveButton.SetActive(false);
  highLight.SetActive(false);
  // Copied before the challenge moves on, since the node's goods may then be the next round's,
  // while the collection still needs those served.
  servedGoods = SavedGoods();
  // Kept apart from the member, which is overwritten as soon as the card is redrawn for another
  // round.
  const int paid = price;
  ChessBoard::CollectChess(*this);
  GameData::UpdateWaterChallengeOrder();
  GameData::ChangeCoin(paid, {}, false, GameData::kGrantSource);
  ChessBoard::RefreshTaskList();
  AudioManager::PlaySound("sfxOrderServe");
}

void OrderVolcanoWidget::OrderServeFinish() {
  serving = false;
  completeSpine.SetActive(true);
  completeSpine.Play("OrderComplete");
  // The step was already advanced in OrderServeBegin, so after the last round it stands at kWon
  // here.
  if (WaterChallenge::Node()["step"].Int() >= WaterChallenge::kWon) {
    OrderEnd();
  } else {
    OnOrderStateChange(CheckOrderComplete(), false);
  }
  PopManager::PopWindowImmediate("WaterChallengeWindow", {true});
  // Draws the next round's goods and price; after a win no round runs and the card stays hidden.
  if (WaterChallenge::RoundRuns()) UpdateOrderGoods();
}

void OrderVolcanoWidget::OrderEnd() {
  serveButton.SetActive(false);
  highLight.SetActive(false);
  OrderBarSlots::Show(OrderVolcano::kName, false);
}

void OrderVolcanoWidget::RefreshTime() {
  const Json node = WaterChallenge::Node();
  // Counts down to the round's deadline while a round runs, otherwise to the end of the challenge.
  // A time already past shows as zero.
  const int64_t target = WaterChallenge::RoundRuns() ? node["roundT"].Long() : node["endT"].Long();
  cdText.SetText(TimerManager::RefreshTimer(std::max<int64_t>(target - TimerManager::NowT(), 0)));
}

namespace OrderVolcano {

bool Active() {
  const engine::Node root = OrderBarSlots::Widget(kName);
  return root && root.Active();
}

// Returns the result of the last check without testing the board again, so CheckOrderVolcanoState
// must run after the board changes.
bool Completed() {
  const OrderVolcanoWidget* widget = Widget();
  return widget && widget->completed;
}

bool CheckChessExistOrderList(int id) {
  for (const int good : SavedGoods()) {
    if (good == id) return true;
  }
  return false;
}

void CheckOrderVolcanoState() {
  if (OrderVolcanoWidget* widget = Widget()) widget->OnOrderStateChange(widget->CheckOrderComplete(), false);
}

void UpdateOrderGoods() {
  if (OrderVolcanoWidget* widget = Widget()) widget->UpdateOrderGoods();
}

void BeforeStart() {
  if (OrderVolcanoWidget* widget = Widget()) widget->BeforeStart();
}

void OrderEnd() {
  if (OrderVolcanoWidget* widget = Widget()) widget->OrderEnd();
}

}  // namespace OrderVolcano

namespace ChessBoard {

void CheckVolcanoOrderState() {
  const int64_t now = TimerManager::NowT();
  const bool shown = WaterChallenge::DayOpen(now);
  // Comes before the step is looked at, because OrderEnd hides the card again for a challenge
  // already won.
  OrderBarSlots::Show(OrderVolcano::kName, shown);
  ui::ShowSideEntry("waterChallengeBtn", shown);
  // A node without a step reads as kNoChallenge rather than as round 0.
  const int step = WaterChallenge::Node()["step"].Int(WaterChallenge::kNoChallenge);
  if (step >= 0 && step < WaterChallenge::kRounds) {
    OrderVolcano::UpdateOrderGoods();
  } else if (step == WaterChallenge::kNotStarted) {
    OrderVolcano::BeforeStart();
  } else if (step >= WaterChallenge::kWon) {
    OrderVolcano::OrderEnd();
  }
}

void CollectChess(OrderVolcanoWidget& order) {
  // The collection ends later, and the card may be gone by then; the reference is tested before
  // the second half runs.
  const engine::Ref<OrderVolcanoWidget> widget(&order);
  ChessBoard::CollectGoods(order.servedGoods, order.GoodsPosition(), [widget] {
    if (widget) widget->OrderServeFinish();
  });
}

}  // namespace ChessBoard
