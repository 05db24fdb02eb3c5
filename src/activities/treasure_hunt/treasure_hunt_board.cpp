/*
 * Works out what a tap, drag or claim does on the small board, then writes the result into the
 * week node through the GameData functions below, which save it. Found pieces enter through a
 * queue that also feeds the pass points; CollectReward moves them to cells, where merges,
 * producers and currency pieces change them. The node is the shared state and is fetched again by
 * each rule. A Json value taken from it refers to the same data, so a write through it changes the
 * node, and a copy needs Clone.
 */
#include "activities/treasure_hunt/treasure_hunt_board.h"

#include <algorithm>
#include <cstdint>

#include "activities/treasure_hunt/treasure_hunt_page.h"
#include "activities/treasure_hunt/treasure_hunt_week.h"
#include "activities/treasure_hunt/treasure_hunt_widget.h"
#include "activities/week_slot.h"
#include "board/collecting.h"
#include "collections/card_album/card_album_calls.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"

namespace TreasureHunt {
namespace {

constexpr int kCoinChain = 20;
constexpr int kGemChain = 21;
constexpr int kBottleChain = 22;
constexpr int kEnergyChain = 56;
/// The board widget follows the points after the fly-in has landed.
constexpr float kWidgetDelay = 1.5f;

struct PassFlag {
  bool upgrade = false;
};

const GroupDatabase& Catalogue() { return GameConfig::Database().groupDatabase; }

Json Slots() { return Node()["slot"]; }

// A cell's record is a pair, the piece id and the uses of a producer; a negative id marks the cell
// free.
bool Free(const Json& slots, int cell) { return slots[cell][0].Int() < 0; }

// The mask is saved as a signed number, so the cast brings back its 32 bits: a saved -2147483648
// is bit 31 alone.
uint32_t Mask(const Json& pass, int line) { return static_cast<uint32_t>(pass["receive"][line].Long()); }

bool CanClaim(const Json& pass, int rank, int line) {
  // "step" counts the ranks reached, so step 3 makes ranks 0 to 2 due. The test against 32 keeps
  // the shift below within the mask's width.
  if (rank < 0 || rank >= pass["step"].Int() || rank >= Ranks() || rank >= 32) return false;
  if (line != 0 && !(line == 1 && pass["unlock"].Bool())) return false;
  return (Mask(pass, line) & (1u << rank)) == 0;
}

Json PassReward(int rank, int line) {
  return GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"][rank]["reward"][line];
}

/// A piece joins a cell; a hunt piece tells the milestones its level.
void Put(int cell, int id) {
  GameData::ChangeTreasureHuntChess(cell, id);
  if (IsHuntPiece(id)) GameData::UnlockTreasureHuntChess(id);
}

}  // namespace

Json Node() { return WeekSlot::NodeOf(TreasureHuntWeek::kPrefix); }

int Ranks() {
  const Json ranks = GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"];
  // The cap of 32 follows from the claims: each line of the pass keeps one bit per rank in a
  // 32-bit mask.
  return ranks.IsArray() ? std::min(ranks.Size(), 32) : 0;
}

// The empty cell's -1 passes this test too, so a caller that may hold an empty cell has to rule it
// out first.
bool IsHuntPiece(int id) { return id > -100 && id < 100; }

bool IsMaxId(int id) {
  if (id == kProducer) return true;
  const int chain = id / 100;
  // For 2003 the chain is 20 and the level 3, which is the top when the chain has four pieces.
  return id % 100 >= Catalogue().ChainLength(chain) - 1;
}

bool IsCurrency(int id) {
  if (IsHuntPiece(id)) return false;
  const int chain = id / 100;
  // The count is tested before the array is indexed.
  return chain < Catalogue().ChainCount() &&
         Catalogue().itemsDatabases[static_cast<size_t>(chain)].type == ItemDatabase::Type::Currency;
}

int PieceAt(int cell) {
  if (cell < 0 || cell >= kCells) return kEmpty;
  const Json slots = Slots();
  // Anything below -1 reads as -1, so callers may test for a negative number or compare with
  // kEmpty.
  return slots.IsArray() ? std::max(slots[cell][0].Int(kEmpty), kEmpty) : kEmpty;
}

int GetNearSlot(const Json& slots, int centre) {
  if (centre < 0) {
    for (int cell = 0; cell < kCells; ++cell) {
      if (Free(slots, cell)) return cell;
    }
    return -1;
  }
  int column = centre % kColumns;
  int row = centre / kColumns;
  // The ring r cells out is complete after run 2r + 1. From the corner cell 24 the far side is 4
  // away, and the formula gives 2 x 3 + 3 = 9 runs, just enough.
  const int turns = 2 * std::max(std::max(kColumns - column, column - 1), std::max(kRows - row, row - 1)) + 3;
  int direction = -1;  // up first: toward row 0
  for (int run = 1; run <= turns; ++run) {
    for (int leg = 0; leg < 2; ++leg) {
      for (int step = 0; step < run; ++step) {
        // With direction -1 the first leg goes up and the second right; the flip after each run
        // makes them down and left. Around cell 12 the walk tests 7, 8, 13, 18, 17, 16, 11, 6 and
        // so on.
        if (leg == 0) {
          row += direction;
        } else {
          column -= direction;
        }
        // Steps outside the board are walked but not tested, because the spiral can come back in
        // further along.
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns) continue;
        const int cell = column + kColumns * row;
        if (Free(slots, cell)) return cell;
      }
    }
    direction = -direction;
  }
  return -1;
}

