// What the merge board tells the features that listen: each hook is raised once, where its rule has run, and the
// features subscribe from their own folders (core/features/hook.h), so that the board names none of them.
//
// Ranks of the paid production's drop rolls, which run in a fixed order: the board events' own from 10 to 49 (each
// keeps its number beside its hook, so that its place never moves), the week event 50, the board events that hear a
// merge after the week event from 60; later listeners (orders, tips) from 100. A served order pays its listeners in
// the order of the `kRankServed` ranks.
#pragma once

#include "core/features/hook.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class Slot;

namespace BoardHooks {

// The order in which features hear a hook.
inline constexpr int kRankWeekEvent = 50;
inline constexpr int kRankLater = 100;

// The listeners of a served order, in the order in which it pays them.
inline constexpr int kRankServedLadder = 100;
inline constexpr int kRankServedCardBag = 110;
inline constexpr int kRankServedCommunityTip = 120;
inline constexpr int kRankServedEventPoints = 130;
inline constexpr int kRankServedDice = 140;
inline constexpr int kRankServedSeasonTask = 150;
inline constexpr int kRankServedPiggyBank = 160;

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

/// An order served, the story's and a feature's own card's too. Raised once the board has paid the coins and taken
/// the goods.
struct OrderServed {
  /// `kOwnCard`: a feature's own card in a fixed place of the bar (order_bar_slots.h).
  enum class Kind { kNormal, kCard, kCommunity, kStory, kOwnCard };
  Kind kind = Kind::kNormal;
  int price = 0;  ///< Coins paid.
  /// Where the serve button stands: the coins that feed the piggy bank fly from it.
  engine::Node serveFrom;

  // An order of the bar (normal, card or community) only:
  Vec2 rewardFrom;       ///< Where the card's reward panel stands: the community's gift flies from it.
  Vec2 pointsFrom;       ///< Where the card's ladder badge stands: the ladder's points fly from it.
  int giftId = 0;        ///< The community order's gift.
  int cardRare = -1;     ///< The card pack that the card holds, -1 for none.
  engine::Node cardBag;  ///< The card's pack badge, that the pack flies from.

  /// An order of the bar, which feeds the events that count served orders; the story's and a feature card's do not.
  bool OfTheBar() const { return kind != Kind::kStory && kind != Kind::kOwnCard; }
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

/// The player came from the town to the board, behind the curtain or at once, before the board's own tutorials.
struct EnteredBoard {};

/// The board's own one-second tick, while the board shows (behind the area switch's curtain too).
struct BoardTick {};

features::Hook<PaidProduction>& OnPaidProduction();
features::Hook<ProductMerge>& OnProductMerge();
features::Hook<Upgrade>& OnUpgrade();
features::Hook<OrderServed>& OnOrderServed();
features::Hook<PieceCollected>& OnPieceCollected();
features::Hook<LeftBoard>& OnLeftBoard();
features::Hook<EnteredBoard>& OnEnteredBoard();
features::Hook<BoardTick>& OnBoardTick();

}  // namespace BoardHooks
