/*
 * Keeps the bake board in saveData: the cells, the stack of gained pieces waiting for a cell, and
 * the shop's state. Producers look for free cells, raise their own useTime and hand out products
 * through Place, which writes the cell and sends a message to listeners. LoadTable must have
 * filled the tables before anything can be produced or sold, and ResetSave lays out a fresh board.
 * Bought and leftover rewards are split by id: bake pieces join the stack, other pieces go to the
 * main game's reward queue.
 */
#include "events/bake/bake_controller.h"

#include <algorithm>
#include <any>

#include "core/bus/message.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/random.h"
#include "events/bake/bake_spiral.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace {

/// Bake pieces that the catalogue mirrors for the board's fly-ins before the page has handed over its own.
constexpr int kMirrorChain = 67;
/// One drop in this many per cent is the second piece.
constexpr int kSecondPieceChance = 15;

// useTime counts the products already given: 5 in the list and a useTime of 2 leave 3. The floor
// of 0 covers a saved count larger than the list.
int ProductsLeft(const cfg::Bake_ChessListItem& row, const BakeSaveData::BakeSlot& cell) {
  return std::max(0, static_cast<int>(row.rewardList.size()) - cell.useTime);
}

}  // namespace

// ---- The board drop ----

int BakeController::RandomGetPoint() {
  if (!CheckUnLock() || !saveData) return -1;
  // Two separate rolls: with PerSlot at 20, one in five tries drops something, and 15 per cent of
  // those are piece 1, so 3 per cent of all tries. The result is a piece id, or -1 for no drop.
  if (engine::RandomInt(0, 100) >= PerSlot()) return -1;
  return engine::RandomInt(0, 100) < kSecondPieceChance ? 1 : 0;
}

void BakeController::AddGainSlot(int id) {
  if (!saveData) return;
  saveData->gainSlots.push_back(id);
  Save();
}

// Takes the piece gained last. The removal is not saved here; it is written by the next Save, such
// as the one in AddChess.
int BakeController::GetGainSlot() {
  if (!saveData || saveData->gainSlots.empty()) return -1;
  const int top = saveData->gainSlots.back();
  saveData->gainSlots.pop_back();
  return top;
}

int BakeController::GainCount() const { return saveData ? static_cast<int>(saveData->gainSlots.size()) : 0; }

// ---- Cells ----

void BakeController::AddChess(int index, int id) {
  if (!saveData || index < 0 || index >= kBakeCells) return;
  saveData->slots[index] = {.id = id, .useTime = 0};
  Save();
}

void BakeController::ExchangeChess(int orign, int target) {
  // Whole slots are swapped, so a producer keeps its useTime when it moves. An empty target works
  // as well, which makes this a plain move.
  if (!saveData || orign < 0 || target < 0 || orign >= kBakeCells || target >= kBakeCells) return;
  std::swap(saveData->slots[orign], saveData->slots[target]);
  Save();
}

// Tests neither saveData nor the index; callers must have done both.
bool BakeController::CellFree(int index) const { return saveData->slots[index].id == kBakeEmpty; }

int BakeController::GetNearSlot(int index) const {
  const std::vector<int> near = GetNearSlots(index, 1);
  return near.empty() ? -1 : near.front();
}

// Free cells in spiral order from the index, at most count of them and fewer when the board is
// nearly full. The test for a count of 0 or less is needed because the loop stops on an exact
// match, which such a count would never reach.
std::vector<int> BakeController::GetNearSlots(int index, int count) const {
  std::vector<int> found;
  if (!saveData || count <= 0) return found;
  for (const int cell : bake::SpiralCells(index)) {
    if (!CellFree(cell)) continue;
    found.push_back(cell);
    if (static_cast<int>(found.size()) == count) break;
  }
  return found;
}

// ---- Production ----

const cfg::Bake_ChessListItem* BakeController::Row(int id) const {
  // The piece id is the row's index in the table. A null result means nothing to produce, and the
  // pointer holds only until LoadTable refills the list.
  if (!IsBakeId(id) || id < 0 || id >= static_cast<int>(bakeChessLists.size())) return nullptr;
  return &bakeChessLists[id];
}

// Overwrites the target and does not save: the caller picks a free cell beforehand and saves
// afterwards.
void BakeController::Place(int product, int target, int source) {
  saveData->slots[target] = {.id = product, .useTime = 0};
  bus::Message<BakeProductPlaced>::Send({.id = product, .target = target, .source = source});
}

