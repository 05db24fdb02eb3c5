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

constexpr float kServeSwell = 1.15f;
constexpr float kServeSwellSeconds = 0.4f;
constexpr float kServeSwellDelay = 0.1f;
constexpr float kNavigateSeconds = 0.2f;

OrderVolcanoWidget* Widget() {
  const engine::Node root = OrderBarSlots::Widget(OrderVolcano::kName);
  return root ? &root.Ensure<OrderVolcanoWidget>() : nullptr;
}

std::vector<int> SavedGoods() { return WaterChallenge::Node()["goods"].Ints(); }

}  // namespace

OrderVolcanoWidget::OrderVolcanoWidget(engine::Node root) : Component(std::move(root)) {
  flower.SetTouchable(false);
  completeSpine.SetTouchable(false);
  for (int i = 0; i < kGoodsSlots; ++i) {
    const engine::Node holder = Find(fmt::format("goods{}", i));
    goodss[i] = {holder, holder.Find("icon"), holder.Find("sell"), holder.Find("sellIcon"), holder.Find("check")};
    engine::Button(goodss[i].icon).OnClick([i] {
      const std::vector<int> goods = SavedGoods();
      if (i < static_cast<int>(goods.size())) UIManager::ShowDetail(goods[i], false);
    });
  }
  serveButton.OnClick([this] { OrderServeBegin(); });
  startButton.OnClick([] { PopManager::PopWindow("WaterChallengeWindow"); });
}

bool OrderVolcanoWidget::CheckOrderComplete() {
  if (!WaterChallenge::RoundRuns()) return false;
  const std::vector<int> goods = SavedGoods();
  std::map<int, int> tally;
  int held = 0;
  for (int i = 0; i < static_cast<int>(goods.size()); ++i) {
    const auto [entry, first] = tally.try_emplace(goods[i], Chess::Count(goods[i]));
    if (!first) --entry->second;
    const bool there = entry->second >= 1;
    if (i < kGoodsSlots) {
      goodss[i].check.SetActive(there);
      goodss[i].sellIcon.SetDrawn(!there);
    }
    if (there) ++held;
  }
  return held >= static_cast<int>(goods.size());
}

void OrderVolcanoWidget::OnOrderStateChange(bool isCompleted, bool firstLoad) {
  if (serving || completed == isCompleted) return;
  completed = isCompleted;
  engine::KillTweens(serveButton);
  if (completed && !firstLoad) {
    orders::Navigate(OrderVolcano::kOrderBarPlace, kNavigateSeconds);
    AudioManager::PlaySound("sfxOrderComplete");
    CustomerFinishAni();
  }
  if (completed) {
    serveButton.SetScale(1);
    engine::ScaleTo(serveButton, kServeSwell, kServeSwellSeconds)
        .Eased(engine::Ease::kOutQuad)
        .Delayed(kServeSwellDelay)
        .Yoyo();
  }
  serveButton.SetActive(completed);
  highLight.SetActive(completed);
}

void OrderVolcanoWidget::UpdateOrderGoods() {
  const Json node = WaterChallenge::Node();
  progress.SetText(fmt::format("{}/{}", node["step"].Int() + 1, WaterChallenge::kRounds));
  startButton.SetActive(false);
  beginPanel.SetActive(true);
  serveButton.SetActive(false);
  highLight.SetActive(false);
  completeSpine.SetActive(false);
  completed = false;
  price = 0;
  const std::vector<int> goods = node["goods"].Ints();
  for (int i = 0; i < kGoodsSlots; ++i) {
    const bool used = i < static_cast<int>(goods.size());
    goodss[i].sell.SetActive(false);
    goodss[i].holder.SetActive(used);
    goodss[i].icon.SetActive(false);
    goodss[i].check.SetActive(false);
    if (!used) continue;
    goodss[i].icon.SetSprite(orders::PieceSprite(goods[i]));
    orders::ShowLevelBadge(goodss[i].icon, goods[i]);
    goodss[i].icon.SetActive(true);
  }
  price = orders::PriceOf(goods);
  priceTxt.SetText(fmt::format("+{}", price));
  RefreshTime();
  OnOrderStateChange(CheckOrderComplete(), false);
}

void OrderVolcanoWidget::BeforeStart() {
  startButton.SetActive(true);
  beginPanel.SetActive(false);
  serveButton.SetActive(false);
  highLight.SetActive(false);
  completeSpine.SetActive(false);
  completed = false;
  serving = false;
  RefreshTime();
}

void OrderVolcanoWidget::CustomerFinishAni() {
  flower.SetActive(true);
  flower.Clear();
  flower.Play("OrderFlower");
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
  servedGoods = SavedGoods();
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
  if (WaterChallenge::Node()["step"].Int() >= WaterChallenge::kWon) {
    OrderEnd();
  } else {
    OnOrderStateChange(CheckOrderComplete(), false);
  }
  PopManager::PopWindowImmediate("WaterChallengeWindow", {true});
  if (WaterChallenge::RoundRuns()) UpdateOrderGoods();
}

void OrderVolcanoWidget::OrderEnd() {
  serveButton.SetActive(false);
  highLight.SetActive(false);
  OrderBarSlots::Show(OrderVolcano::kName, false);
}

void OrderVolcanoWidget::RefreshTime() {
  const Json node = WaterChallenge::Node();
  const int64_t target = WaterChallenge::RoundRuns() ? node["roundT"].Long() : node["endT"].Long();
  cdText.SetText(TimerManager::RefreshTimer(std::max<int64_t>(target - TimerManager::NowT(), 0)));
}

namespace OrderVolcano {

bool Active() {
  const engine::Node root = OrderBarSlots::Widget(kName);
  return root && root.Active();
}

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
  OrderBarSlots::Show(OrderVolcano::kName, shown);
  ui::ShowSideEntry("waterChallengeBtn", shown);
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
  const engine::Ref<OrderVolcanoWidget> widget(&order);
  ChessBoard::CollectGoods(order.servedGoods, order.GoodsPosition(), [widget] {
    if (widget) widget->OrderServeFinish();
  });
}

}  // namespace ChessBoard
