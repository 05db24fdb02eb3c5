// The table "Activity" and the board activities' layouts against what the slot and its windows read: stages that
// cost something and pay at most three rewards, bubble groups in order, surfing rows with four surfers, two bounds and
// three prizes, rising one-day steps, and windows that hold a place for every row.
#include <gtest/gtest.h>

#include <string>

#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/widgets.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

// Returns the whole table; each test keeps it in a local and picks the activity's rows out of it
// by type name.
Json Activity() { return engine::ReadJsonAsset("tables/Activity.json"); }

/// The currency pieces of the activities and the weekly events: an activity's stage never pays them.
bool IsEventCurrency(int id) {
  // A piece id is its chain times 100 plus its level, so the division drops the level: 5502 gives
  // chain 55, an event currency, while 3603 gives 36, which a stage may pay.
  const int chain = id / 100;
  return chain == 35 || chain == 51 || chain == 55 || chain == 60 || chain == 64 || chain == 65;
}

// Checks one reward list. `where` goes into each message, and the checks are EXPECTs, so one run
// reports every bad reward instead of stopping at the first.
void ExpectRewards(const Json& rewards, const std::string& where) {
  EXPECT_FALSE(rewards.Empty()) << where;
  EXPECT_LE(rewards.Size(), 3) << where << ": the windows show three rewards at most";
  for (const Json& reward : rewards.Items()) {
    EXPECT_GT(reward["count"].Int(), 0) << where;
    EXPECT_FALSE(IsEventCurrency(reward["id"].Int())) << where << " pays " << reward["id"].Int();
  }
}

TEST(ActivityTables, EveryStageCostsSomethingAndPaysAtMostThreeRewards) {
  const Json table = Activity();
  for (const char* type : {"CashDash", "Bottle", "Lollipop", "Balloon", "Bubbly", "Surfing", "OneDayTask"}) {
    const Json rows = table[type];
    // Without this stop, a type that is missing or empty would skip the row loop and pass
    // unchecked.
    ASSERT_FALSE(rows.Empty()) << type;
    for (int i = 0; i < rows.Size(); ++i) {
      const std::string where = std::string(type) + " row " + std::to_string(i);
      EXPECT_GT(rows[i]["cost"].Int(), 0) << where;
      // `type` is a plain character pointer, so it is wrapped in a string to compare the text and
      // not the address. Surfing rows need their own branch because they hold a list of reward
      // lists under `rewards`.
      if (std::string(type) == "Surfing") {
        EXPECT_EQ(rows[i]["point"].Size(), 4) << where << ": one base move per computer surfer";
        EXPECT_EQ(rows[i]["section"].Size(), 2) << where;
        EXPECT_LE(rows[i]["section"][0].Double(), rows[i]["section"][1].Double()) << where;
        // An ASSERT, because the loop below indexes places 0 to 2.
        ASSERT_EQ(rows[i]["rewards"].Size(), 3) << where << ": prizes of the first three places";
        for (int r = 0; r < 3; ++r) ExpectRewards(rows[i]["rewards"][r], where + " place " + std::to_string(r));
      } else {
        ExpectRewards(rows[i]["reward"], where);
      }
    }
  }
  EXPECT_EQ(table["Balloon"].Size(), 10) << "the balloon's bar spans ten stages";
}

TEST(ActivityTables, BubbleGroupsRunInOrderAndOneDayStepsRise) {
  const Json table = Activity();
  const Json bubbly = table["Bubbly"];
  int group = 0;
  int rowsInGroup = 0;
  int previousGroupRows = 0;
  // The loop starts out in group 0, so a table that began with stage 1 would look like a normal
  // step to the next group. This line catches that.
  EXPECT_EQ(bubbly[0]["stage"].Int(), 0);
  for (int i = 0; i < bubbly.Size(); ++i) {
    const int stage = bubbly[i]["stage"].Int();
    // A new stage closes the group before it. With stages 0, 0, 1, 1, 1, 2 the change at row 2
    // compares 2 rows with 0, and the change at row 5 compares 3 rows with 2.
    if (stage != group) {
      EXPECT_EQ(stage, group + 1) << "row " << i << ": groups follow each other";
      EXPECT_GE(rowsInGroup, previousGroupRows) << "group " << group << " is smaller than the one before";
      previousGroupRows = rowsInGroup;
      rowsInGroup = 0;
      group = stage;
    }
    ++rowsInGroup;
  }
  // No later row closes the last group, so its size is compared here, after the loop.
  EXPECT_GE(rowsInGroup, previousGroupRows) << "the last group is smaller than the one before";

  const Json steps = table["OneDayTask"];
  for (int i = 1; i < steps.Size(); ++i) EXPECT_GT(steps[i]["cost"].Int(), steps[i - 1]["cost"].Int()) << "step " << i;
}