void BakeController::GiveStock(int cell) {
  BakeSaveData::BakeSlot& producer = saveData->slots[cell];
  const cfg::Bake_ChessListItem* row = Row(producer.id);
  if (!row || row->level != kStock) return;
  // With 6 products, a useTime of 2 and 3 free cells, entries 2 to 4 are placed and useTime
  // becomes 5. The last one waits for a later call.
  const std::vector<int> free = GetNearSlots(cell, ProductsLeft(*row, producer));
  const int from = producer.useTime;
  // Raised before the products land, so that no product is handed out twice.
  producer.useTime += static_cast<int>(free.size());
  for (size_t i = 0; i < free.size(); ++i) Place(row->rewardList[from + i], free[i], cell);
}

void BakeController::CheckUpgradeChess(int cell) {
  if (!saveData || cell < 0 || cell >= kBakeCells) return;
  const cfg::Bake_ChessListItem* row = Row(saveData->slots[cell].id);
  if (!row) return;
  // Stock producers give all that fits. Chance producers roll for entry 0 and leave useTime alone,
  // so they do not run out; tap producers give nothing here. A lost roll or a full board returns
  // before the save, since nothing has changed.
  if (row->level == kStock) {
    GiveStock(cell);
  } else if (row->level == kChance && !row->rewardList.empty()) {
    // A win on a roll up to the chance itself: 0 still gives 1 in 100.
    if (engine::RandomInt(0, 100) > row->probability) return;
    const int target = GetNearSlot(cell);
    if (target < 0) return;
    Place(row->rewardList[0], target, cell);
  }
  Save();
}

void BakeController::CheckMoveChess(int cell) {
  if (!saveData || cell < 0 || cell >= kBakeCells) return;
  GiveStock(cell);
  Save();
}

// The result says whether the piece is still in its cell: false only when a tap producer has just
// given its last product and its slot was emptied.
bool BakeController::CheckClickChess(int cell, Vec2 tipAt) {
  if (!saveData || cell < 0 || cell >= kBakeCells) return true;
  BakeSaveData::BakeSlot& producer = saveData->slots[cell];
  const cfg::Bake_ChessListItem* row = Row(producer.id);
  if (!row || (row->level != kTap && row->level != kStock)) return true;
  const int count = static_cast<int>(row->rewardList.size());
  // Nothing left to give (a tap producer with no products at all stays, as a stock producer that gave its last).
  if (producer.useTime >= count) return true;
  // The producer still holds its own cell during this search, so even its last product needs
  // another free one.
  const int target = GetNearSlot(cell);
  if (target < 0) {
    GameUtil::ShowTip("棋盘已满", tipAt, GameUtil::kTipFontSize);
    return true;
  }
  const int product = row->rewardList[producer.useTime];
  producer.useTime += 1;
  // A tap producer with 3 products gives entries 0, 1 and 2 on three taps; the third raises
  // useTime to 3 and the piece goes. A stock producer stays after its last.
  const bool stays = row->level == kStock || producer.useTime < count;
  // The producer's count is saved with its product, and stored before anything is drawn: a restart cannot hand the
  // same product out again.
  Place(product, target, cell);
  if (!stays) saveData->slots[cell] = {};
  Save();
  GameData::CommitNow();
  return stays;
}

// Hands out the remaining stock of the whole board, filling empty cells in index order rather than
// by nearness. With 5 empty cells and two producers holding 3 and 4 products, the first gives 3,
// the second gives 2 and keeps 2.
void BakeController::TryUseChessTime() {
  if (!saveData) return;
  std::vector<int> empty;
  std::vector<int> producers;
  for (int cell = 0; cell < kBakeCells; ++cell) {
    if (CellFree(cell)) empty.push_back(cell);
    const cfg::Bake_ChessListItem* row = Row(saveData->slots[cell].id);
    if (row && row->level == kStock && ProductsLeft(*row, saveData->slots[cell]) > 0) producers.push_back(cell);
  }
  size_t next = 0;
  for (const int cell : producers) {
    if (next >= empty.size()) break;
    BakeSaveData::BakeSlot& producer = saveData->slots[cell];
    // Only cells whose row was found are in the list, so Row is not null here.
    const cfg::Bake_ChessListItem& row = *Row(producer.id);
    const int n = std::min(ProductsLeft(row, producer), static_cast<int>(empty.size() - next));
    const int from = producer.useTime;
    producer.useTime += n;
    for (int i = 0; i < n; ++i) Place(row.rewardList[from + i], empty[next++], cell);
  }
  Save();
}

