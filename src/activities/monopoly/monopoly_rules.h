// The dice board's rules on the player's "Monopoly" node: dice and points, the walk round the ring, the landing
// rewards, the album of nine photo pieces, the exchange of seven stages and its decorations. Each rule tests first,
// then writes the node and saves; the page only plays out afterwards what a rule has already stored.
#pragma once

#include <optional>

#include "engine/json/json.h"

namespace DiceBoard {

/// The table's ids that mean something on a cell: a photo piece; reward ids lie outside [-kPlainIds, kPlainIds].
inline constexpr int kPuzzleId = 1;
inline constexpr int kPlainIds = 99;
inline constexpr int kPieces = 9;
inline constexpr int kStages = 7;
inline constexpr int kStageEntries = 3;
/// Points left at the end pay one energy for each this many.
inline constexpr int kPointsPerEnergy = 200;

/// The player's node (a null handle for a save without one).
Json Node();
/// An edition runs: "step" is a cell of the ring.
bool Running();
bool IsRewardCell(int id);

// ---- The roll ----

struct Roll {
  int roll = 0;
  int from = 0;    ///< The cell left.
  int cell = 0;    ///< The landing cell, already saved as "step".
  int id = 0;      ///< The landing cell's table id.
  int piece = -1;  ///< The photo piece drawn on a puzzle cell, else -1.
};
/// Spends a die, walks `roll` cells on a ring of `cells`, pays the landing and, on a puzzle cell, draws a piece
/// (`piece`, or at random when not given) and pays it. Nothing happens without a die or outside an edition.
std::optional<Roll> Play(int roll, int cells, std::optional<int> piece = {});
/// One landing reward, straight into the save: coins, gems, energy, points or dice; any other id pays nothing.
void PayLanding(int id, int count);

// ---- The album and the exchange ----

bool AlbumComplete();
/// The one-time bonus of a full album, with the received window. False when not full or already claimed.
bool ClaimAlbum();
bool Taken(int entry);
/// Stage 0 is open; a later one once every entry of the stage before is taken.
bool StageOpen(int stage);

}  // namespace DiceBoard

namespace GameData {

/// Moves "step" by `roll` on a ring of `maxStep` cells; passing beyond the start cell gives a die, landing on it
/// does not.
void ChangeMonopolyStep(int roll, int maxStep);
/// Marks a photo piece collected, and new when it was not held.
void CollectMonopolyPuzzle(int piece);
/// Redeems exchange entry `index` (stage x 3 + column): its reward with the received window, or its decoration and
/// story. False, and nothing changed, for an entry taken already, of a closed stage or above the points held.
bool GetMonopolyReward(int index);

}  // namespace GameData
