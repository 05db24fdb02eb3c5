/*
 * Fills a pooled card from the saved order of its slot and keeps its ticks, badges and customer in
 * step with the board. Init sets the slot, works out the price from the goods and then derives the
 * badges from it, so the price must be final before they are shown. CheckOrderComplete ticks the
 * goods, and OnOrderStateChange turns a changed result into sound, movement and animation. Once
 * `served` is set, the taps, checks and state changes here are ignored. The order itself lives in
 * the saved record, which is fetched again through `index` at each use.
 */
#include "board/orders/order.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "board/board_packs.h"
#include "board/chess.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "board/orders/taking_goods.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "online/sdk/sdk_controller.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr const char* kNormalTray = "Order/tray";
constexpr const char* kCommunityTray = "Order/tray_community";
constexpr const char* kCardBagPicture = "CardBag/{}";
/// The community and card orders pay a sixth of their goods, 4 to 14 coins.
constexpr int kShareOfGoods = 6;
// The bounds hold before one more coin is added, which gives the range of 4 to 14.
constexpr int kLeastShare = 3;
constexpr int kMostShare = 13;
/// Video refreshes of the community and card orders a day, both together.
constexpr int kRefreshesADay = 10;
constexpr int kRefreshVideoSource = 3;
/// The dice event's badge shows on orders worth this much.
/// The points ladder gives four fifths of an order's price.

int CeilDiv(int value, float by) { return static_cast<int>(std::ceil(static_cast<float>(value) / by)); }

}  // namespace

Order::Order(engine::Node root) : Component(std::move(root)) {
  // The handlers below are attached once per card and read the record at the moment of the tap, so
  // they stay right when the card is filled with another order.
  for (int i = 0; i < kGoodsPositions; ++i) goodss[i] = GoodsAt(i);
  // The effects play over the buttons; taps go through them.
  flower.SetTouchable(false);
  completeSpine.SetTouchable(false);
  serveButton.OnClick([this] {
    if (!served) OrderServeBegin();
  });
  btn_cardBag.OnClick([this] {
    if (served) return;
    const engine::Node detail = btn_cardBag.TryFind("tran_detail");
    board_packs::ShowDetail(cardRare, (detail ? detail : btn_cardBag).WorldPosition());
  });
  refreshButton.OnClick([this] {
    if (!served) RefreshByVideo();
  });
  specialRewardBtn.OnClick([this] {
    if (!served) PopManager::PopWindow("SpecialRewardPage");
  });
  for (int i = 0; i < kGoodsPositions; ++i) {
    engine::Button(goodss[i].icon).OnClick([this, i] {
      const Json goods = Record()["goods"];
      if (!served && i < goods.Size()) UIManager::ShowDetail(goods[i].Int(), true);
    });
  }
}

Order::Goods Order::GoodsAt(int position) const {
  const engine::Node holder = Find(fmt::format("goods{}", position));
  return {holder, holder.Find("icon"), holder.Find("sell"), holder.Find("sellIcon"), holder.Find("check")};
}

// What it returns shares its data with the save: a Set on it changes the stored order, and
// SaveBoard then writes it out. It depends on `index`, so Init must have run.
Json Order::Record() const { return GameData::OrderRecord(index); }

// Counts the ticks as they were last set and does not look at the board, so the result is as fresh
// as the last CheckOrderComplete; right after Init it is zero present.
std::pair<int, int> Order::Progress() const {
  const int wanted = Record()["goods"].Size();
  int present = 0;
  for (int i = 0; i < wanted && i < kGoodsPositions; ++i) present += goodss[i].check.Active() ? 1 : 0;
  return {present, wanted};
}

Vec2 Order::GoodsPosition() const { return goodss[0].icon.WorldPosition(); }

// ---- Set-up ----