int GetEmptySlot() {
  const Json slots = Slots();
  return slots.IsArray() ? GetNearSlot(slots, -1) : -1;
}

int MergeBonus(int level, int roll) {
  struct Band {
    int below;
    int id;
  };
  static constexpr Band kBands[kHuntLevels][2] = {
      {{0, 0}, {0, 0}},         {{0, 0}, {0, 0}},         {{30, 2200}, {0, 0}},
      {{20, 2200}, {40, 2000}}, {{30, 2000}, {60, 2200}}, {{30, 2000}, {60, 2001}},
      {{40, 2200}, {70, 2100}}, {{40, 2201}, {80, 2101}}, {{50, 2202}, {90, 2101}},
  };
  if (level < 0 || level >= kHuntLevels) return 0;
  for (const Band& band : kBands[level]) {
    // The bounds are cumulative. At level 4 a roll of 0 to 29 gives 2000, 30 to 59 gives 2200 and
    // 60 or more gives nothing; a bound of 0 matches no roll.
    if (roll < band.below) return band.id;
  }
  return 0;
}

int ProducedPiece(int roll) {
  // Of the 100 rolls, 40 give 2202 and 15 go to each of the other four pieces.
  if (roll < 40) return 2202;
  if (roll < 55) return 2002;
  if (roll < 70) return 2003;
  if (roll < 85) return 2101;
  return 2102;
}

std::optional<Placed> CollectReward() {
  const Json node = Node();
  if (node.Empty()) return std::nullopt;
  const Json queue = node["reward"];
  if (!queue.IsArray() || queue.Empty()) return std::nullopt;
  // The cell is looked for before the queue is shortened, so a full board leaves the find in the
  // queue.
  const int cell = GetEmptySlot();
  if (cell < 0) return std::nullopt;
  // Last in, first out: the newest find is placed first.
  const int level = std::clamp(queue[queue.Size() - 1].Int(), 0, kProducer);
  queue.RemoveAt(queue.Size() - 1);
  GameData::SavePlayer();
  Put(cell, level);
  UIManager::CheckTreasureHuntRedPoint();
  return Placed{cell, level};
}

DragResult Drag(int source, int target) {
  DragResult result{.rests = source};
  const Json node = Node();
  // The source has to hold a piece, but the target only has to lie on the board, since an empty
  // target is a plain move.
  if (node.Empty() || source == target || PieceAt(source) < 0 || target < 0 || target >= kCells) return result;
  const int id = PieceAt(source);
  const int other = PieceAt(target);
  if (id == other) {
    // Two equal pieces at their top go back to where they were; they do not swap.
    if (IsMaxId(other)) return result;
    // The source is emptied before the bonus looks for a cell, so even on a full board the bonus
    // has one place to go: the source.
    GameData::ChangeTreasureHuntChess(source, kEmpty);
    Put(target, other + 1);
    result.kind = DragResult::Kind::kMerged;
    result.rests = target;
    if (IsHuntPiece(other)) {
      // Two 3s make a 4; a roll of 45 then gives bonus 2200, placed in the free cell nearest the
      // merged piece.
      const int bonus = MergeBonus(other + 1, engine::RandomInt(0, 100));
      const int free = bonus ? GetNearSlot(Slots(), target) : -1;
      if (free >= 0) {
        Put(free, bonus);
        result.bonus = {free, bonus};
      }
    }
    return result;
  }
  // An empty target also leaves free at -1, so a move into an empty cell goes through the two-cell
  // exchange and is reported as kSwapped.
  const int free = other >= 0 ? GetNearSlot(Slots(), target) : -1;
  if (free >= 0) {
    GameData::ExChangeTreasureHuntChess(source, target, free);
    result.kind = DragResult::Kind::kMovedAside;
    result.aside = free;
  } else {
    GameData::ExChangeTreasureHuntChess(source, target);
    result.kind = DragResult::Kind::kSwapped;
  }
  result.rests = target;
  return result;
}

