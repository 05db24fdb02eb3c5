// Which order goes into which slot, and when: the starter sequence of a level, random orders from the level's pools,
// the push queue, pairs of top pieces, the story, community and card orders, and the reserve's timed refill.
#include <algorithm>
#include <array>
#include <string>

#include "board/board_packs.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "board/orders/taking_goods.h"
#include "board/slot.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/pool/object_pool.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"

namespace {

/// The customers of normal orders; each name is also the customer's rig, "<name>order".
const std::vector<std::string> kCustomerPool = {"Dario", "SuQing", "Hai",  "Lin", "Qian", "Shan",
                                                "Anna",  "Gus",    "Hana", "Ivy", "Jun",  "Kai"};
constexpr const char* kCommunityCustomer = "Marnie";
constexpr const char* kCardCustomer = "Elsie";
/// The top pieces that a pair order asks for twice, tried in this order.
constexpr std::array<int, 11> kMaxLevel = {111, 109, 204, 410, 504, 809, 808, 1005, 1209, 1306, 1708};
/// Slot 4 always draws from pool 4; the other slots take turns over the rest.
constexpr int kFixedPoolSlot = 4;
constexpr int kPoolCount = 6;
/// The reserve refills from this level on.
constexpr int kRefillLevel = 3;
/// A refill makes at least this many attempts.
constexpr int kLeastRefillAttempts = 2;

/// Normal orders open at once, by level: levels 1 to 4, then 5 to 10. From the random orders' level the bar's size
/// is the cap.
int StarterCap(int level) {
  static constexpr std::array<int, 5> kCaps = {1, 1, 2, 3, 3};
  if (level < static_cast<int>(kCaps.size())) return kCaps[std::max(level, 0)];
  return 4;
}

int Level() { return GameData::PlayerData()["Level"].Int(); }

bool IsGoodsList(const Json& goods) { return goods.IsArray() && !goods.Empty() && goods[0].IsNumber(); }

int FirstFreeNormalSlot() {
  for (int slot = 0; slot <= OrderController::kLastNormalSlot; ++slot) {
    if (!GameData::OrderActive(slot)) return slot;
  }
  return -1;
}

/// The free normal slot that the next random order goes into: served slots first, oldest first, else the lowest.
int ChooseRandomSlot() {
  const Json finished = GameData::ChessBoard().Ensure("OrderFinishSort", Json::Array());
  int i = 0;
  while (i < OrderController::kSlotCount) {
    if (!finished.Empty()) {
      i = finished[0].Int();
      finished.RemoveAt(0);
    }
    if (i < 0 || i > OrderController::kLastNormalSlot || GameData::OrderActive(i)) {
      i = std::max(i, 0) + 1;
      continue;
    }
    return i;
  }
  // A stale entry sent the search past the normal slots; a free one is still there, since the caps passed.
  return FirstFreeNormalSlot();
}

/// The lowest pool that no normal slot drew from last, so that a slot never draws twice in a row from one pool.
int ChoosePool(int slot) {
  if (slot == kFixedPoolSlot) return kFixedPoolSlot;
  const Json orders = GameData::Orders();
  for (int pool = 0; pool < kPoolCount; ++pool) {
    bool named = false;
    for (int other = 0; other <= OrderController::kLastNormalSlot; ++other) {
      const Json record = orders[other];
      if (record.Has("poolIndex") && record["poolIndex"].Int() == pool) named = true;
    }
    if (!named) return pool;
  }
  return kPoolCount - 1;
}

bool IssuePairOrder(int slot) {
  const Json board = GameData::ChessBoard();
  const int64_t now = TimerManager::NowT();
  if (now - board["OrderT"].Long() < GameConfig::CloudInt("orderPushCds")) return false;
  for (const int id : kMaxLevel) {
    const Json pair = Json::Array({id, id});
    if (Chess::Count(id) >= 2 && !OrderController::CheckRepeatOrder(pair)) {
      board.Set("OrderT", now);
      OrderController::IssueOrder(slot, OrderController::FindIdleCustomer(), pair, {});
      return true;
    }
  }
  return false;
}

bool IssuePoolOrder(int slot) {
  const int poolIndex = ChoosePool(slot);
  const Json pool = GameConfig::Table().orderTable[poolIndex];
  std::vector<Json> lists;
  for (const Json& goods : pool.Items()) {
    if (IsGoodsList(goods)) lists.push_back(goods);
  }
  if (lists.empty()) return false;
  if (slot != kFixedPoolSlot) GameData::OrderRecord(slot).Set("poolIndex", poolIndex);
  std::vector<Json> candidates;
  for (const Json& goods : lists) {
    if (!OrderController::CheckRepeatOrder(goods)) candidates.push_back(goods);
  }
  // Every list repeating an open order is no reason to leave the slot empty once its reserve is spent.
  const std::vector<Json>& drawFrom = candidates.empty() ? lists : candidates;
  OrderController::IssueOrder(slot, OrderController::FindIdleCustomer(), engine::RandomItem(drawFrom), {});
  return true;
}

}  // namespace

