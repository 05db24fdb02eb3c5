// The treasure hunt's small board of 5 x 5 cells, as rules over the week node: the queue of found pieces and its
// bubble, merges up to the hunt producer with their bonus pieces, the producer's coins, gems and energy, the
// milestones of the hunt levels reached, and the pass that the found pieces climb. The window draws what these rules
// decide and forwards taps and drags; every rule first tests that the node is still the treasure hunt's.
#pragma once

#include <optional>

#include "engine/json/json.h"

namespace TreasureHunt {

inline constexpr int kRows = 5;
inline constexpr int kColumns = 5;
inline constexpr int kCells = kRows * kColumns;
inline constexpr int kEmpty = -1;
/// Hunt pieces are ids 0 to 8, their level; 8 is the producer, made by two 7s.
inline constexpr int kProducer = 8;
inline constexpr int kHuntLevels = 9;
/// A producer gives this many pieces and is gone.
inline constexpr int kProducerUses = 10;
/// The hunt levels whose first arrival pays "Milestone"[0], [1] and [2].
inline constexpr int kMilestoneLevels[] = {4, 6, 8};
/// Each hunt piece left on the board at the end counts this much energy.
inline constexpr int kEnergyPerHuntPiece = 2;

/// The running treasure hunt's node; a null node otherwise.
Json Node();
/// The pass's ranks in the table.
int Ranks();

// ---- Pieces ----

/// Ids from -99 to 99 are hunt pieces; from 100 up, catalogue pieces (chain x 100 + level).
bool IsHuntPiece(int id);
/// At the top of its chain: the producer, or a piece whose level reaches the last of its catalogue chain. A hunt
/// piece's chain is catalogue chain 0, whose length then decides, as the game has always done.
bool IsMaxId(int id);
/// A catalogue piece of a currency chain, which a second tap collects.
bool IsCurrency(int id);

// ---- The cells ----

/// The piece in a cell; -1 when empty or outside.
int PieceAt(int cell);
/// The first free cell on a square spiral around `centre` (1 up, 1 right, 2 down, 2 left, 3 up, ...), never the
/// centre itself; the first free cell in order for no centre (-1). -1 when none is free.
int GetNearSlot(const Json& slots, int centre);
/// The first free cell in order, or -1.
int GetEmptySlot();

// ---- Rolls ----

/// The bonus piece of a merge that made hunt level `level`, for a roll from 0 to 99; 0 for none.
int MergeBonus(int level, int roll);
/// What a producer makes, for a roll from 0 to 99.
int ProducedPiece(int roll);

// ---- Moves ----

struct Placed {
  int cell = -1;
  int id = kEmpty;
};

/// The bubble: the newest found piece goes to the first free cell. None when the queue is empty or the board full.
std::optional<Placed> CollectReward();

struct DragResult {
  enum class Kind { kBack, kMerged, kMovedAside, kSwapped };
  Kind kind = Kind::kBack;
  /// Where the dragged piece rests now.
  int rests = -1;
  /// A merged hunt piece's bonus, or the cell that took the target's piece aside.
  Placed bonus;
  int aside = -1;
};
/// A drag from `source` onto `target`: equal pieces below their top merge; otherwise the target's piece moves to
/// the free cell nearest the target, or the two swap.
DragResult Drag(int source, int target);

struct Produced {
  Placed piece;
  bool spent = false;  ///< The producer gave its last piece and is gone.
};
/// A second tap on a producer; none when the board is full, which counts no use.
std::optional<Produced> Produce(int cell);

/// A second tap on a currency piece: the currency is paid and the cell emptied. False when nothing is there.
bool CollectCurrency(int cell);

/// The album's card chest. Nothing puts one on this board today; a second tap would open it as on the main board.
inline constexpr int kCardChest = 6103;
struct Card {
  int season = 0;
  int group = 0;
  int index = 0;
};
/// A second tap on a card chest: the album draws a card and keeps it, and the cell empties; none when the album has
/// no card to give, and the chest stays.
std::optional<Card> CollectCard(int cell);

// ---- The pass ----

/// The unclaimed pass rewards of the ranks reached: the free line, and the paid one once bought.
int UnclaimedPassRewards();
/// Claims one pass reward: recorded first, then granted. False when it is not due.
bool ClaimPassReward(int rank, int line);
/// Set when points passed a rank; the pass page clears it as it shows the climb.
bool& PassUpgrade();

}  // namespace TreasureHunt

namespace GameData {

/// A cell takes a piece, with its uses restarted; saves.
void ChangeTreasureHuntChess(int slotId, int chessId);
/// A producer's uses grow; saves.
void ProduceTreasureHuntChess(int slotId, int value);
/// Three records move at once: the source takes the free cell's, the free cell the target's, the target the
/// source's; saves.
void ExChangeTreasureHuntChess(int sourceId, int targetId, int newId);
/// Two records swap; saves.
void ExChangeTreasureHuntChess(int sourceId, int targetId);
/// A hunt level reached: the first arrival at 4, 6 and 8 pays its milestone; saves and plays the window's climb.
void UnlockTreasureHuntChess(int level);
/// Points of the pass; climbs every rank that they pass. Saves.
void GetTreasureHuntPoint(int value);
/// Marks a pass reward claimed; grants nothing. Saves.
void ReceiveTreasureHuntPassReward(int index, int pos);

}  // namespace GameData