// ---- Pieces ----

engine::Sprite BakeController::GetChessSprite(int id) const {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  if (IsBakeId(id)) {
    if (id >= 0 && id < static_cast<int>(chessSprites.size())) return chessSprites[id];
    // Piece 3, for example, is looked up as 6703. An id that the catalogue lacks too gives an
    // empty sprite.
    const int mirror = kMirrorChain * 100 + id;
    return catalogue.Has(mirror) ? catalogue.GetInfo(mirror).sprite : engine::Sprite();
  }
  return catalogue.Has(id) ? catalogue.GetInfo(id).sprite : engine::Sprite();
}

bool BakeController::IsMaxId(int id) {
  if (IsBakeId(id)) return id == kBakeTopPiece;
  // Other ids are chain times 100 plus level, with levels counted from 0: in chain 7 with 8
  // pieces, 707 is the top.
  return id % 100 >= GameConfig::Database().groupDatabase.ChainLength(id / 100) - 1;
}

bool BakeController::IsCurrency(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  const int chain = id / 100;
  return chain >= 0 && chain < catalogue.ChainCount() &&
         catalogue.itemsDatabases[chain].type == ItemDatabase::Type::Currency;
}

// ---- The life of the event ----

void BakeController::LoadTable() {
  bakeChessLists.clear();
  bakeGiftShops.clear();
  packRows.clear();
  const cfg::Tables* tables = GameConfig::JsonTables();
  // Without tables the lists stay empty, so Row finds nothing and the shop shows nothing.
  if (!tables) return;
  bakeChessLists = tables->BakeChessList().DataList();
  bakeGiftShops = tables->BakeGiftShop().DataList();
  // packRows turns a pack's index into its shop row, skipping rows without a product to sell: if
  // only rows 2 and 4 have one, pack 1 is row 4.
  for (size_t row = 0; row < bakeGiftShops.size(); ++row) {
    if (bakeGiftShops[row].goodConfig.id < 0) continue;
    goodConfigs.push_back(bakeGiftShops[row].goodConfig);
    packRows.push_back(static_cast<int>(row));
  }
}

void BakeController::ResetSave() {
  // The base call must come first and leave saveData set, as the next lines use it untested. The
  // slots need exactly kBakeCells entries, because cell indices are checked against that constant
  // and not the vector's size.
  BaseActivityController::ResetSave();
  saveData->slots.assign(kBakeCells, {});
  saveData->milestone = -1;
  saveData->gainSlots = {0, 1, 0};
}

void BakeController::PlayGuide() {
  BaseActivityController::PlayGuide();
  PopManager::PopWindow("BakeNoticePage", {true},
                        [] { GuidePage::CheckFeatureGuide("bake", 0, ui::SideEntryButton("btn_bake")); });
}

void BakeController::RessiueAward() {
  Json rewards = Json::Array();
  if (saveData) {
    for (const BakeSaveData::BakeSlot& cell : saveData->slots) {
      // The sign is tested first because -1 / 100 is 0 in C++, so IsCurrency would take a small
      // negative id for a piece of chain 0.
      if (cell.id >= 0 && IsCurrency(cell.id)) rewards.Push(Json::Object({{"id", cell.id}, {"count", 1}}));
    }
  }
  // Currency pieces go to the main board's reward queue; bake pieces and the stack are not paid.
  GameData::AddReward(rewards, "", GameData::kGrantSource);
  PopManager::PopWindow("BakeNoticePage", {false});
  // Dropped last, since the rewards are collected from the saved cells.
  DropSave();
}

// ---- The gift shop ----

void BakeController::InitRechargeLevel() {
  // The tier is the last row whose useMoney the total reaches: thresholds of 0, 30 and 100 with a
  // total of 50 give tier 1. A negative useMoney ends the tier rows, and with no match the tier is
  // 0.
  if (!saveData) return;
  const int total = GameData::Run().totalRecharge;
  int tier = 0;
  for (size_t row = 0; row < bakeGiftShops.size(); ++row) {
    if (bakeGiftShops[row].useMoney < 0) break;
    if (bakeGiftShops[row].useMoney <= total) tier = static_cast<int>(row);
  }
  saveData->rechargeLevel = tier;
  Save();
}

