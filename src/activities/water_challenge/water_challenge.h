// The water challenge: on Tuesdays and Wednesdays from 10:00 to midnight a match of fifty, then six special orders in a
// row, each within its own hour. Every served order leaves six fewer in the race; the sixth wins two card packs, and a
// missed deadline sends the player back to the start for another go while the day lasts. Its state is the player's
// "volcano" node; the board's tick drives its schedule.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/json.h"

namespace WaterChallenge {

inline constexpr int kRounds = 6;
inline constexpr int kParticipants = 50;
/// Who leaves the race with every served order.
inline constexpr int kLeavePerRound = 6;
inline constexpr int kPrizePack = 7203;
inline constexpr int kPrizeCount = 2;

/// "step": none, or the last one ended; open and not started; won.
inline constexpr int kNoChallenge = -2;
inline constexpr int kNotStarted = -1;
inline constexpr int kWon = kRounds;

/// The player's "volcano" node.
Json Node();
/// From the houseboat race's unlock level.
bool Unlocked();
/// Inside the day's window [startT, endT).
bool DayOpen(int64_t now);
/// A round is being served (step 0 to 5).
bool RoundRuns();
/// A round runs and its deadline has come.
bool RoundTimedOut(int64_t now);
/// A round's deadline from `now`: an hour, cut short at the next midnight.
int64_t RoundDeadline(int64_t now);
/// One piece drawn from the round's row of the order table, by the player's level band; empty when the row is missing.
std::vector<int> DrawGoods(int step);
/// The prize as a reward list.
Json Prize();

// ---- Writes ----

/// The board's one-second tick: the timeout of a round, the end of the day, the opening of the next.
void Tick(int64_t now);
/// The match has filled: round 0 begins. Only while the day is open and the challenge waits for its start.
bool StartMatch(int64_t now);
/// A missed deadline: back to the start. Only while the day is open and a round runs; the widget returns to its
/// start button.
bool Fail(int64_t now);

}  // namespace WaterChallenge

namespace ChessBoard {

/// The board's timeout latch: set when a round has timed out, so that only that tick queues the window.
bool& finish();
/// Ends the day's challenge with the ended notice; the widget and the button go.
void ShowVolcanoEnd();
/// Opens the day's challenge on a Tuesday or a Wednesday from 10:00.
void CheckVolcanoActive();

}  // namespace ChessBoard

namespace GameData {

/// After a served order: the next round's order, or the prize after the sixth.
void UpdateWaterChallengeOrder();

}  // namespace GameData
