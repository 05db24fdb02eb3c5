/*
 * Puts the race's order on the order bar and carries it through serving. The bar's slot builds the
 * card, and Refresh then asks HouseBoatController whether a race runs; if so, Init fills the card
 * from the race's goods. A press on the serve button pays the coins, hands the goods to the board
 * and adds the race points. When the goods have been collected, OrderServeFinish draws the next
 * list and runs Init again. The card and its running twin live in the run's state, which the
 * static methods read.
 */
#include "activities/houseboat/houseboat_card.h"

#include <fmt/core.h>

#include <cmath>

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
#include "engine/base/run_state.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr int kGrantSource = 3;
/// A race grade for every ten coins of the order.
constexpr float kCoinsPerGrade = 10;

// Rounds up, so a part of ten coins earns a whole grade: 40 coins give 4, 41 give 5, and 0 give
// none.
int Grades(int price) { return static_cast<int>(std::ceil(static_cast<float>(price) / kCoinsPerGrade)); }

struct Cards {
  /// The card itself, whether or not a race runs, and the same card once a race has shown it.
  engine::Ref<HouseboatCard> card;
  engine::Ref<HouseboatCard> running;
};

Cards& State() { return engine::RunState<Cards>(); }

}  // namespace

// The bar builds the card, hidden, with the bar itself.
SHELLBAY_ORDER_BAR_SLOT(
    Houseboat, {.index = HouseboatCard::kPlace, .name = HouseboatCard::kName, .layout = "HouseboatCard", .onBuilt = [] {
                  State().card = &OrderBarSlots::Widget(HouseboatCard::kName).Add<HouseboatCard>();
                  HouseboatCard::Refresh();
                }});

HouseboatCard* HouseboatCard::Running() { return State().running.Get(); }

void HouseboatCard::Refresh() {
  Cards& cards = State();
  // Called when the bar is built and again when the board entry opens a race. Once `running` is
  // set a further call must do nothing, since Init would reset an order that is being served.
  if (!cards.card || cards.running) return;
  cards.running = HouseBoatController::InitOrder(cards.card.Get());
  if (HouseboatCard* race = cards.running.Get()) race->Init();
}

HouseboatCard::HouseboatCard(engine::Node root) : OwnOrderCard(std::move(root), kPlace, kGoodsPositions) {
  for (int i = 0; i < kGoodsPositions; ++i) {
    engine::Button(goodss[i].icon).OnClick([this, i] {
      // The handler keeps the position and looks the piece up at the press, so it follows each
      // refill; a position past the end of a shorter list does nothing.
      if (i < static_cast<int>(orderGoods.size())) UIManager::ShowDetail(orderGoods[i], true);
    });
  }
  serveButton.OnClick([this] {
    // `serving` stays set until Init clears it, so a second press while the goods are still in
    // flight cannot pay twice.
    if (completed && !serving) OrderServeBegin();
  });
  orderBtn.OnClick([] { PopManager::PopWindow("HouseBoatPage"); });
  RefreshTime();
}

void HouseboatCard::Show(bool shown) { OrderBarSlots::Show(kName, shown); }

void HouseboatCard::Init() {
  Show(true);
  serveButton.SetActive(false);
  highLight.SetActive(false);
  completeSpine.SetActive(false);
  completed = false;
  serving = false;
  orderGoods = HouseBoatController::OrderList();
  price = 0;
  ShowGoods(orderGoods);
  // Only goods that have a position on the card count towards the price. The sum must stand before
  // RefreshReward, which shows both rewards from it.
  for (int i = 0; i < kGoodsPositions && i < static_cast<int>(orderGoods.size()); ++i) {
    price += orders::PriceOf(std::vector<int>{orderGoods[i]});
  }
  CheckOrderInShop();
  RefreshReward();
  ChessBoard::RefreshTaskList();
}

bool HouseboatCard::CheckOrderComplete() { return MarkHeld(orderGoods); }

void HouseboatCard::RefreshReward() {
  tmp_coin.SetText(fmt::format("+{}", price));
  tmp_specialCoin.SetText(fmt::format("+{}", Grades(price)));
}

void HouseboatCard::RefreshTime() {
  const std::optional<int64_t> end = HouseBoatController::RaceEnd();
  if (!end) return;
  const int64_t left = *end - TimerManager::NowT();
  tmp_time.SetText(TimerManager::RefreshTimer(left));
  if (left <= 0) Show(false);
}

void HouseboatCard::OrderServeBegin() {
  serving = true;
  // The served order's own price: when no flight carries the finish, the next goods are on the card before this ends.
  const int paid = price;
  serveButton.SetActive(false);
  ChessBoard::StopFindMergeTipsAni();
  AudioManager::PlaySound("sfxOrderServe");
  GameData::ChangeCoin(paid, {}, false, kGrantSource);
  // A copy, because the finish may refill `orderGoods` before CollectGoods returns.
  const std::vector<int> goods = orderGoods;
  const engine::Ref<HouseboatCard> card(this);
  ChessBoard::CollectGoods(goods, GoodsPosition(), [card] {
    if (!card) return;
    ChessBoard::FlyCoins(card->GoodsPosition());
    card->OrderServeFinish();
  });
  // Counted here and not in the callback, so the points do not depend on the card outliving the
  // flight. A price of 47 pays 47 coins and 5 points.
  HouseBoatController::AddGrade(Grades(paid));
  ChessBoard::RefreshTaskList();
  BoardHooks::OnOrderServed().Raise(
      {.kind = BoardHooks::OrderServed::Kind::kOwnCard, .price = paid, .serveFrom = serveButton});
}

void HouseboatCard::OrderServeFinish() {
  // The draw comes first, since Init reads the list that it leaves in OrderList.
  HouseBoatController::UpdateOrder();
  Init();
  // After the refill, which hides the effect of a card at rest: this one has just been served.
  completeSpine.SetActive(true);
  completeSpine.Play("OrderComplete");
}

void HouseboatCard::CheckOrderInShop() { MarkShopGoods(orderGoods); }