std::optional<Produced> Produce(int cell) {
  const Json node = Node();
  if (node.Empty() || PieceAt(cell) != kProducer) return std::nullopt;
  const int target = GetNearSlot(Slots(), cell);
  if (target < 0) return std::nullopt;
  Produced made{.piece = {target, ProducedPiece(engine::RandomInt(0, 100))}};
  Put(target, made.piece.id);
  GameData::ProduceTreasureHuntChess(cell, 1);
  // The uses are read again after the increase. The tenth piece brings them to 10 and the
  // producer's cell is emptied.
  if (Slots()[cell][1].Int() >= kProducerUses) {
    GameData::ChangeTreasureHuntChess(cell, kEmpty);
    made.spent = true;
  }
  return made;
}

bool CollectCurrency(int cell) {
  const int id = PieceAt(cell);
  if (Node().Empty() || !IsCurrency(id) || !Catalogue().Has(id)) return false;
  const int value = Catalogue().GetInfo(id).price;
  // The cell empties first, so that the save that a currency writes already holds it.
  GameData::ChangeTreasureHuntChess(cell, kEmpty);
  // The chain picks the currency and the catalogue price the amount: 2202 is chain 22, so its
  // price is paid as energy.
  switch (id / 100) {
    case kCoinChain:
      GameData::ChangeCoin(value, {}, false, GameData::kGrantSource);
      break;
    case kGemChain:
      GameData::ChangeGem(value, {}, false, {}, GameData::kGrantSource);
      break;
    case kBottleChain:
    case kEnergyChain:
      GameData::ChangeEnergy(value, {}, false, GameData::kGrantSource);
      break;
    default:
      break;
  }
  return true;
}

std::optional<Card> CollectCard(int cell) {
  if (Node().Empty() || PieceAt(cell) != kCardChest) return std::nullopt;
  const std::optional<std::array<int, 3>> card = ChessBoard::DrawAlbumCard();
  if (!card) return std::nullopt;
  GameData::ChangeTreasureHuntChess(cell, kEmpty);
  const auto [season, group, index] = *card;
  GameData::CollectCard(season, group, index);
  return Card{season, group, index};
}

int UnclaimedPassRewards() {
  const Json pass = Node()["pass"];
  int count = 0;
  for (int rank = 0; rank < Ranks(); ++rank) {
    for (int line = 0; line < 2; ++line) count += CanClaim(pass, rank, line) ? 1 : 0;
  }
  return count;
}

bool ClaimPassReward(int rank, int line) {
  const Json pass = Node()["pass"];
  if (!pass.IsObject() || !CanClaim(pass, rank, line)) return false;
  // The claim is marked before the grant, so a save made while granting already holds it.
  GameData::ReceiveTreasureHuntPassReward(rank, line);
  GameData::AddReward(Json::Array({PassReward(rank, line).Clone()}), GameData::kClaimedBanner, GameData::kGrantSource);
  return true;
}

bool& PassUpgrade() { return engine::RunState<PassFlag>().upgrade; }

}  // namespace TreasureHunt

