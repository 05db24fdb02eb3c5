// The race's rules of one gate on their own: who moves, by how much, who wins, and what the lanes are called.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "events/race/race_lanes.h"
#include "events/race/race_track.h"

namespace race {
namespace {

// Feeds hand-made lanes, rates and replies to the race's rules without starting a game. AddGrade
// works in place: it changes the Lanes and the head start list it is given and returns whether the
// player's lane moved, so each case hands it fresh copies. Tests that depend on chance seed the
// random source first, which makes every run draw the same numbers. LaneNames and TrackPoint are
// judged by their results alone.
struct Point {
  const char* name;
  std::vector<int> before;
  int track;
  int winBefore;
  std::vector<int> headStarts;
  std::vector<float> rate;
  std::vector<int> after;
  int winAfter;
  bool moved;
};

// In the second case the player's lane 0 goes to 1 while the others are dealt 5, so lanes 1 to 4
// all stand on the target and the lowest, 1, wins. In the third, 9 is cut to 5 and lane 0 wins, as
// the player in lane 4 has only 1.
TEST(RaceLanes, APlayersPointMovesTheLanesAndTheFirstToArriveWins) {
  // Target 5 in every case; the head starts are all equal where their order would matter.
  const Point cases[] = {
      {"first point: the others get their head starts",
       {0, 0, 0, 0, 0},
       2,
       -1,
       {1, 1, 1, 1},
       {0, 0},
       {1, 1, 1, 1, 1},
       -1,
       true},
      {"a head start at the target wins at once",
       {0, 0, 0, 0, 0},
       0,
       -1,
       {5, 5, 5, 5},
       {0, 0},
       {1, 5, 5, 5, 5},
       1,
       true},
      {"a head start past the target stops at it",
       {0, 0, 0, 0, 0},
       4,
       -1,
       {9, 9, 9, 9},
       {0, 0},
       {5, 5, 5, 5, 1},
       0,
       true},
      {"equal rates: nobody else moves", {2, 3, 1, 1, 1}, 1, -1, {}, {0.5f, 0.5f}, {2, 4, 1, 1, 1}, -1, true},
      {"the player arrives first", {2, 4, 1, 1, 1}, 1, -1, {}, {0.5f, 0.5f}, {2, 5, 1, 1, 1}, 1, true},
      {"an earlier winner keeps the gate", {5, 4, 1, 1, 1}, 1, 0, {}, {0.5f, 0.5f}, {5, 5, 1, 1, 1}, 0, true},
      {"an arrived player moves nothing", {2, 5, 1, 1, 1}, 1, 1, {}, {0, 1}, {2, 5, 1, 1, 1}, 1, false},
      {"a lane out of range moves nothing", {0, 0, 0, 0, 0}, 7, -1, {1, 1, 1, 1}, {0, 1}, {0, 0, 0, 0, 0}, -1, false},
  };
  for (const Point& c : cases) {
    SCOPED_TRACE(c.name);
    Lanes lanes{.track = c.track, .winTrack = c.winBefore, .grades = c.before};
    // The cases are const and AddGrade shuffles the list it gets, so it needs a copy of its own.
    std::vector<int> headStarts = c.headStarts;
    EXPECT_EQ(AddGrade(lanes, 5, headStarts, c.rate, 1), c.moved);
    EXPECT_EQ(lanes.grades, c.after);
    EXPECT_EQ(lanes.winTrack, c.winAfter);
  }
}

TEST(RaceLanes, HeadStartsAreDealtOnceEachInARandomOrderFromTheLowestLane) {
  engine::SeedRandom(7);
  std::vector<std::vector<int>> seen;
  for (int round = 0; round < 40; ++round) {
    Lanes lanes{.track = 0};
    std::vector<int> headStarts = {0, 1, 2, 3};
    // The target of 20 lies far above the largest head start, so none is cut and the dealt values
    // can be compared as they are.
    AddGrade(lanes, 20, headStarts, {0, 0}, 1);
    std::vector<int> dealt(lanes.grades.begin() + 1, lanes.grades.end());
    EXPECT_EQ(dealt, headStarts) << "lane 1 takes the first of the shuffled list";
    std::vector<int> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    // Matching the shuffled list is not enough, as a shuffle that lost or doubled a value would
    // match too; sorting shows that each was dealt once.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
    if (std::find(seen.begin(), seen.end(), dealt) == seen.end()) seen.push_back(dealt);
  }
  // Four different values have 24 orders, so more than five among 40 rounds is a modest demand.
  EXPECT_GT(seen.size(), 5u) << "the order changes from gate to gate";
}

TEST(RaceLanes, TheOthersScoreWhenTheDrawFallsStrictlyBetweenTheRates) {
  engine::SeedRandom(11);
  struct Rate {
    std::vector<float> rate;
    double low;
    double high;
  };
  // Rates 0.2 and 0.7 leave a gap of 0.5, so about half of the rounds score. Between 0 and 1
  // nearly all do, with room for a draw of exactly 0. Equal or reversed rates leave no gap, and
  // the share must be exactly 0.
  const Rate rates[] = {{{0.2f, 0.7f}, 0.45, 0.55}, {{0, 1}, 0.99, 1.0}, {{0.4f, 0.4f}, 0, 0}, {{0.9f, 0.1f}, 0, 0}};
  for (const Rate& r : rates) {
    SCOPED_TRACE(r.rate[0]);
    int scored = 0;
    const int rounds = 4000;
    for (int i = 0; i < rounds; ++i) {
      // The player already has a point, so this is not the first one and no head starts are due.
      // Lane 1 starts at 0 and ends a round at 0 or 1, which makes the sum a count of scoring
      // rounds.
      Lanes lanes{.track = 0, .grades = {1, 0, 0, 0, 0}};
      std::vector<int> none;
      AddGrade(lanes, 100, none, r.rate, 1);
      scored += lanes.grades[1];
    }
    const double share = static_cast<double>(scored) / rounds;
    EXPECT_GE(share, r.low);
    EXPECT_LE(share, r.high);
  }
}

TEST(RaceLanes, LaneNamesAreTheFirstFourTextsOfAReplyFilledWithPlaceholders) {
  struct Reply {
    const char* name;
    Json nicknames;
    int track;
    std::vector<std::string> names;
  };
  // A placeholder's number is its place among the four others, not its lane: with the player in
  // lane 3, lane 4 is still 玩家4. Entries that are not texts are skipped and use up no place, so 1,
  // "a", null, "b" gives a and b first and then 玩家3.
  const Reply replies[] = {
      {"none", Json(), 0, {"你", "玩家1", "玩家2", "玩家3", "玩家4"}},
      {"four", Json::Array({"a", "b", "c", "d"}), 2, {"a", "b", "你", "c", "d"}},
      {"two", Json::Array({"a", "b"}), 4, {"a", "b", "玩家3", "玩家4", "你"}},
      {"six", Json::Array({"a", "b", "c", "d", "e", "f"}), 1, {"a", "你", "b", "c", "d"}},
      {"not only texts", Json::Array({1, "a", Json(), "b"}), 0, {"你", "a", "b", "玩家3", "玩家4"}},
      {"no list", Json::Object({{"x", "y"}}), 3, {"玩家1", "玩家2", "玩家3", "你", "玩家4"}},
  };
  for (const Reply& r : replies) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(LaneNames(r.nicknames, r.track), r.names);
  }
}

TEST(RaceTrack, ALaneRunsFromItsSecondPointToItsThirdThroughASmoothCurve) {
  // The points mirror each other around (50, 150), so the curve must pass there at one half. The
  // outer two only shape it and are not reached.
  const Track track = {Vec2{0, -100}, Vec2{0, 0}, Vec2{100, 300}, Vec2{100, 400}};
  EXPECT_NEAR(TrackPoint(track, 0).x, 0, 1e-4);
  EXPECT_NEAR(TrackPoint(track, 1).x, 100, 1e-4);
  EXPECT_NEAR(TrackPoint(track, 1).y, 300, 1e-4);
  const Vec2 middle = TrackPoint(track, 0.5f);
  EXPECT_NEAR(middle.x, 50, 1e-3);
  EXPECT_NEAR(middle.y, 150, 1e-3);
  // A straight lane stays straight.
  const Track line = {Vec2{0, 0}, Vec2{0, 10}, Vec2{0, 20}, Vec2{0, 30}};
  // Evenly spaced points give even speed: 0.3 of the way from 10 to 20 is 13.
  EXPECT_NEAR(TrackPoint(line, 0.3f).y, 13, 1e-3);
}

}  // namespace
}  // namespace race
