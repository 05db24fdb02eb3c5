// The chest ladder's play: keys and chests, the cat that hides in one chest of a row, the round's pot and its
// redemption, and the pass that every opened chest climbs. Each rule tests first, then changes the node and saves
// it; the pages only show what it did.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/json/json.h"

namespace ChestLadder {

inline constexpr int kChests = 4;
inline constexpr int kPointsPerKey = 50;
inline constexpr int kRewardsPerRow = 3;
inline constexpr int kNoCat = -1;

// ---- The node and the tables ----

/// The player's "ChestActivity" node.
Json Node();
/// The ladder is open: its node is there and its pass has not been settled.
bool Running();
int Keys();
/// The rows of a round, and the rows of the pass.
int Rows();
int PassRows();
/// The three rewards that the chests of a row hold.
Json RowRewards(int level);
/// A pass row's reward: line 0 free, line 1 bought.
Json PassReward(int row, int line);
/// The key shop sells, and opens by itself, only where sales are on and the remote switch allows it.
bool ShopAllowed();
/// Every fifth row is golden.
bool GoldenRow(int level);
/// Where the ladder's grants fly from on the board.
Vec2 BoardPosition();
/// A chest clip of the row's colour: "idle1" becomes "idle1_jin" on a golden row, "idle1_yin" elsewhere.
std::string ChestClip(std::string_view clip, int level);

// ---- Opening a chest ----

/// What a tap on a chest did.
struct Opening {
  int index = 0;
  int level = 0;  ///< The row of the chest.
  bool cat = false;
  int catBefore = kNoCat;  ///< The chest that the cat of this row opened, when the pot was redeemed after it.
  int won = -1;            ///< Which of the row's three rewards the chest held.
  Json reward;             ///< {id, count}
  int potSlot = -1;        ///< The pot's entry that the reward went to.
  bool roundEnd = false;   ///< The round's last chest: the pot was paid.
  Json paid;               ///< What the round's end paid.
};

/// Whether the cat comes out of the next chest for a roll from 0 to 99. The first round teaches it: never in its
/// second row, always in its third unless the pot was just redeemed.
bool DrawCat(const Json& chest, int roll);
/// Spends a key on a chest of the current row; nothing when keys are short, the ladder is closed or the cat opened
/// that chest already.
std::optional<Opening> OpenChest(int index);

inline constexpr int kRevealCat = -1;
inline constexpr int kRevealNone = -2;
/// What every chest of the row shows once one has paid: a reward index, the cat, or none for the tapped chest and
/// the chest that the cat opened before. The two rewards not won and the cat lie in the others.
std::vector<int> Reveal(const Opening& opening);

// ---- The pot ----

/// The gems that the pot is worth to redeem: gems at par, energy at a fifth, a few pieces by their worth, the sum
/// at 40 % within 10 to 200.
double RedemptionPrice(const Json& pot);
/// The first round's cat is redeemed for nothing.
bool FreeRedemption(const Json& chest);
/// The gems that this redemption costs.
int PriceToRedeem(const Json& chest);
/// Pays for the pot after the cat; false when gems are short or there is nothing to redeem.
bool Redeem();
/// Takes the pot home and starts a new round; false with an empty pot.
bool CashOut();
/// A new round: the first row, no cat and an empty pot. Giving up after the cat loses the pot this way.
void ResetLevel();

// ---- The pass ----

/// Pass points: every row passed sets the page's row-advance flag.
void AddPassPoints(int points);
/// Set when the pass climbed a row; the page plays the advance once and clears it.
bool& PassUpgrade();
/// Rewards of rows reached, free and (once bought) paid, that wait to be claimed.
bool CanClaimPassReward(int row, int line);
/// Claims one: marks it and grants it with its banner. False when it cannot be claimed.
bool ClaimPassReward(int row, int line);

}  // namespace ChestLadder

namespace GameData {

/// Marks the pass reward of `index` on line `pos` claimed.
void ReceiveChestActivityPassReward(int index, int pos);

}  // namespace GameData