TEST(ActivityLayouts, TheWindowsHoldAPlaceForEveryRowAndTheirRigsPlayEveryStage) {
  const Json table = Activity();
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  // Opens a window, takes its root and closes it again. A missing window gives an empty node,
  // since an ASSERT cannot leave a lambda that returns a value; the caller asserts on the node
  // instead.
  const auto page = [&](const std::string& name) {
    harness.Open(name);
    harness.Frames(10);
    ui::BaseWindow* window = UIManager::FindWindow(name);
    if (!window) return engine::Node();
    // Closed again, so that the next one opens; a closed window stays loaded.
    harness.Tap(name + "/closeBtn");
    harness.Wait(1);
    return window->Root();
  };
  const engine::Node bottle = page("BottlePage");
  ASSERT_TRUE(bottle);
  EXPECT_EQ(static_cast<int>(bottle.Find("bottleProgressPanel").FindAll("progressItem").size()),
            table["Bottle"].Size());
  // The bound is inclusive: a table of 5 rows needs idle0 to idle5, one for the start and one
  // after each stage.
  for (int s = 0; s <= table["Bottle"].Size(); ++s) {
    EXPECT_TRUE(engine::HasAnimation("BottleFigure", "idle" + std::to_string(s))) << s;
  }
  const engine::Node balloon = page("BalloonPage");
  ASSERT_TRUE(balloon);
  EXPECT_EQ(engine::ScrollView(balloon.Find("balloonScroll")).Content().ChildCount(), table["Balloon"].Size() + 1);

  const engine::Node bubbly = page("BubblyPage");
  ASSERT_TRUE(bubbly);
  const std::vector<engine::Node> groups = bubbly.FindAll("bubblyStage");
  // `row` runs on through the table while `rows` starts again for each group. With stages 0, 0, 1
  // group 0 takes rows 0 and 1, and group 1 takes row 2.
  int row = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    int rows = 0;
    while (row < table["Bubbly"].Size() && table["Bubbly"][row]["stage"].Int() == static_cast<int>(g)) {
      ++rows;
      ++row;
    }
    EXPECT_EQ(static_cast<int>(groups[g].FindAll("bubblyRewardItem").size()), rows) << "group " << g;
    EXPECT_EQ(static_cast<int>(groups[g].FindAll("sprs_bg").size()), rows + 1) << "group " << g;
  }
  // If the page had fewer groups than the table has stages, the walk would end early and leave
  // `row` short of the table's size.
  EXPECT_EQ(row, table["Bubbly"].Size()) << "every row has its group";

  const engine::Node surfing = page("SurfingPage");
  ASSERT_TRUE(surfing);
  // One boat more than the four base moves that each Surfing row lists.
  EXPECT_EQ(surfing.Find("trans_boats").ChildCount(), 5);
  EXPECT_EQ(surfing.Find("trans_rankAwards").ChildCount(), 3);
  // Each place's prize is held against this count, so the longest prize list decides how many
  // slots the page needs.
  const int slots = static_cast<int>(surfing.FindAll("surfingAwards").size());
  for (const Json& stage : table["Surfing"].Items()) {
    for (const Json& prize : stage["rewards"].Items()) EXPECT_LE(prize.Size(), slots);
  }
  for (const char* skin : {"cheng", "luse"}) {
    for (const char* move : {"idle_", "chong_", "dida_"}) {
      // The names are joined from move and skin, as in "idle_cheng", so both skins need all three
      // moves.
      EXPECT_TRUE(engine::HasAnimation("Surfer", std::string(move) + skin));
    }
  }
  for (const char* chest : {"jin", "yin", "tong"}) {
    EXPECT_TRUE(engine::HasAnimation("SurfChest", std::string("chuxian_") + chest));
    EXPECT_TRUE(engine::HasAnimation("SurfChest", std::string("idle_") + chest));
    EXPECT_TRUE(engine::HasAnimation("SurfPrize", std::string("lingjiang_") + chest + "2"));
  }
  for (int rank = 0; rank < 5; ++rank) EXPECT_TRUE(engine::HasPicture("Icon/surf_rank_" + std::to_string(rank)));
}

}  // namespace