std::vector<const cfg::Bake_GiftShopItem*> BakeController::GetGiftShops() {
  std::vector<const cfg::Bake_GiftShopItem*> shown;
  if (!saveData) return shown;
  // The tier is worked out once and kept in the save, so a later recharge does not change the
  // offer until InitRechargeLevel runs again.
  if (saveData->rechargeLevel < 0) InitRechargeLevel();
  const int tier = saveData->rechargeLevel;
  // The tier's own row comes first, then the rows linked to it. The pointers lead into
  // bakeGiftShops and do not outlive the next LoadTable.
  if (tier >= 0 && tier < static_cast<int>(bakeGiftShops.size())) shown.push_back(&bakeGiftShops[tier]);
  for (const cfg::Bake_GiftShopItem& row : bakeGiftShops) {
    if (row.linkId == tier) shown.push_back(&row);
  }
  return shown;
}

bool BakeController::CheckGiftTimeOpen() const {
  if (!saveData || !BaseActivityController::CheckGiftTimeOpen() || saveData->milestone < 7) return false;
  // The counts are absent until GainGiftShopAward first creates them, so a missing or short list
  // reads as nothing bought.
  const std::optional<std::vector<int>>& bought = saveData->extraShopTime;
  return !bought || bought->size() < 2 || (*bought)[1] == 0;
}

void BakeController::SuccessBuyExtraShop(int index) {
  if (index < 0 || index >= static_cast<int>(packRows.size())) return;
  GainGiftShopAward(packRows[index], 0);
}

// Needs no saveData and counts no purchase, unlike GainGiftShopAward, so it also works once the
// event's save is gone.
void BakeController::GrantLatePack(int index) {
  if (index < 0 || index >= static_cast<int>(packRows.size())) return;
  // Bake pieces need the event's board; the rest of the pack is granted.
  Json rewards = Json::Array();
  for (const NetApis::Reward& reward : bakeGiftShops[packRows[index]].rewardlist) {
    if (!IsBakeId(reward.id)) rewards.Push(Json::Object({{"id", reward.id}, {"count", reward.count}}));
  }
  GameData::AddReward(rewards, GameData::kBoughtBanner, GameData::kGrantSource);
}

void BakeController::GainGiftShopAward(int index, int saveIndex) {
  if (!saveData || index < 0 || index >= static_cast<int>(bakeGiftShops.size())) return;
  if (!saveData->extraShopTime) saveData->extraShopTime.emplace();
  std::vector<int>& counts = *saveData->extraShopTime;
  // One count for each shop row, made at the first purchase. A saveIndex outside the list still
  // gives the award, but counts nothing.
  if (counts.empty()) counts.assign(bakeGiftShops.size(), 0);
  if (saveIndex >= 0 && saveIndex < static_cast<int>(counts.size())) counts[saveIndex] += 1;
  Save();
  AddBakeRewards(bakeGiftShops[index].rewardlist);
  // Sent after the rewards are in, so that listeners reading the stack find the new pieces.
  bus::Message<BakeGainChanged>::Send({});
  bus::Message<BakeGiftBought>::Send({});
}

void BakeController::AddBakeRewards(const std::vector<NetApis::Reward>& rewards) {
  if (!saveData) return;
  std::vector<engine::Sprite> sprites;
  std::vector<int> counts;
  Json granted = Json::Array();
  for (const NetApis::Reward& reward : rewards) {
    sprites.push_back(GetChessSprite(reward.id));
    counts.push_back(reward.count);
    if (IsBakeId(reward.id)) {
      // The stack holds single pieces, so a reward of 3 pushes the id three times. The received
      // page still lists every reward once, with sprites and counts matched by position.
      for (int i = 0; i < reward.count; ++i) saveData->gainSlots.push_back(reward.id);
    } else {
      granted.Push(Json::Object({{"id", reward.id}, {"count", reward.count}}));
    }
  }
  GameData::AddReward(granted, "", GameData::kGrantSource);
  Save();
  UIManager::RefreshBakeRedPoint();
  PopManager::PopWindowImmediate("ReceivedPage", {std::any(), std::string(GameData::kClaimedBanner), sprites, counts});
}
