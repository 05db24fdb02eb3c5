// The houseboat race, as the main screen, the board and its orders reach it: a one-hour weekend race of five boats,
// started by the first board entry of a run on a Saturday or a Sunday between 10:00 and 23:00. The player's boat moves
// by serving the race's order; of the four rivals one moves on a timer and three as the player spends energy. Once the
// hour is over the race is settled once, and the boat with the most points (the player's on a tie) wins the prize.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/json/mapping.h"

class HouseboatCard;

/// The race's save, under "HouseBoatData" in the player document.
struct HouseBoatData {
  static constexpr const char* kClassName = "HouseBoatData";

  /// The race's start and end; both 0 for a period without a race.
  int64_t startT = 0;
  int64_t endT = 0;
  /// Per rival, the energy spent towards its next step.
  std::vector<int> useEnergyList;
  /// The player's lane, 0 to 4.
  int track = 0;
  /// The race has been settled, won or lost.
  bool isGain = false;
  /// Points by lane.
  std::vector<int> grades;
  /// The current goods list of the race's order.
  int orderIndex = 0;
  /// The last time the timed rival moved.
  int64_t aiAddTime = 0;

  void Members(engine::JsonMembers& map) {
    map("startT", startT)("endT", endT)("useEnergyList", useEnergyList)("track", track)("isGain", isGain)(
        "grades", grades)("orderIndex", orderIndex)("aiAddTime", aiAddTime);
  }
  void SaveData() const;
};

namespace HouseBoatController {

/// The player level from which races run.
inline constexpr int kUnlockLevel = 12;
inline constexpr int kLanes = 5;
inline constexpr int kRivals = 4;
/// Seconds per step of the timed rival, and its rival number.
inline constexpr int64_t kAiAddTimer = 540;
inline constexpr int kTimedRival = 2;
inline constexpr int kDurationHours = 1;
inline constexpr int kStartDurationHours = 13;
inline constexpr int kSettleHours = 23;

/// The winner's prize: a card pack and two board pieces.
Json Reward();

/// Once per run, from the race's level: its save and, while it runs, its goods and listeners. Called on entering
/// the board.
void Init();

/// After every calendar: loads the race's save and pays out a race that has finished.
void FirstCheckSettle();

// ---- The race ----

/// From the race's level, while a race runs and has not been settled.
bool CheckActivityOpen();
/// The record now; none before the race has a save.
const std::optional<HouseBoatData>& GetSaveData();
/// A new period: a race when now lies in a weekend window, else a record without one. Saved.
void ResetGameTime();
/// An old record met again: a finished race within 23 hours of its start is settled, a later one replaced.
void InitTimeState(int64_t now);
/// The clock's second while subscribed: the timed rival, or the settlement once the hour is over.
void CheckTimeUpdate(int64_t now);
/// One energy spending (a value of zero or below) while the race runs: each energy rival may move a step.
void CheckEnergyUse(int value);
/// The timed rival moves a step for every whole 540 s since its last move, though never past the race's end.
void TimeAddAIGrade(int64_t now);
/// Lanes other than `lane` (the player's with `self`) that have strictly more points.
int CheckRank(int lane, bool self);
/// Every lane's place between the fewest and the most points, 0 to 1; `maxTrack` becomes the leading lane (the
/// player's on a tie, the lowest among rivals), left as given when every lane has 0.
std::vector<float> GetTrackRate(int& maxTrack);
/// Pays the race once, and shows the result.
void SettleGrade();

// ---- The race's order card ----

/// The card when a race runs and has not been paid out, after setting the goods; null otherwise.
HouseboatCard* InitOrder(HouseboatCard* card);
/// The goods of the race's current order.
const std::vector<int>& OrderList();
/// Draws the next goods list and saves the race.
void UpdateOrder();
/// Moves the player's boat on by grades and saves the race.
void AddGrade(int grade);
/// While a race runs, whether its order asks for that piece.
bool CheckChessExistOrderList(int id);
/// The race's end; none before the race has a save.
std::optional<int64_t> RaceEnd();

}  // namespace HouseBoatController
