// The chest ladder's table against its page: every reward a round can win has a slot of its own in the pot and in
// the result window, the page holds a marker for every row and four chests, and the shop's packs fit their rows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "activities/chest_ladder/chest_activity_page.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "engine/json/json.h"
#include "engine/scene/widgets.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

Json Table() { return engine::ReadJsonAsset("tables/ChestActivity.json"); }

TEST(ChestLadderTables, RowsPassAndShopHoldWhatThePageCanShow) {
  const Json table = Table();
  std::set<int> ids;
  for (const Json& row : table["Chest"].Items()) {
    for (const Json& reward : row["reward"].Items()) {
      ids.insert(reward["id"].Int());
      EXPECT_GT(reward["count"].Int(), 0);
    }
  }
  for (const Json& rank : table["Rank"].Items()) EXPECT_GT(rank["point"].Int(), 0);
  for (const Json& pack : table["Shop"].Items()) EXPECT_GT(pack["price"].Int(), 0);

  test::Harness harness;
  harness.SetClock(engine::FromLocalTime({.year = 2027, .month = 1, .day = 26, .hour = 10}));
  harness.NewSave();
  harness.SetDocument("player", "/Level", 8);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  harness.Open("ChestActivityPage");
  harness.Wait(1);
  // The result window opens only at once, over the page.
  PopManager::PopWindowImmediate("ChestActivityRewardPage", {true});
  harness.Wait(1);
  ui::BaseWindow* page = UIManager::FindWindow("ChestActivityPage");
  ui::BaseWindow* result = UIManager::FindWindow("ChestActivityRewardPage");
  ASSERT_TRUE(page && result);

  EXPECT_EQ(page->Root().Find("levelPanel").ChildCount(), table["Chest"].Size());
  EXPECT_EQ(page->Root().Find("chestPanel").ChildCount(), 4);
  // A pot holds one entry per reward id; the slots' texts start as a count, which the count-up reads.
  for (const char* panel : {"rewardPanel", "chestActivityRewardPanel"}) {
    const engine::Node slots = (std::string(panel) == "rewardPanel" ? page : result)->Root().Find(panel);
    EXPECT_GE(slots.ChildCount(), static_cast<int>(ids.size())) << panel;
  }
  for (const engine::Node& slot : page->Root().Find("rewardPanel").Children()) {
    EXPECT_EQ(slot.Find("slot/count").GetString("text").substr(0, 1), "x");
  }
  // The shop is built the first time it opens.
  dynamic_cast<ChestActivityWindow&>(*page).OpenShop();
  harness.Wait(1);
  const std::vector<engine::Node> goods = page->Root().FindAll("goods");
  ASSERT_EQ(static_cast<int>(goods.size()), table["Shop"].Size());
  for (size_t i = 0; i < goods.size(); ++i) {
    EXPECT_GE(goods[i].Find("goodsPanel").ChildCount(), table["Shop"][static_cast<int>(i)]["reward"].Size()) << i;
  }
}

}  // namespace
