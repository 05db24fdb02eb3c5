/*
 * Runs one houseboat order after another on a single card. Init loads the race's current goods and
 * works out the price, and the refresh at its end lets the bar decide whether the card can be
 * served. OrderServeBegin pays the coins and the race grades and sends the goods off;
 * OrderServeFinish has the race move on to its next order and calls Init again. The finish can run
 * inside OrderServeBegin, so that method works from copies of the price and goods.
 */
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

// Rounds up: a price of 40 gives 4 grades, 41 gives 5, and 0 gives none.
int Grades(int price) { return static_cast<int>(std::ceil(static_cast<float>(price) / kCoinsPerGrade)); }

}  // namespace

SpecialOrder::SpecialOrder(engine::Node root)
    : OwnOrderCard(std::move(root), OrderBarSlots::kHouseboatPlace, kGoodsPositions) {
  for (int i = 0; i < kGoodsPositions; ++i) {
    engine::Button(goodss[i].icon).OnClick([this, i] {
      // The goods are looked up at the tap, so the handler set once here follows each refill; a
      // place with no good does nothing.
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
  // OnOrderStateChange returns early when nothing changes or a serve is running. Both flags must
  // be down before the refresh below, or new goods that the board already holds would leave the
  // button hidden.
  completed = false;
  serving = false;
  orderGoods = HouseBoatController::OrderList();
  price = 0;
  ShowGoods(orderGoods);
  for (int i = 0; i < kGoodsPositions && i < static_cast<int>(orderGoods.size()); ++i) {
    price += orders::PriceOf(std::vector<int>{orderGoods[i]});
  }
  CheckOrderInShop();
  RefreshReward();
  ChessBoard::RefreshTaskList();
}

bool SpecialOrder::CheckOrderComplete() { return MarkHeld(orderGoods); }

void SpecialOrder::RefreshReward() {
  tmp_coin.SetText(fmt::format("+{}", price));
  tmp_specialCoin.SetText(fmt::format("+{}", Grades(price)));
}

void SpecialOrder::RefreshTime() {
  const std::optional<int64_t> end = HouseBoatController::RaceEnd();
  // With no race end the card and its clock stay as they are.
  if (!end) return;
  const int64_t left = *end - TimerManager::NowT();
  tmp_time.SetText(TimerManager::RefreshTimer(left));
  if (left <= 0) Root().SetActive(false);
}

void SpecialOrder::OrderServeBegin() {
  // Set first: it blocks a second tap, and it keeps the refreshes during the serve from bringing
  // the button back.
  serving = true;
  // The served order's own price: when no flight carries the finish, the next goods are on the card before this ends.
  const int paid = price;
  serveButton.SetActive(false);
  ChessBoard::StopFindMergeTipsAni();
  AudioManager::PlaySound("sfxOrderServe");
  GameData::ChangeCoin(paid, {}, false, kGrantSource);
  // A finish that runs at once refills orderGoods, so the taking works on a copy.
  const std::vector<int> goods = orderGoods;
  ChessBoard::CollectSpecialOrderChess(goods, *this);
  HouseBoatController::AddGrade(Grades(paid));
  ChessBoard::RefreshTaskList();
  BoardHooks::OnOrderServed().Raise(
      {.kind = BoardHooks::OrderServed::Kind::kHouseboat, .price = paid, .serveFrom = serveButton});
}

void SpecialOrder::OrderServeFinish() {
  // Init reads the race's goods list, so the race has to move on first.
  HouseBoatController::UpdateOrder();
  Init();
  // After the refill, which hides the effect of a card at rest: this one has just been served.
  completeSpine.SetActive(true);
  completeSpine.Play("OrderComplete");
}

void SpecialOrder::CheckOrderInShop() { MarkShopGoods(orderGoods); }
