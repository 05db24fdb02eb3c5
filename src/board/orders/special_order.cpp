#include "board/orders/special_order.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

#include "activities/houseboat/houseboat_controller.h"
#include "board/board_hooks.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/taking_goods.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/save/game_data.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr int kGrantSource = 3;
/// A race grade for every ten coins of the order.
constexpr float kCoinsPerGrade = 10;

int Grades(int price) { return static_cast<int>(std::ceil(static_cast<float>(price) / kCoinsPerGrade)); }

}  // namespace

SpecialOrder::SpecialOrder(engine::Node root) : Component(std::move(root)) {
  flower.SetTouchable(false);
  completeSpine.SetTouchable(false);
  for (int i = 0; i < kGoodsPositions; ++i) {
    const engine::Node holder = Find(fmt::format("goods{}", i));
    goodss[i] = {holder, holder.Find("icon"), holder.Find("sell"), holder.Find("sellIcon"), holder.Find("check")};
    engine::Button(goodss[i].icon).OnClick([this, i] {
      if (i < static_cast<int>(orderGoods.size())) UIManager::ShowDetail(orderGoods[i], true);
    });
  }
  serveButton.OnClick([this] {
    if (completed && !serving) OrderServeBegin();
  });
  orderBtn.OnClick([] { PopManager::PopWindow("HouseBoatPage"); });
  RefreshTime();
}

void SpecialOrder::Init() {
  Root().SetActive(true);
  serveButton.SetActive(false);
  highLight.SetActive(false);
  completeSpine.SetActive(false);
  completed = false;
  serving = false;
  orderGoods = HouseBoatController::OrderList();
  price = 0;
  for (int i = 0; i < kGoodsPositions; ++i) {
    const bool used = i < static_cast<int>(orderGoods.size());
    goodss[i].holder.SetActive(used);
    goodss[i].icon.SetActive(false);
    goodss[i].check.SetActive(false);
    if (!used) continue;
    goodss[i].icon.SetSprite(orders::PieceSprite(orderGoods[i]));
    orders::ShowLevelBadge(goodss[i].icon, orderGoods[i]);
    goodss[i].icon.SetActive(true);
    price += orders::PriceOf(std::vector<int>{orderGoods[i]});
  }
  CheckOrderInShop();
  RefreshReward();
  ChessBoard::RefreshTaskList();
}

bool SpecialOrder::CheckOrderComplete() {
  std::map<int, int> budget;
  int present = 0;
  for (int i = 0; i < static_cast<int>(orderGoods.size()) && i < kGoodsPositions; ++i) {
    const auto [entry, first] = budget.try_emplace(orderGoods[i], Chess::Count(orderGoods[i]));
    if (!first) --entry->second;
    const bool there = entry->second > 0;
    goodss[i].check.SetActive(there);
    goodss[i].sellIcon.SetDrawn(!there);
    if (there) ++present;
  }
  return present == static_cast<int>(orderGoods.size());
}

void SpecialOrder::OnOrderStateChange(bool isCompleted, bool firstLoad) {
  if (serving || completed == isCompleted) return;
  completed = isCompleted;
  engine::KillTweens(serveButton);
  if (completed && !firstLoad) {
    orders::Navigate(OrderBarSlots::kHouseboatPlace, 0.2f);
    AudioManager::PlaySound("sfxOrderComplete");
    CustomerFinishAni();
  }
  if (completed) {
    serveButton.SetScale(1);
    engine::ScaleTo(serveButton, 1.15f, 0.4f).Eased(engine::Ease::kOutQuad).Delayed(0.1f).Yoyo();
  }
  serveButton.SetActive(completed);
  highLight.SetActive(completed);
}

void SpecialOrder::CustomerFinishAni() {
  flower.SetActive(true);
  flower.Clear();
  flower.Play("OrderFlower");
}

void SpecialOrder::RefreshReward() {
  tmp_coin.SetText(fmt::format("+{}", price));
  tmp_specialCoin.SetText(fmt::format("+{}", Grades(price)));
}

void SpecialOrder::RefreshTime() {
  const std::optional<int64_t> end = HouseBoatController::RaceEnd();
  if (!end) return;
  const int64_t left = *end - TimerManager::NowT();
  tmp_time.SetText(TimerManager::RefreshTimer(left));
  if (left <= 0) Root().SetActive(false);
}

void SpecialOrder::OrderServeBegin() {
  serving = true;
  // The served order's own price: when no flight carries the finish, the next goods are on the card before this ends.
  const int paid = price;
  serveButton.SetActive(false);
  ChessBoard::StopFindMergeTipsAni();
  AudioManager::PlaySound("sfxOrderServe");
  GameData::ChangeCoin(paid, {}, false, kGrantSource);
  const std::vector<int> goods = orderGoods;
  ChessBoard::CollectSpecialOrderChess(goods, *this);
  HouseBoatController::AddGrade(Grades(paid));
  ChessBoard::RefreshTaskList();
  BoardHooks::OnOrderServed().Raise(
      {.kind = BoardHooks::OrderServed::Kind::kHouseboat, .price = paid, .serveFrom = serveButton});
}

void SpecialOrder::OrderServeFinish() {
  HouseBoatController::UpdateOrder();
  Init();
  // After the refill, which hides the effect of a card at rest: this one has just been served.
  completeSpine.SetActive(true);
  completeSpine.Play("OrderComplete");
}

void SpecialOrder::CheckOrderInShop() {
  const Json hotSale = GameData::ChessBoard()["Shop"][1];
  const bool shopOpen = GameData::PlayerData()["Level"].Int() >= orders::kShopBadgeLevel;
  for (int i = 0; i < kGoodsPositions; ++i) {
    goodss[i].sell.SetActive(false);
    goodss[i].sellIcon.SetDrawn(true);
    if (i >= static_cast<int>(orderGoods.size()) || goodss[i].check.Active() || !shopOpen) continue;
    for (const Json& entry : hotSale.Items()) {
      if (entry["id"].Int() == orderGoods[i] && entry["count"].Int() > 0) goodss[i].sell.SetActive(true);
    }
  }
}
