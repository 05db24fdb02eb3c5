// The close of a season of the older card album: whatever the album still holds, and every card box left unopened,
// becomes currencies, and the end window says how much.
#pragma once

#include "engine/json/json.h"

namespace CardAlbum {

/// What the close pays, in the end window's order.
struct Payout {
  int gems = 0;
  int unclaimedEnergy = 0;  ///< First-copy rewards and group rewards never taken.
  int choosers = 0;         ///< Chooser boxes, two for each full group not yet paid.
  int coins = 0;            ///< The card boxes left.
  int spareEnergy = 0;      ///< Copies beyond the first.
};

/// The card boxes counted by level, 6100 to 6103.
inline constexpr int kBoxLevels = 4;
inline constexpr int kFirstBox = 6100;
inline constexpr int kLastBoxOfChain = 6199;

/// Reads the album and the boxes into the payout; changes nothing.
Payout Tally(const Json& collect, const int (&boxes)[kBoxLevels]);
/// The reward list of a payout: energy, coins, gems, chooser boxes, each only when there is some.
Json PayoutRewards(const Payout& payout);

}  // namespace CardAlbum

namespace GameData {

/// Settles the album's season: "Card"."code" becomes "none", the card boxes leave the board, the storages and the
/// reward queue, the card order goes, the payout is granted without a banner and the end window is queued.
void ReceiveAllCardReward();

}  // namespace GameData