const std::vector<std::string>& OrderController::CustomerPool() { return kCustomerPool; }

// ---- Normal orders ----

void OrderController::IssueStarterOrder() {
  const int level = Level();
  if (level < kRandomOrderLevel && GetOrderCount() >= StarterCap(level)) return;
  const Json player = GameData::PlayerData();
  const int k = player["StarterOrder"].Int();
  const Json table = GameConfig::Table().orderTable;
  if (k < table.Size() && IsGoodsList(table[k])) {
    player.Set("StarterOrder", k + 1);
    GameData::SavePlayer();
    const int slot = FirstFreeNormalSlot();
    if (slot >= 0) IssueOrder(slot, FindIdleCustomer(), table[k], {});
    return;
  }
  orders::BarState& bar = orders::Bar();
  if (bar.loadFinished && orders::ActiveCards().empty()) bar.emptyTip.SetActive(true);
}

bool OrderController::IssueRandomOrder() {
  const Json board = GameData::ChessBoard();
  const int open = GetOrderCount();
  if (open >= GameConfig::Get().maxOrderCount) return false;
  if (open > 0 && board["OrderReserves"].Int() < 1) return false;
  if (board["OrderRecoveryT"].Long() == 0) board.Set("OrderRecoveryT", TimerManager::NowT());
  board.Set("OrderReserves", std::max(board["OrderReserves"].Int() - 1, 0));

  const int slot = ChooseRandomSlot();
  if (slot < 0) {
    GameData::SaveBoard();
    return false;
  }
  const Json push = board["PushOrder"];
  if (push.IsArray() && !push.Empty()) {
    const Json first = push[0].Clone();
    IssueOrder(slot, FindIdleCustomer(), first, {});
    push.RemoveAt(0);
    GameData::SaveBoard();
    return true;
  }
  if (IssuePairOrder(slot)) return true;
  if (IssuePoolOrder(slot)) return true;
  GameData::SaveBoard();
  return false;
}

// ---- The other slots ----

void OrderController::IssueSpecialOrder() {
  const Json table = GameConfig::Table().specialTable;
  const int step = GameData::ChessBoard()["Special"]["step"].Int();
  if (step < 0 || step >= table.Size()) return;
  const Json entry = table[step];
  IssueOrder(kSpecialSlot, entry["character"].String(), entry["order"], {});
}

void OrderController::IssueCommunityOrder() {
  const Json table = GameConfig::Table().communityOrderTable;
  if (GameData::OrderActive(kCommunitySlot) || table.Empty()) return;
  const Json entry = table[engine::RandomInt(0, table.Size())];
  IssueOrder(kCommunitySlot, kCommunityCustomer, entry["goods"], Json::Array({entry["reward"].Clone()}));
}

void OrderController::IssueCardOrder() {
  const Json tables = GameConfig::Table().cardOrderTable;
  const Json table = Level() >= kCardOrderLevel ? tables["Order"] : tables["Order2"];
  if (GameData::OrderActive(kCardSlot) || table.Empty()) return;
  const Json entry = table[engine::RandomInt(0, table.Size())];
  IssueOrder(kCardSlot, kCardCustomer, entry["goods"], Json::Array({entry["reward"].Clone()}));
}

