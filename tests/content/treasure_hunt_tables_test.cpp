// The treasure hunt's table against its window: three milestone lists, 1 to 32 ranks (one bit of a claim word
// each) of a free and a paid reward, 25 cells on the board, nine hunt pictures of which the unreached are not white,
// and one pass row per rank.
#include <gtest/gtest.h>

#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "engine/json/json.h"
#include "engine/scene/widgets.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

TEST(TreasureHuntTables, MilestonesRanksAndTheWindowFitEachOther) {
  const Json table = engine::ReadJsonAsset("tables/TreasureHunt/TreasureHunt.json");
  ASSERT_EQ(table["Milestone"].Size(), 3);
  for (const Json& list : table["Milestone"].Items()) {
    EXPECT_FALSE(list.Empty());
    for (const Json& reward : list.Items()) EXPECT_GT(reward["count"].Int(), 0) << reward.Dump();
  }
  const int ranks = table["Rank"].Size();
  EXPECT_GE(ranks, 1);
  EXPECT_LE(ranks, 32);
  for (const Json& rank : table["Rank"].Items()) {
    EXPECT_GT(rank["point"].Int(), 0);
    ASSERT_EQ(rank["reward"].Size(), 2) << rank.Dump();
    for (const Json& reward : rank["reward"].Items()) EXPECT_GT(reward["count"].Int(), 0) << reward.Dump();
  }

  test::Harness harness;
  const int64_t noon = engine::FromLocalTime({.year = 2027, .month = 1, .day = 12, .hour = 12});
  harness.SetClock(noon);
  harness.NewSave();
  harness.SetDocument("player", "/Level", 8);
  test::FeatureRun run(harness);
  run.Calendar({{.code = "TreasureHunt_1", .startT = noon - test::kDay, .endT = noon + 5 * test::kDay}});
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  // Hunt pieces below the producer must merge: the top of their chain is read from catalogue chain 0.
  EXPECT_GE(GameConfig::Database().groupDatabase.ChainLength(0), 9);
  PopManager::PopWindowImmediate("TreasureHuntWindow");
  harness.Wait(1);
  ui::BaseWindow* window = UIManager::FindWindow("TreasureHuntWindow");
  ASSERT_TRUE(window);
  const engine::Node root = window->Root();
  EXPECT_EQ(root.Find("slotPanel").ChildCount(), 25);
  EXPECT_EQ(root.Find("chessPanel").ChildCount(), 25);
  const std::vector<engine::Node> icons = root.FindAll("milestoneIcon");
  ASSERT_EQ(icons.size(), 9u);
  for (const engine::Node& icon : icons) {
    const engine::Color tint = engine::Image(icon).Tint();
    EXPECT_FALSE(tint.r >= 0.99f && tint.g >= 0.99f && tint.b >= 0.99f) << "an unreached level must not be white";
  }
  EXPECT_EQ(root.FindAll("milestoneCheck").size(), 3u);
  // The pass builds its rows when it first shows.
  harness.Tap("TreasureHuntWindow/treasureHuntPassBtn");
  harness.Wait(1);
  EXPECT_EQ(root.Find("treasureHuntPassScroll/content").ChildCount(), ranks);
}

}  // namespace
