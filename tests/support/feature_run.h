// What a test of a timed feature does over and over: a player on the main screen at a level and a date, the local
// backend's calendar holding the feature's window, the clock moved into a phase of it, and a look at what the save
// gained meanwhile, so that a settlement is seen to pay once.
//
//   test::Harness harness;
//   test::FeatureRun run(harness);
//   run.Calendar({{.code = "SomeEvent_0", .startT = start, .endT = end}});
//   run.EnterMain(10, start + test::kHour);
//   const test::SaveMark before = run.Mark();
//   run.ComeBackAt(end + test::kHour);
//   run.ComeBackAt(end + 2 * test::kHour);
//   EXPECT_EQ(run.Gained(before, RewardId::kEnergy), 25);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace test {

class Harness;

inline constexpr int64_t kHour = 3600;
inline constexpr int64_t kDay = 86400;

/// One entry of the calendar, its times in Unix seconds; without a notice time it is announced at its start.
struct CalendarWindow {
  int id = 1;
  std::string code;
  int64_t startT = 0;
  int64_t endT = 0;
  int64_t noticeT = 0;
};

/// The two stored documents at one moment.
struct SaveMark {
  Json player;
  Json board;
};

/// The stand-in's own calendar without the season pass: for tests of what a start shows, whose season notice would come
/// in between (the stand-in runs a season on every date from 2027-01-04).
void CalendarWithoutSeasonPass(Harness& harness);

/// The save stands three days into the first monthly decoration cycle, past its tutorial.
void InFirstDecorationCycle(Harness& harness);

class FeatureRun {
 public:
  explicit FeatureRun(Harness& harness) : harness(harness) {}

  /// The local backend answers with exactly these entries from now on, stopped or running; an empty list is an empty
  /// calendar.
  void Calendar(const std::vector<CalendarWindow>& windows);
  /// The local backend's own rolling calendar again.
  void RollingCalendar();

  /// While stopped: a new player's save at `level` with its last login at `at`, started at `at` and past the windows
  /// that the start queued. False when the main load did not end.
  bool EnterMain(int level, int64_t at);
  /// The player leaves and comes back at `at`: the run ends as a kill would, the clock moves, the game starts again
  /// and is taken past the windows that the start queued. False when the main load did not end.
  bool ComeBackAt(int64_t at);
  /// The running game plays on until `at`, as a player who leaves it open.
  void RunUntil(int64_t at);

  /// The stored documents now.
  SaveMark Mark() const;
  /// What the save gained of reward `id` since `from`: coins, gems and energy as their balances grew (energy that
  /// refilled with time counts too, so a test keeps energy full), any other id as pieces added to the board's reward
  /// queue.
  int64_t Gained(const SaveMark& from, int id) const;

 private:
  Harness& harness;
};

}  // namespace test