void OrderController::IssueOrder(int index, const std::optional<std::string>& name, const Json& goods,
                                 const Json& reward) {
  const Json record = GameData::OrderRecord(index);
  if (name) {
    record.Set("customer", *name);
  } else {
    record.Set("customer", nullptr);
  }
  record.Set("goods", goods.Clone());
  record.Set("reward", reward.IsArray() ? reward.Clone() : Json::Array());
  DealCardData(index, goods);
  GameData::SaveBoard();

  orders::BarState& bar = orders::Bar();
  if (!bar.loadFinished) return;
  bar.emptyTip.SetActive(false);
  // A slot keeps one card: a card that still shows it (and is not on its way out) takes the new order.
  Order* card = bar.orders[index].Get();
  if (!card || card->served) {
    card = &ObjectPool::GetFromPool(bar.orderPre, bar.content).Ensure<Order>();
    bar.orders[index] = card;
  }
  card->Init(index);
  ChessBoard::RefreshTaskList();
}

void OrderController::DealCardData(int index, const Json& goods) {
  if (!board_packs::Runs()) return;
  GameData::OrderRecord(index).Set("cardBag", board_packs::DealFor(orders::PriceOf(goods)));
}

// ---- The refill ----

void OrderController::TickRefill() {
  if (!orders::Bar().loadFinished) return;
  const int level = Level();
  const Json board = GameData::ChessBoard();
  if (level < kRefillLevel || board["OrderRecoveryT"].Long() <= 0) return;
  if (TimerManager::NowT() - board["OrderRecoveryT"].Long() <= GameConfig::Get().order_cd) return;
  SpendTimeIssueOrder();
}

void OrderController::SpendTimeIssueOrder() {
  const Json board = GameData::ChessBoard();
  GameData::LoadAddValue(board, "OrderRecoveryT", "OrderReserves", "ChessBoard", GameConfig::Get().order_cd,
                         GameConfig::Get().orderStorageLimit);
  // Below the random orders' level the level's table is a starter sequence, not pools: the reserve grows, and
  // nothing is drawn from it.
  if (Level() < kRandomOrderLevel) return;
  const int reserves = board["OrderReserves"].Int();
  int count = std::min(reserves, GameConfig::Get().maxOrderCount);
  if (reserves < 0 || count <= 1) count = kLeastRefillAttempts;
  for (int i = 0; i < count; ++i) IssueRandomOrder();
}

// ---- Push orders ----

void OrderController::CheckPushOrder(int id) {
  const Json lists = GameConfig::Table().pushTable[std::to_string(id)];
  for (const Json& goods : lists.Items()) GameData::AddPushOrder(goods);
}

// ---- Questions ----

int OrderController::GetOrderCount() {
  int open = 0;
  for (int slot = 0; slot <= kLastNormalSlot; ++slot) open += GameData::OrderActive(slot) ? 1 : 0;
  return open;
}

std::optional<std::string> OrderController::FindIdleCustomer() {
  std::vector<std::string> idle;
  const Json orders = GameData::Orders();
  for (const std::string& name : kCustomerPool) {
    bool busy = false;
    for (int slot = 0; slot <= kLastNormalSlot; ++slot) {
      if (!orders[slot]["goods"].Empty() && orders[slot]["customer"].String() == name) busy = true;
    }
    if (!busy) idle.push_back(name);
  }
  if (idle.empty()) return std::nullopt;
  return engine::RandomItem(idle);
}

bool OrderController::CheckRepeatOrder(const Json& goods) {
  const std::vector<int> wanted = goods.Ints();
  const Json orders = GameData::Orders();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (orders[slot]["goods"].Ints() == wanted) return true;
  }
  return false;
}

bool OrderController::CheckProducerCdOrder(const Json& goods) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  int covered = 0;
  for (const int good : goods.Ints()) {
    if (!catalogue.Has(good) || catalogue.GetInfo(good).source.empty()) continue;
    int maker = catalogue.GetInfo(good).source[0];
    if (catalogue.Has(maker) && catalogue.GetInfo(maker).boxInfo && catalogue.GetInfo(maker).boxInfo->cd == -1 &&
        !catalogue.GetInfo(maker).source.empty()) {
      maker = catalogue.GetInfo(maker).source[0];
    }
    for (Slot* cell : ChessBoard::Board().slots) {
      if (cell && !cell->isEmpty() && cell->id() / 100 == maker / 100 && cell->id() % 100 >= maker % 100 &&
          cell->isCanProduce()) {
        ++covered;
        break;
      }
    }
  }
  return covered < goods.Size();
}