void Order::Init(int slot) {
  // Must come first, since Record() looks the order up by this index.
  index = slot;
  const Json record = Record();
  customer = record["customer"].String();
  loadFinished = false;
  served = false;
  serveButton.SetActive(false);
  highLight.SetActive(false);
  completeSpine.SetActive(false);
  // Set directly and not through OnOrderStateChange, so no sound or animation plays. As that
  // method ignores an unchanged state, the pulse of the previous order has to be stopped and its
  // scale reset here.
  completed = false;
  price = 0;
  engine::KillTweens(serveButton);
  serveButton.SetScale(1);

  const std::vector<int> goods = record["goods"].Ints();
  for (int i = 0; i < kGoodsPositions; ++i) {
    const bool used = i < static_cast<int>(goods.size());
    goodss[i].holder.SetActive(used);
    goodss[i].icon.SetActive(false);
    goodss[i].check.SetActive(false);
    if (!used) continue;
    goodss[i].icon.SetSprite(orders::PieceSprite(goods[i]));
    orders::ShowLevelBadge(goodss[i].icon, goods[i]);
    goodss[i].icon.SetActive(true);
    price += orders::PriceOf(std::vector<int>{goods[i]});
  }
  // Skips goods that are ticked, so it runs after the loop has cleared the old ticks.
  CheckOrderInShop();

  if (index == OrderController::kSpecialSlot) {
    pricePanel.SetActive(false);
    specialPanel.SetActive(true);
    rewardPanel.SetActive(false);
    eventPanel.SetActive(false);
    // A pooled card must not keep the badges of the order it showed before.
    priceBadge.SetActive(false);
    ladderBadge.Parent().SetActive(false);
    btn_cardBag.SetActive(false);
    tray.SetSprite(kNormalTray);
    refreshButton.SetActive(false);
  } else {
    // The test for an empty reward keeps a token from being added again when the same saved order
    // is shown a second time. The token is counted from the full price of the goods.
    if (index <= OrderController::kLastNormalSlot && record["reward"].Empty()) AddActivityToken();
    GameData::SaveBoard();
    ShowHideReward();
    if (index == OrderController::kCommunitySlot || index == OrderController::kCardSlot) {
      RefreshButtonVisible();
      tray.SetSprite(kCommunityTray);
      // Goods worth 60 give 60 / 6 = 10, plus 1 is 11 coins. Goods worth 12 are lifted from 2 to 3
      // and pay 4; goods worth 120 are cut from 20 to 13 and pay 14. The badges below work from
      // this reduced price.
      price = std::max(std::min(price / kShareOfGoods, kMostShare), kLeastShare) + 1;
    } else {
      refreshButton.SetActive(false);
      tray.SetSprite(kNormalTray);
    }
    ShowEventBadge();
    const orders::PriceBadge* badge = orders::RegisteredPriceBadge();
    priceBadge.SetActive(badge && badge->runs && badge->runs() && price >= badge->minPrice);
    if (badge) priceBadge.SetSprite(badge->icon);
    specialPanel.SetActive(false);
    pricePanel.SetActive(true);
    priceTxt.SetText(fmt::format("+{}", price));
    RefreshLadderBadge();
    CheckCardPack();
  }

  // Each Init takes a new ticket. If a card is refilled while ticket 4 is still loading, the
  // counter stands at 5 and the late callback for 4 is dropped, so it cannot start an animation
  // for the earlier customer.
  const int ticket = ++loadTicket;
  spine.LoadData(customer + "order", [this, ticket](bool found) {
    if (ticket != loadTicket || !found) return;
    loadFinished = true;
    PlayCustomerIn();
  });
}

// For a price of 130 the count is 4 for Lollipop (3.25 rounded up), 22 for Bottle and 26 for
// Surfing. Only Lollipop is bounded: a price of 30 still gives 2, and 500 gives 10. Other activity
// types add nothing.
void Order::AddActivityToken() {
  const std::optional<std::string> type = orders::RunningActivity();
  if (!type) return;
  int id = 0;
  int count = 0;
  if (*type == "Lollipop") {
    id = orders::kLollipopPiece;
    count = std::clamp(CeilDiv(price, 40), 2, 10);
  } else if (*type == "Bottle") {
    id = RewardId::kBottleToken;
    count = CeilDiv(price, 6);
  } else if (*type == "Surfing") {
    id = RewardId::kSurfingToken;
    count = CeilDiv(price, 5);
  } else {
    return;
  }
  Record().Ensure("reward", Json::Array()).Push(Json::Object({{"id", id}, {"count", count}}));
}

void Order::RefreshButtonVisible() {
  refreshButton.SetActive(GameData::ChessBoard()["OrderRefreshCount"].Int() < kRefreshesADay &&
                          GameConfig::Get().isVideo);
}

// Only the first entry of the reward list is shown.
void Order::ShowHideReward() {
  const Json reward = Record()["reward"];
  if (reward.Empty()) {
    rewardPanel.SetActive(false);
    return;
  }
  rewardPanel.SetActive(true);
  rewardIcon.SetSprite(orders::PieceSprite(reward[0]["id"].Int()));
  rewardNum.SetText(fmt::format("+{}", reward[0]["count"].Int()));
}

// ---- Badges ----

void Order::ShowEventBadge() {
  const orders::EventPoints points = orders::CurrentEventPoints();
  eventPanel.SetActive(points.shown);
  if (!points.shown) return;
  eventPoint.SetText(fmt::format("+{}", CalculateEventPoint(price)));
  eventIcon.SetSprite(orders::EventIcon());
  eventMultiple.SetActive(points.doubled);
}