namespace GameData {

void ChangeTreasureHuntChess(int slotId, int chessId) {
  const Json slots = TreasureHunt::Node()["slot"];
  if (!slots.IsArray() || slotId < 0 || slotId >= slots.Size()) return;
  slots.Set(slotId, Json::Array({chessId, 0}));
  SavePlayer();
}

void ProduceTreasureHuntChess(int slotId, int value) {
  const Json slots = TreasureHunt::Node()["slot"];
  if (!slots.IsArray() || slotId < 0 || slotId >= slots.Size()) return;
  // The record is changed in place, which keeps the piece id beside the new count.
  slots[slotId].Set(1, slots[slotId][1].Int() + value);
  SavePlayer();
}

void ExChangeTreasureHuntChess(int sourceId, int targetId, int newId) {
  const Json slots = TreasureHunt::Node()["slot"];
  const int size = slots.IsArray() ? slots.Size() : 0;
  // All three cells are checked before the first write, so a bad index leaves the board untouched.
  for (const int cell : {sourceId, targetId, newId}) {
    if (cell < 0 || cell >= size) return;
  }
  // The copies are taken before any write, or a later write would read a cell already replaced.
  // With 5 in the source, 2003 in the target and -1 in the free cell, the result is -1, 5 and 2003
  // in that order.
  const Json source = slots[sourceId].Clone();
  const Json target = slots[targetId].Clone();
  const Json free = slots[newId].Clone();
  slots.Set(sourceId, free);
  slots.Set(newId, target);
  slots.Set(targetId, source);
  SavePlayer();
}

void ExChangeTreasureHuntChess(int sourceId, int targetId) {
  const Json slots = TreasureHunt::Node()["slot"];
  const int size = slots.IsArray() ? slots.Size() : 0;
  if (sourceId < 0 || sourceId >= size || targetId < 0 || targetId >= size) return;
  const Json source = slots[sourceId].Clone();
  slots.Set(sourceId, slots[targetId].Clone());
  slots.Set(targetId, source);
  SavePlayer();
}

void UnlockTreasureHuntChess(int level) {
  const Json node = TreasureHunt::Node();
  // Only a level above the highest so far goes on, so a second 4 pays nothing. The default of -1
  // lets level 0 count as an arrival.
  if (node.Empty() || node["milestone"].Int(-1) >= level) return;
  // The new level is stored before the grant, so a repeated call for the same level stops at the
  // test above.
  node.Set("milestone", level);
  const Json milestones = GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Milestone"];
  for (int i = 0; i < 3; ++i) {
    if (level == TreasureHunt::kMilestoneLevels[i] && milestones[i].IsArray()) {
      AddReward(milestones[i].Clone(), kClaimedBanner, kGrantSource);
    }
  }
  SavePlayer();
  TreasureHuntPage::TreasureHuntUpgrade();
}

void GetTreasureHuntCurrency(int value) {
  const Json node = TreasureHunt::Node();
  if (node.Empty()) return;
  // The piece's level joins the end of the queue, the end CollectReward takes from. The same
  // number plus one becomes pass points: a level 2 piece is worth 3.
  node["reward"].Push(value);
  GetTreasureHuntPoint(value + 1);
}

void GetTreasureHuntPoint(int value) {
  const Json pass = TreasureHunt::Node()["pass"];
  if (!pass.IsObject()) return;
  const Json ranks = GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"];
  int point = pass["point"].Int() + value;
  int step = pass["step"].Int();
  // Points are kept per rank and the rest carries over. If a rank asks for 5, then 4 points plus 3
  // climb it and leave 2. One gain can climb several ranks; after the last one, points only add
  // up.
  while (step < TreasureHunt::Ranks() && point >= ranks[step]["point"].Int()) {
    point -= ranks[step]["point"].Int();
    step += 1;
    TreasureHunt::PassUpgrade() = true;
  }
  pass.Set("point", point);
  pass.Set("step", step);
  SavePlayer();
  UIManager::CheckTreasureHuntRedPoint();
  TimerManager::Delay(TreasureHunt::kWidgetDelay, [] { ChessBoard::RefreshTreasureHuntProgress(); });
}

void ReceiveTreasureHuntPassReward(int index, int pos) {
  const Json receive = TreasureHunt::Node()["pass"]["receive"];
  if (!receive.IsArray() || index < 0 || index >= 32 || pos < 0 || pos > 1) return;
  // Setting a bit twice changes nothing. Claiming rank 3 on a mask of 5 adds 8 and gives 13.
  const uint32_t mask = static_cast<uint32_t>(receive[pos].Long()) | (1u << index);
  // Kept as a signed 32-bit number, so that the last rank's bit reads back as it was written.
  receive.Set(pos, static_cast<int64_t>(static_cast<int32_t>(mask)));
  SavePlayer();
}

}  // namespace GameData
