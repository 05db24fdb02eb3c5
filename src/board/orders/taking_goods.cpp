/*
 * Takes an order's goods off the board, flies their pictures to the card and runs the card's
 * finishing step, which ends in OrderServeFinish. That step rides on one flight or, when no flight
 * can carry it, runs before the collecting function returns; an order's record is therefore
 * cleared before the flights start. The rest keeps the board in step with the orders:
 * RefreshTaskList marks the cells whose pieces are wanted, and CheckOrderChess refills the select
 * chest offers that a delivery has cleared.
 */
#include "board/orders/taking_goods.h"

#include <algorithm>
#include <memory>
#include <string>

#include "activities/board_activity/activity_widgets.h"
#include "board/board_document.h"
#include "board/chess_board.h"
#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "board/slot.h"
#include "board/storage/inventory.h"
#include "collections/season_pass/season_pass_calls.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "events/board_widgets/board_event_widgets.h"
#include "ui/ui_manager.h"

namespace ChessBoard {
namespace {

constexpr float kGoodsFlightSize = 1.2f;
constexpr int kPayoutIcons = 9;
constexpr float kTokenSize = 1.25f;
/// The bar's child that the bottle and surfing tokens fly past.
constexpr int kActivityTokenChild = 6;
constexpr float kNavigateSeconds = 0.2f;
constexpr int kMostOffers = 3;

/// A season-pass point leaves with a piece that carries one.
void TakeSeasonPoint(Slot& cell) {
  if (!SeasonPointsRun() || !cell.Record()["pt"].Bool()) return;
  GameData::GetSeasonPoint(1, true);
  cell.PlayPassportPtAni();
}

/// A delivered piece that a select chest offers is offered no more: the chest draws anew on its next tap.
void ForgetOffersOf(int id) {
  const Json chests = GameData::ChessBoard()["SelectChest"];
  for (const auto& [key, offers] : chests.Members()) {
    // Clearing leaves an empty array under the chest's key, which is the state that
    // CheckOrderChess fills; with the key gone it would return without drawing.
    if (MyExtensionMethod::ContainsInt(offers, id)) offers.Clear();
  }
}

/// The first unlocked cell, in slot order, that holds exactly `id`.
Slot* FirstCellWith(int id) {
  for (Slot* cell : Board().slots) {
    if (cell && cell->isUnlock() && cell->id() == id) return cell;
  }
  return nullptr;
}

void FlyPayout(const engine::Sprite& picture, Vec2 from, const engine::Node& to, float size) {
  // A counter that is not there gets no flights; this is only the picture of a payout, so no
  // amount is lost.
  if (!to) return;
  for (int i = 0; i < kPayoutIcons; ++i) GameUtil::ShowCollectAni(picture, from, to, i, size);
}

/// The tokens of the board activity that a normal order pays.
void FlyActivityTokens(Vec2 from) {
  const std::optional<std::string> type = orders::RunningActivity();
  if (!type) return;
  AudioManager::PlaySound("SfxMergeCollectExperience");
  int token = 0;
  engine::Node counter;
  if (*type == "Bottle") {
    token = RewardId::kBottleToken;
    counter = BottleCurrency();
  } else if (*type == "Surfing") {
    token = RewardId::kSurfingToken;
    counter = SurfingCurrency();
  } else {
    return;
  }
  // The tokens start from the callback given to Navigate and not from here, so what they need is
  // captured by value.
  orders::Navigate(kActivityTokenChild, kNavigateSeconds,
                   [token, counter, from] { FlyPayout(orders::PieceSprite(token), from, counter, kTokenSize); });
}

void FlyEventIcons(Vec2 from) {
  const int icons = orders::EventPointFlights();
  const engine::Node bar = orders::EventPointTarget();
  if (!bar) return;
  for (int i = 0; i < icons; ++i) GameUtil::ShowCollectAni(orders::EventIcon(), from, bar, i, 1);
}

/// Flies every taken piece to the card; the last flight runs `finish`. With no flight at all, `finish` runs at once,
/// so that the card always pays out and leaves.
void FlyToCard(const std::vector<std::pair<engine::Sprite, Vec2>>& flights, Vec2 target, engine::Action finish) {
  if (flights.empty()) {
    finish();
    return;
  }
  for (size_t i = 0; i < flights.size(); ++i) {
    // Only the last flight gets the callback, so `finish` runs once however many pieces fly.
    const bool last = i + 1 == flights.size();
    GameUtil::ShowRewardToolAni(flights[i].first, kGoodsFlightSize, flights[i].second, target,
                                last ? std::function<void()>(finish) : std::function<void()>());
  }
}

}  // namespace

// ---- Serving ----

namespace {

/// Takes each good's first piece off the board, noting its flight; whether the last good was found there.
bool TakeGoods(const std::vector<int>& goods, std::vector<std::pair<engine::Sprite, Vec2>>& flights) {
  // Becomes true only when the last entry of the list is found, and its flight is then the last in
  // `flights`. With goods {A, B} and only B on the board there is one flight and the result is
  // true; with only A there is one flight and the result is false.
  bool lastFound = false;
  for (size_t i = 0; i < goods.size(); ++i) {
    if (Slot* cell = FirstCellWith(goods[i])) {
      // The point is read from the cell's record, so it has to be taken while the piece is still
      // there.
      TakeSeasonPoint(*cell);
      flights.emplace_back(orders::PieceSprite(goods[i]), cell->Position());
      // Removing the piece before the next good is looked up lets a repeated good find its second
      // piece and not the same one again.
      RemoveChess(*cell);
      lastFound = i + 1 == goods.size();
    }
    // Done for a good that was not on the board as well.
    ForgetOffersOf(goods[i]);
  }
  return lastFound;
}

/// The finishing step goes with the last good's flight; when that good was not on the board, it goes at once.
void FlyGoodsAndFinish(const std::vector<std::pair<engine::Sprite, Vec2>>& flights, bool lastFound, Vec2 target,
                       const engine::Action& finish) {
  if (!lastFound) {
    for (const auto& [picture, from] : flights)
      GameUtil::ShowRewardToolAni(picture, kGoodsFlightSize, from, target, {});
    // The pictures are still in the air here, so the card may already leave or show new goods
    // while they arrive.
    finish();
    return;
  }
  FlyToCard(flights, target, finish);
}

}  // namespace

void CollectChess(Order& order) {
  const int slot = order.index;
  // The ids are copied out because RemoveOrder below empties this record.
  const std::vector<int> goods = GameData::OrderRecord(slot)["goods"].Ints();
  std::vector<std::pair<engine::Sprite, Vec2>> flights;
  const bool lastFound = TakeGoods(goods, flights);
  // Must come before the flights: the finishing step may run at once and put a new order into this
  // slot, and a later removal would wipe that order out.
  GameData::RemoveOrder(slot);

  const engine::Ref<Order> card(&order);
  const engine::Action finish = [card, slot] {
    // The flight can outlast the card, so the reference is tested on arrival; without a card there
    // is nowhere to fly from and nothing to finish.
    if (!card) return;
    const Vec2 from = card->GoodsPosition();
    if (slot <= OrderController::kLastNormalSlot) {
      // Only pictures: OrderServeBegin has already added the coins.
      FlyCoins(from);
      FlyActivityTokens(from);
    }
    FlyEventIcons(card->RewardIcon().WorldPosition());
    card->OrderServeFinish();
  };
  FlyGoodsAndFinish(flights, lastFound, order.GoodsPosition(), finish);
}

void FlyCoins(Vec2 from) {
  FlyPayout(GameUtil::Pictures().coinFrames.empty() ? "Icon/coin" : GameUtil::Pictures().coinFrames[0], from,
            UIManager::HudParts().coinBar, 1);
}

// The same taking for a caller with no order slot: no record is cleared, and `finish` has to be
// ready to run before this returns.
void CollectGoods(const std::vector<int>& goods, Vec2 target, engine::Action finish) {
  std::vector<std::pair<engine::Sprite, Vec2>> flights;
  const bool lastFound = TakeGoods(goods, flights);
  FlyGoodsAndFinish(flights, lastFound, target, finish);
}

// Takes every piece of the given chains and not just the goods asked for. A piece's chain is its
// id divided by 100, so group {14, 15} covers 1403 and 1501. An empty group takes nothing, and the
// card then finishes at once.
void CollectSpecialChess(Order& order, const std::vector<int>& group) {
  const int slot = order.index;
  // Read before RemoveOrder clears the goods, after which the count would be 0.
  const int wanted = GameData::OrderRecord(slot)["goods"].Size();
  const Vec2 target = order.GoodsPosition();
  std::vector<std::pair<engine::Sprite, Vec2>> boardFlights;
  // The flights are noted before RemoveAllChess, while the cells still know their ids.
  for (Slot* cell : GetSpecialChess(group))
    boardFlights.emplace_back(orders::PieceSprite(cell->id()), cell->Position());
  std::vector<engine::Sprite> storedFlights;
  const Json board = GameData::ChessBoard();
  for (const std::string_view key : {GameData::kVipInventory, GameData::kInventory}) {
    for (const Json& stored : board[key].Items()) {
      if (!GameData::HasChess(stored)) continue;
      const int id = stored["id"].Int();
      if (std::find(group.begin(), group.end(), id / 100) != group.end())
        storedFlights.push_back(orders::PieceSprite(id));
    }
  }
  RemoveAllChess(group);
  GameData::RemoveOrder(slot);

  const engine::Ref<Order> card(&order);
  const engine::Action finish = [card] {
    if (!card) return;
    const Vec2 from = card->GoodsPosition();
    const UIManager::Hud& hud = UIManager::HudParts();
    const GameUtil::Art& art = GameUtil::Pictures();
    for (int i = 0; i < kPayoutIcons; ++i) {
      if (hud.coinBar)
        GameUtil::ShowCollectAni(art.coinFrames.empty() ? "Icon/coin" : art.coinFrames[0], from, hud.coinBar, i, 1);
      if (hud.gemBtn)
        GameUtil::ShowCollectAni(art.gemFrames.empty() ? "Icon/gem" : art.gemFrames[0], from, hud.gemBtn, i, 1);
    }
    card->OrderServeFinish();
  };
  // The flight of the order's last good carries the finishing step; a board with fewer such pieces than goods still
  // finishes, at once.
  const size_t carrier = static_cast<size_t>(std::max(wanted, 1)) - 1;
  const Parts& parts = Widgets();
  // Without an inventory button the stored pieces start at the card itself.
  const Vec2 storage = parts.inventoryBtn ? parts.inventoryBtn.WorldPosition() : target;
  for (const engine::Sprite& picture : storedFlights) {
    GameUtil::ShowRewardToolAni(picture, kGoodsFlightSize, storage, target, {});
  }
  // An order of 3 goods has carrier 2. With 5 pieces on the board the third flight finishes the
  // serve and the last two carry nothing; with 2 pieces no flight has that index, and the line
  // after the loop finishes instead. An order with no goods uses carrier 0.
  for (size_t k = 0; k < boardFlights.size(); ++k) {
    GameUtil::ShowRewardToolAni(boardFlights[k].first, kGoodsFlightSize, boardFlights[k].second, target,
                                k == carrier ? std::function<void()>(finish) : std::function<void()>());
  }
  if (boardFlights.size() <= carrier) finish();
}

// ---- Ticks and offers ----

namespace {

/// Which cards can be served now: when one of them changes, so does the glow of every cell that holds its goods.
std::vector<bool> Completions() {
  std::vector<bool> complete;
  for (int slot = 0; slot < OrderController::kSlotCount; ++slot) {
    const Order* card = OrderController::CardOf(slot);
    complete.push_back(card && card->completed);
  }
  // The features' cards follow the slots in a fixed order, so two lists can be compared entry by
  // entry; a card added or gone changes the length and also counts as a difference.
  for (const OrderBarSlots::OrderCard& own : OrderBarSlots::Cards()) complete.push_back(own.ready && own.ready());
  return complete;
}

void RefreshTaskMarks(Slot& cell) {
  // A locked or empty cell is unmarked without asking the orders.
  cell.ChangeTaskComplete(cell.isUnlock() && !cell.isEmpty() && OrderController::CheckChessExistOrderList(cell.id()));
}

}  // namespace

void RefreshTaskList() {
  OrderController::RefreshTaskList();
  for (Slot* cell : Board().slots) {
    if (cell) RefreshTaskMarks(*cell);
  }
}

// The cheaper refresh for a move that touched a few cells: all cells are gone through only if some
// card became servable or stopped being so. Null entries in `changed` are skipped.
void RefreshTaskList(std::initializer_list<Slot*> changed) {
  // Has to be taken before the refresh, which brings the cards' completion up to date.
  const std::vector<bool> before = Completions();
  OrderController::RefreshTaskList();
  if (Completions() != before) {
    for (Slot* cell : Board().slots) {
      if (cell) RefreshTaskMarks(*cell);
    }
    return;
  }
  for (Slot* cell : changed) {
    if (cell) RefreshTaskMarks(*cell);
  }
}

void CheckOrderChess(int id) {
  const Json chests = GameData::ChessBoard().Ensure("SelectChest");
  const Json offers = chests[std::to_string(id)];
  // Draws only for a chest whose entry is an empty array; offers already there stay until they are
  // cleared.
  if (!offers.IsArray() || !offers.Empty()) return;

  std::vector<int> wanted;
  const Json orders = GameData::Orders();
  for (int slot = 0; slot < OrderController::kSlotCount; ++slot) {
    for (const int good : orders[slot]["goods"].Ints()) {
      // Each wanted chain is kept once, in the order of the slots: goods 1403 and 1405 both add
      // chain 14.
      if (std::find(wanted.begin(), wanted.end(), good / 100) == wanted.end()) wanted.push_back(good / 100);
    }
  }
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  // A chest with no box data keeps its empty offers; the test also guards the access to its
  // products below.
  if (!catalogue.Has(id) || !catalogue.GetInfo(id).boxInfo) return;
  std::vector<int> products;
  for (const ItemDatabase::ProductId& product : catalogue.GetInfo(id).boxInfo->products) products.push_back(product.id);

  std::vector<int> chosen;
  // Goes from the last chain found to the first, one product each. With wanted chains {14, 18} and
  // products {1401, 1402, 1801, 2001} this picks 1801 and 1401, and the loop below adds 1402 as
  // the third.
  for (auto chain = wanted.rbegin(); chain != wanted.rend() && static_cast<int>(chosen.size()) < kMostOffers; ++chain) {
    const auto product = std::find_if(products.begin(), products.end(), [&](int p) {
      return p / 100 == *chain && std::find(chosen.begin(), chosen.end(), p) == chosen.end();
    });
    if (product != products.end()) chosen.push_back(*product);
  }
  // Fills the places left over in the chest's own order; a chest with fewer than three products
  // offers fewer.
  for (const int product : products) {
    if (static_cast<int>(chosen.size()) >= kMostOffers) break;
    if (std::find(chosen.begin(), chosen.end(), product) == chosen.end()) chosen.push_back(product);
  }
  for (const int product : chosen) offers.Push(product);
  GameData::SaveBoard();
}

// ---- Cells ----

int GetChessCount(int id) { return Chess::Count(id); }

// Unlike FirstCellWith, this does not ask whether the cell is unlocked, so pieces in locked cells
// are returned too.
std::vector<Slot*> GetSpecialChess(const std::vector<int>& group) {
  std::vector<Slot*> cells;
  for (Slot* cell : Board().slots) {
    if (cell && !cell->isEmpty() && std::find(group.begin(), group.end(), cell->id() / 100) != group.end()) {
      cells.push_back(cell);
    }
  }
  return cells;
}

void RemoveChess(Slot& cell) {
  // The selection is dropped first, so that it does not go on pointing at an emptied cell.
  if (Board().selectedSlot == &cell) UpdateSelectedSeat(nullptr, false);
  cell.RemoveChess(false);
}

}  // namespace ChessBoard