void Order::ShowHideEventPoint(bool show) {
  if (index == OrderController::kSpecialSlot) {
    eventPanel.SetActive(false);
    return;
  }
  eventPanel.SetActive(show);
  if (!show) return;
  eventPoint.SetText(fmt::format("+{}", CalculateEventPoint(price)));
  eventIcon.SetSprite(orders::EventIcon());
}

void Order::ShowHideEventMultiple(bool show) { eventMultiple.SetActive(show); }

// Unlike Init, this does not ask the badge whether its event runs; `show` carries that answer.
void Order::ShowHidePriceBadge(bool show) {
  // From the same price as when the card is set up.
  const orders::PriceBadge* badge = orders::RegisteredPriceBadge();
  if (index == OrderController::kSpecialSlot || !badge || price < badge->minPrice) {
    priceBadge.SetActive(false);
    return;
  }
  priceBadge.SetSprite(badge->icon);
  priceBadge.SetActive(show);
}

int Order::CalculateEventPoint(int coin) {
  static constexpr std::array<std::pair<int, int>, 10> kBands = {
      {{20, 3}, {30, 5}, {40, 7}, {60, 10}, {80, 12}, {120, 17}, {160, 22}, {200, 25}, {240, 29}, {280, 35}}};
  // The first band whose limit lies above the price wins, so the table must stay in ascending
  // order. A limit belongs to the next band: 19 gives 3 points, 20 gives 5, and 280 or more gives
  // 39.
  for (const auto& [below, points] : kBands) {
    if (coin < below) return points;
  }
  return 39;
}

void Order::RefreshLadderBadge() {
  const engine::Node badge = ladderBadge.Parent();
  const int points = orders::LadderPoints(price);
  badge.SetActive(points > 0);
  if (points <= 0) return;
  ladderBadge.SetText(fmt::format("x{}", points));
  ladderBadgeIcon.SetSprite(orders::LadderIcon());
}

void Order::CheckCardPack() {
  const Json record = Record();
  if (!board_packs::Runs()) {
    // The stored -1 counts as a decision, so this order is not dealt a pack if the packs start
    // while it waits.
    record.Set("cardBag", -1);
    btn_cardBag.SetActive(false);
    return;
  }
  // A pack is dealt once per order and saved at once, so showing the card again gives the same
  // result.
  if (!record.Has("cardBag")) {
    OrderController::DealCardData(index, record["goods"]);
    GameData::SaveBoard();
  }
  cardRare = record["cardBag"].Int(-1);
  btn_cardBag.SetActive(cardRare >= 0);
  if (cardRare >= 0) board_packs::ShowPicture(fmt::format(kCardBagPicture, cardRare), cardBagIcon);
}

// ---- The goods ----

bool Order::CheckOrderComplete() {
  // A served card stays on the bar while its goods fly in; its slot may already hold the next order.
  if (served) return completed;
  const std::vector<int> goods = Record()["goods"].Ints();
  // Holds how many pieces of each id are still unclaimed, so one piece cannot tick two goods. If
  // an order wants the same id twice and the board holds one, the first is ticked with 1 left and
  // the second finds 0.
  std::map<int, int> budget;
  int present = 0;
  for (int i = 0; i < static_cast<int>(goods.size()) && i < kGoodsPositions; ++i) {
    const auto [entry, first] = budget.try_emplace(goods[i], Chess::Count(goods[i]));
    if (!first) --entry->second;
    const bool there = entry->second >= 1;
    goodss[i].check.SetActive(there);
    // The shop badge disappears under a tick by its picture alone; whether `sell` is active stays
    // as CheckOrderInShop left it.
    goodss[i].sellIcon.SetDrawn(!there);
    if (there) ++present;
  }
  return present >= static_cast<int>(goods.size());
}

void Order::CheckOrderInShop() {
  const std::vector<int> goods = Record()["goods"].Ints();
  const bool shopOpen = GameData::PlayerData()["Level"].Int() >= orders::kShopBadgeLevel;
  const Json hotSale = GameData::ChessBoard()["Shop"][1];
  for (int i = 0; i < kGoodsPositions; ++i) {
    goodss[i].sell.SetActive(false);
    goodss[i].sellIcon.SetDrawn(true);
    // A good that is already ticked needs no hint to buy it, and below the shop's level no badge
    // shows at all.
    if (i >= static_cast<int>(goods.size()) || goodss[i].check.Active() || !shopOpen) continue;
    for (const Json& entry : hotSale.Items()) {
      if (entry["id"].Int() == goods[i] && entry["count"].Int() > 0) goodss[i].sell.SetActive(true);
    }
  }
}

