// What the merge board tells the features that listen: each hook is raised once, where its rule has run, and the
// features subscribe from their own folders (core/features/hook.h), so that the board names none of them.
//
// Ranks of the paid production's drop rolls, which run in this fixed order: the treasure dig 10, fishing 20, the
// bake 30, the key-and-treasure event 40, the week event 50; later listeners (orders, tips) from 100.
#pragma once

#include "core/features/hook.h"
#include "engine/base/geometry.h"

class Slot;

namespace BoardHooks {

// The order in which features hear a hook.
inline constexpr int kRankDig = 10;
inline constexpr int kRankFishing = 20;
inline constexpr int kRankBake = 30;
inline constexpr int kRankKeyTreasure = 40;
inline constexpr int kRankWeekEvent = 50;
inline constexpr int kRankRace = 60;
inline constexpr int kRankLater = 100;

/// A production that cost energy (not a free box's, nor one inside the stopwatch's free period).
struct PaidProduction {
  Slot& source;          ///< The producer.
  int costMultiple = 0;  ///< The producer's energy boost: the cost was 2 to this power.
  int product = 0;       ///< The piece made.
};

/// A merge whose result is a product piece (not a producer, chest or tool).
struct ProductMerge {
  Slot& result;
  int id = 0;
};

/// Every upgrade of a piece by a merge, whatever its kind.
struct Upgrade {
  Slot* result = nullptr;  ///< Null for a merge off the board (storage).
  int id = 0;              ///< The new piece.
};

/// An order served, the houseboat's too.
struct OrderServed {
  int slot = 0;     ///< The order's slot (6 is the community's).
  int price = 0;    ///< Coins paid.
  Vec2 rewardFrom;  ///< Where the order card's reward panel stands, for fly-ins.
};

/// The player picked up a currency piece that a feature owns (one of its chain). The feature that takes it sets
/// `taken`, and the board then uses the piece up; a piece that no feature takes stays where it is.
struct PieceCollected {
  Slot& slot;
  int id = 0;
  bool* taken = nullptr;
};

/// The player went from the board to the town.
struct LeftBoard {};

features::Hook<PaidProduction>& OnPaidProduction();
features::Hook<ProductMerge>& OnProductMerge();
features::Hook<Upgrade>& OnUpgrade();
features::Hook<OrderServed>& OnOrderServed();
features::Hook<PieceCollected>& OnPieceCollected();
features::Hook<LeftBoard>& OnLeftBoard();

}  // namespace BoardHooks
