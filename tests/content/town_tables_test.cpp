// The town's tables against what the map, the community and the decoration events read: every piece, slot, person
// and plot that they name exists, no spot stands on another, and every camera stays inside the rig's bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/motion/skeleton.h"
#include "town/map/map_camera.h"

namespace {

// Cross-checks the JSON tables and the packed pictures and animations by name, so that an edit to
// one table which breaks another fails here. Each test reads its tables afresh and keeps nothing
// for the next, so the tests may run in any order. Two ground rules join them: names built from a
// day, task, resident or level count from 1 while the arrays behind them count from 0, and
// positions hold x at index 0 and z at index 2. Overlap does the geometry, with FootprintOf and
// Inside turning table rows into outlines for it.
Json Read(const std::string& path) { return engine::ReadJsonAsset(path); }

std::set<std::string> People() {
  std::set<std::string> people;
  for (const Json& person : Read("config/story_characters.json").Items()) people.insert(person["id"].String());
  return people;
}

TEST(TownTables, EverySavedLookAndEveryChoiceOfEveryTaskIsDrawn) {
  const Json tasks = Read("tables/Task.json");
  const Json town = Read("tables/Town.json");
  const Json renovate = Read("tables/PlayerData.json")["Renovate"];
  // Stops the test on a mismatch, because the loop below uses one day number to index both lists.
  ASSERT_EQ(renovate.Size(), tasks.Size()) << "one list of spots a story day";
  std::set<std::string> spots;
  for (const Json& spot : town["spots"].Items()) spots.insert(spot["id"].String());
  // Day 3 reads renovate[2] but looks for pictures under Build/Day3.
  for (int d = 1; d <= renovate.Size(); ++d) {
    for (const Json& name : renovate[d - 1].Items()) {
      EXPECT_TRUE(engine::HasPicture("Build/Day" + std::to_string(d) + "/" + name.String())) << name.String();
    }
    // Every playable task has a spot with its look after; the last task of the last day is the story's end.
    const int playable = d == tasks.Size() ? tasks[d - 1].Size() - 1 : tasks[d - 1].Size();
    // If the last day lists five tasks, only 1 to 4 are checked here; on an earlier day all five
    // are.
    for (int t = 1; t <= playable; ++t) {
      const std::string id = std::to_string(d) + "_" + std::to_string(t);
      EXPECT_TRUE(spots.count(id)) << id << " has no spot";
      EXPECT_TRUE(engine::HasPicture("Build/Day" + std::to_string(d) + "/" + id + "_1")) << id;
    }
  }
  for (const Json& spot : town["spots"].Items()) {
    // A spot without a choice needs just the _1 look, which the loop over the tasks has checked.
    if (!spot["choice"].Bool()) continue;
    for (int v = 1; v <= 3; ++v) {
      const std::string id = spot["id"].String();
      // The day is the part of the id before the underscore: "12_3" needs Build/Day12/12_3_1,
      // 12_3_2 and 12_3_3.
      EXPECT_TRUE(engine::HasPicture("Build/Day" + id.substr(0, id.find('_')) + "/" + id + "_" + std::to_string(v)));
    }
  }
}

/// A footprint: the corners of a convex outline on the ground, as (x, z).
using Outline = std::vector<std::pair<float, float>>;

// Keeps the corners in the table's order, which must run around the outline because Overlap joins
// neighbours into sides. A corner has z at index 1, unlike the slots and cameras, which have it at
// index 2.
Outline FootprintOf(const Json& spot) {
  Outline outline;
  for (const Json& corner : spot["footprint"].Items()) outline.emplace_back(corner[0].Float(), corner[1].Float());
  return outline;
}

/// Whether two convex outlines share more than an edge: no side of either separates them.
bool Overlap(const Outline& a, const Outline& b) {
  for (const Outline* shape : {&a, &b}) {
    for (size_t i = 0; i < shape->size(); ++i) {
      const auto [x0, z0] = (*shape)[i];
      // The modulo joins the last corner back to the first, so the closing side is tried too.
      const auto [x1, z1] = (*shape)[(i + 1) % shape->size()];
      // The side turned by a right angle. It is not scaled to length one, so the spans below grow
      // with the side's length.
      const float nx = z0 - z1, nz = x1 - x0;
      const auto span = [&](const Outline& outline) {
        // Starts inside out, so that the first corner sets both ends.
        std::pair<float, float> range{INFINITY, -INFINITY};
        for (const auto& [x, z] : outline) {
          range.first = std::min(range.first, nx * x + nz * z);
          range.second = std::max(range.second, nx * x + nz * z);
        }
        return range;
      };
      const auto [minA, maxA] = span(a);
      const auto [minB, maxB] = span(b);
      // Meeting spans count as apart. For squares 0 to 10 and 10 to 20 in x, the side from (10, 0)
      // to (10, 10) has the normal (-10, 0) and gives -100 to 0 and -200 to -100, which only
      // touch. The small allowance keeps rounding from turning a shared edge into an overlap.
      if (maxA <= minB + 1e-3f || maxB <= minA + 1e-3f) return false;
    }
  }
  return true;
}

// Treats the point as a square of two by two around it, so a point less than one unit outside a
// straight side still counts as inside. Beside an edge at x = 10, 10.5 is inside and 11 only
// touches.
bool Inside(const Outline& outline, float x, float z) {
  return Overlap(outline, {{x - 1, z - 1}, {x + 1, z - 1}, {x + 1, z + 1}, {x - 1, z + 1}});
}

TEST(TownTables, TheOverlapCheckTellsTouchingFromOverlapping) {
  const Outline square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // A diamond around the square, whose four corners lie exactly on the diamond's sides: one shape
  // wholly within another must count as overlapping.
  const Outline turned{{5, -5}, {15, 5}, {5, 15}, {-5, 5}};
  EXPECT_TRUE(Overlap(square, {{9, 9}, {20, 9}, {20, 20}, {9, 20}}));
  EXPECT_FALSE(Overlap(square, {{10, 0}, {20, 0}, {20, 10}, {10, 10}})) << "sharing an edge";
  EXPECT_TRUE(Overlap(square, turned));
  // The diamond's first side already parts these two, with spans of -200 to 0 and 110 to 300.
  EXPECT_FALSE(Overlap({{20, 0}, {30, 10}, {20, 20}, {10, 10}}, {{0, 20}, {9, 20}, {9, 30}, {0, 30}}));
}

TEST(TownTables, NoSpotsFootprintOverlapsAnotherOrASlot) {
  const Json town = Read("tables/Town.json");
  const Json spots = town["spots"];
  for (int i = 0; i < spots.Size(); ++i) {
    const Outline mine = FootprintOf(spots[i]);
    ASSERT_EQ(mine.size(), 4u) << spots[i]["id"].String();
    // Overlap gives the same answer either way round, so each pair is tried once.
    for (int j = i + 1; j < spots.Size(); ++j) {
      EXPECT_FALSE(Overlap(mine, FootprintOf(spots[j])))
          << spots[i]["id"].String() << " and " << spots[j]["id"].String();
    }
    // The decoration slots, the specials and the residents' yards stand clear of every spot.
    for (const char* list : {"eventSlots", "weekActivitySlots", "diceSlots", "specials", "communityYards"}) {
      for (const Json& at : town[list].Items()) {
        // Slots are points without a footprint, so the margin in Inside is all the clearance that
        // this asks of them. They are not compared with one another.
        EXPECT_FALSE(Inside(mine, at[0].Float(), at[2].Float())) << list << " in " << spots[i]["id"].String();
      }
    }
  }
  EXPECT_EQ(town["eventSlots"].Size(), 13);
  EXPECT_EQ(town["weekActivitySlots"].Size(), 7);
  EXPECT_EQ(town["diceSlots"].Size(), 3);
  EXPECT_EQ(town["communityYards"].Size(), Read("tables/Community.json").Size());
}

// The bounds themselves are allowed. The value at index 1 is not checked.
bool InsideTheRig(const Json& at) {
  return at[0].Float() >= town::kCameraMinX && at[0].Float() <= town::kCameraMaxX &&
         at[2].Float() >= town::kCameraMinZ && at[2].Float() <= town::kCameraMaxZ;
}

TEST(TownTables, EveryCameraStaysInsideTheRigsBoundsAndATasksLooksAtItsSpot) {
  const Json tasks = Read("tables/Task.json");
  std::map<std::string, Json> spots;
  for (const Json& spot : Read("tables/Town.json")["spots"].Items()) spots[spot["id"].String()] = spot["at"];
  for (int d = 1; d <= tasks.Size(); ++d) {
    for (int t = 1; t <= tasks[d - 1].Size(); ++t) {
      const std::string id = std::to_string(d) + "_" + std::to_string(t);
      const Json camera = tasks[d - 1][t - 1]["camera"];
      EXPECT_TRUE(InsideTheRig(camera)) << id;
      // The lookup comes first because operator[] on the map would add an empty entry for an
      // unknown id. A task without a spot is left to the first test, which demands one for every
      // playable task.
      if (!spots.count(id)) continue;
      // The spot shows on the screen above the people who stand in front of it, within reach of the middle.
      const Json at = spots[id];
      // The window is uneven in z: for a camera at x = 0, z = 100, the spot may stand from -200 to
      // 200 in x and from -260 to 500 in z.
      EXPECT_LE(std::abs(at[0].Float() - camera[0].Float()), 200) << id;
      EXPECT_GE(at[2].Float() - camera[2].Float(), -360) << id;
      EXPECT_LE(at[2].Float() - camera[2].Float(), 400) << id;
    }
  }
  // The camera steps of the story's plots and of the decoration events' plots.
  std::vector<std::pair<std::string, Json>> plots;
  for (int d = 1; d <= tasks.Size(); ++d) {
    for (const Json& plot : Read("plots/Plot_" + std::to_string(d) + ".json").Items())
      plots.emplace_back("day " + std::to_string(d), plot);
  }
  // Stops at the first number without a table, so the events must be numbered without gaps to be
  // reached here.
  for (int n = 1;
       engine::HasAsset("tables/MonthEVent/" + std::to_string(n) + "/MonthEVent_" + std::to_string(n) + ".json"); ++n) {
    const Json table = Read("tables/MonthEVent/" + std::to_string(n) + "/MonthEVent_" + std::to_string(n) + ".json");
    for (const Json& plot : table["Plot"].Items()) plots.emplace_back("event " + std::to_string(n), plot);
  }
  for (const auto& [where, plot] : plots) {
    for (const Json& op : plot.Items()) {
      for (const Json& step : op["operation"]["camera"].Items()) EXPECT_TRUE(InsideTheRig(step["position"])) << where;
    }
  }
}

TEST(TownTables, CustomersAndResidentsAreTheStorysPeople) {
  const std::set<std::string> people = People();
  for (const Json& arrangement : Read("tables/Scene.json").Items()) {
    EXPECT_GE(arrangement.Size(), 5) << "the most customers that sit";
    for (const Json& seat : arrangement.Items()) EXPECT_TRUE(people.count(seat["character"].String()));
  }
  const Json community = Read("tables/Community.json");
  const Json progress = Read("tables/PlayerData.json")["Community"]["progress"];
  EXPECT_EQ(community.Size(), progress.Size());
  EXPECT_EQ(community[0]["character"].String(), "SuQing");
  for (int r = 0; r < community.Size(); ++r) {
    const Json row = community[r];
    EXPECT_TRUE(people.count(row["character"].String()));
    EXPECT_EQ(row["expression"].Size(), 3);
    EXPECT_LE(row["level"].Size(), 32);
    // The resident's room plays each expression on their own figure.
    const std::string character = row["character"].String();
    for (const Json& expression : row["expression"].Items()) {
      const std::string animation = character + "_" + expression["ani"].String();
      EXPECT_TRUE(engine::HasAnimation(character, animation)) << animation;
    }
    for (int l = 0; l < row["level"].Size(); ++l) {
      const Json reward = row["level"][l]["reward"];
      // A reward is either a scene or a piece; a piece is checked by its picture, a scene by its
      // build steps below.
      if (!reward["plot"].IsArray()) {
        EXPECT_TRUE(engine::HasPicture("Piece/" + std::to_string(reward["id"].Int()))) << character << " " << l;
      }
      for (const Json& op : reward["plot"].Items()) {
        if (op["type"].String() != "build") continue;
        // The name comes from the positions in the table: row 0, level 4 is Community_1_5.
        // Inserting or moving a row or level therefore renames the pictures that all the shifted
        // ones need.
        const std::string name = "Community_" + std::to_string(r + 1) + "_" + std::to_string(l + 1);
        EXPECT_TRUE(engine::HasPicture("Build/Community/" + name)) << name;
        EXPECT_TRUE(engine::HasPicture("Community/" + name)) << "the step's preview of " << name;
      }
    }
  }
}

TEST(TownTables, TheWeeklyEventsAndTheDiceBoardHaveTheirDecorations) {
  const Json town = Read("tables/Town.json");
  const int weekSlots = Read("tables/PlayerData.json")["WeekActivityRenovate"].Size();
  EXPECT_EQ(town["weekActivitySlots"].Size(), weekSlots);
  // Every edition number of the calendar's week codes has its decorations; the default look is 0.
  std::vector<int> editions;
  for (const Json& rule : engine::ReadJsonAsset("config/local_backend.json")["calendar"]["rules"].Items()) {
    if (rule["feature"].String() == "week") editions = rule["numbers"].Ints();
  }
  // With no editions the inner loop below would check nothing and still pass.
  ASSERT_FALSE(editions.empty());
  for (int s = 0; s < weekSlots; ++s) {
    const std::string slot = std::to_string(s);
    EXPECT_TRUE(engine::HasPicture("Build/WeekActivity/0/" + slot + "_0")) << slot;
    for (const int c : editions) {
      // Slots count from 0 here: slot 3 of edition 5 is "5/3_5", needed both as the town's
      // decoration and under WeekActivity.
      const std::string key = std::to_string(c) + "/" + slot + "_" + std::to_string(c);
      EXPECT_TRUE(engine::HasPicture("Build/WeekActivity/" + key)) << key;
      EXPECT_TRUE(engine::HasPicture("WeekActivity/" + key)) << key;
    }
  }
  const int diceSlots = Read("tables/Monopoly.json")["Plot"].Size();
  EXPECT_EQ(town["diceSlots"].Size(), diceSlots);
  for (int s = 0; s < diceSlots; ++s) {
    EXPECT_TRUE(engine::HasPicture("Build/Monopoly/0/" + std::to_string(s) + "_0")) << s;
  }
  EXPECT_TRUE(engine::HasPicture("Town/defaultDecoration"));
  // Each of their scenes builds its decoration once, with the story's people.
  const std::set<std::string> people = People();
  for (const char* table : {"tables/Bingo.json", "tables/Hamburger.json", "tables/Monopoly.json"}) {
    for (const Json& plot : Read(table)["Plot"].Items()) {
      // Counted afresh for each plot, so one with two builds cannot make up for one with none.
      int builds = 0;
      for (const Json& op : plot.Items()) {
        builds += op["type"].String() == "build" ? 1 : 0;
        for (const Json& line : op["operation"]["dialog"].Items())
          EXPECT_TRUE(people.count(line["character"].String()));
        for (const Json& cast : op["operation"]["ani"].Items()) EXPECT_TRUE(people.count(cast["character"].String()));
      }
      EXPECT_EQ(builds, 1) << table;
    }
  }
}

TEST(TownTables, EveryDecorationEventHasItsDecorationsAndScenes) {
  const int slots = Read("tables/PlayerData.json")["Event"]["renovate"].Size();
  EXPECT_EQ(slots, 13);
  for (int n = 1; n <= 4; ++n) {
    // The tables' path spells MonthEVent and the pictures' folder below spells MonthEvent; each
    // must match its own assets.
    const std::string key = "tables/MonthEVent/" + std::to_string(n) + "/MonthEVent_" + std::to_string(n) + ".json";
    ASSERT_TRUE(engine::HasAsset(key)) << key;
    const Json table = Read(key);
    // Events 1 and 2 are checked for redeem, plot and shop lists, events 3 and 4 for steps and a
    // final reward.
    const bool monthly = n <= 2;
    if (monthly) {
      EXPECT_EQ(table["Redeem"].Size(), 12);
      EXPECT_EQ(table["Plot"].Size(), 12);
      EXPECT_GE(table["Shop"].Size(), 5);
    } else {
      EXPECT_LE(table["Step"].Size(), 4);
      int entries = 0;
      for (const Json& group : table["Step"].Items()) entries += group["exchange"].Size();
      // Each exchange, counted across all the step groups, pairs with one plot: groups of 3, 4 and
      // 5 need 12 plots.
      EXPECT_EQ(entries, table["Plot"].Size());
      EXPECT_FALSE(table["FinalReward"].Empty());
    }
    for (int s = 0; s < table["Plot"].Size(); ++s) {
      EXPECT_TRUE(engine::HasPicture("Build/MonthEvent/" + std::to_string(n) + "/" + std::to_string(s) + "_" +
                                     std::to_string(n)))
          << n << "/" << s;
      // The preview takes its camera from the second step of the animation before the build.
      const Json plot = table["Plot"][s];
      for (int k = 0; k < plot.Size(); ++k) {
        if (plot[k]["type"].String() != "build") continue;
        // Must stop the test, since the lines below read the step at k - 1.
        ASSERT_GT(k, 0);
        EXPECT_EQ(plot[k - 1]["type"].String(), "animation");
        EXPECT_GE(plot[k - 1]["operation"]["camera"].Size(), 2);
        // Only the first build of a plot is held to this.
        break;
      }
    }
  }
}

}  // namespace