// ---- Waiting and complete ----

void Order::OnOrderStateChange(bool isCompleted, bool firstLoad) {
  // Repeated calls with the same state end here, so the sound and the pulse do not start over at
  // each check.
  if (served || completed == isCompleted) return;
  completed = isCompleted;
  engine::KillTweens(serveButton);
  // On the first load the card neither moves nor makes a sound. PlayCustomerIn picks the fitting
  // animation from `completed` once the rig has loaded.
  if (!firstLoad) {
    if (completed) {
      Root().SetSiblingIndex(OrderController::ChildCount());
      // The target lies past the last card on purpose of the call's clamp: Navigate limits it to
      // the last row, where the card has just been moved.
      orders::Navigate(OrderController::ChildCount() + 1, 0.2f);
      AudioManager::PlaySound("sfxOrderComplete");
      CustomerFinishAni();
    } else {
      CustomerAppearAni(false);
    }
  }
  orders::ShowServable(serveButton, highLight, completed);
}

// ---- Video refresh of the community and card orders ----

void Order::RefreshByVideo() {
  TimerManager::Clock().idleT = 0;
  if (index != OrderController::kCommunitySlot && index != OrderController::kCardSlot) return;
  const int slot = index;
  // The card may be gone, served or filled for another slot by the time the video ends. The
  // reference covers the first case, and the slot passed along lets RefreshAfterVideo detect the
  // others.
  const engine::Ref<Order> card(this);
  SDKController::CheckAllowVideo(
      [card, slot] {
        if (card) card->RefreshAfterVideo(slot);
      },
      kRefreshVideoSource);
}

void Order::RefreshAfterVideo(int slot) {
  if (served || index != slot) return;
  const Json table = slot == OrderController::kCommunitySlot ? GameConfig::Table().communityOrderTable
                     : GameData::PlayerData()["Level"].Int() >= OrderController::kCardOrderLevel
                         ? GameConfig::Table().cardOrderTable["Order"]
                         : GameConfig::Table().cardOrderTable["Order2"];
  if (table.Empty()) return;
  const Json entry = table[engine::RandomInt(0, table.Size())];
  const Json record = Record();
  // Cloned so that later changes to the saved order do not reach the shared config table.
  record.Set("goods", entry["goods"].Clone());
  record.Set("reward", Json::Array({entry["reward"].Clone()}));
  const Json board = GameData::ChessBoard();
  board.Set("OrderRefreshCount", board["OrderRefreshCount"].Int() + 1);
  GameData::SaveBoard();
  // The count is shared by the two slots, so the tenth refresh on one card also hides the button
  // on the other.
  if (board["OrderRefreshCount"].Int() >= kRefreshesADay) {
    refreshButton.SetActive(false);
    const int other =
        slot == OrderController::kCommunitySlot ? OrderController::kCardSlot : OrderController::kCommunitySlot;
    if (Order* card = OrderController::CardOf(other)) card->refreshButton.SetActive(false);
  }
  // Init reads the record, so it follows the writes above. It clears the ticks, and
  // RefreshTaskList then checks the new goods against the board.
  Init(slot);
  ChessBoard::RefreshTaskList();
}

// ---- The customer ----

void Order::CustomerAppearAni(bool appear) {
  // Before the rig has loaded this does nothing; the load's callback calls PlayCustomerIn, which
  // catches up. With `appear` false the entrance is skipped and the waiting loop starts straight
  // away.
  if (!spine.Shown() || !loadFinished) return;
  spine.Clear();
  if (appear) {
    spine.Play(customer + appearAnimation);
    spine.Queue(customer + appearAnimation + repeatAnimation, engine::Loop::kForever);
  } else {
    spine.Play(customer + appearAnimation + repeatAnimation, engine::Loop::kForever);
  }
}

void Order::CustomerFinishAni() {
  if (spine.Shown() && loadFinished) {
    spine.Clear();
    spine.Play(customer + finishAnimation);
    spine.Queue(customer + finishAnimation + repeatAnimation, engine::Loop::kForever);
  }
  // The flower does not depend on the customer's rig, so it plays even while that is still
  // loading.
  flower.SetActive(true);
  flower.Clear();
  flower.Play("OrderFlower");
}

void Order::PlayCustomerIn() {
  if (!loadFinished) return;
  if (completed) {
    CustomerFinishAni();
  } else {
    CustomerAppearAni(true);
  }
}

void Order::PlayCustomerLeave() {
  if (spine.Shown() && loadFinished) spine.Play(customer + leaveAnimation);
}

void Order::StopOrderAni() { spine.Clear(); }
