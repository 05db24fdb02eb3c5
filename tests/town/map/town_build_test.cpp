// The town in the running game: the load, a plot's build with and without a choice of looks.
#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "town/community/community.h"
#include "town/map/map_manager.h"

namespace {

class TownBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.SetDocument("player", "/Guide", -1);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
  }

  std::vector<std::string> Day(int day) {
    std::vector<std::string> names;
    for (const Json& name : GameData::PlayerData()["Renovate"][day - 1].Items()) names.push_back(name.String());
    return names;
  }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST_F(TownBuildTest, TheTownIsCompleteAfterItsLoadAndAHammerBuildTakesItsTime) {
  EXPECT_FALSE(MapManager::RenovateLoaded().has_value());
  EXPECT_TRUE(MapManager::EventRenovateLoaded());

  bool done = false;
  const Json hammer = Json::Parse(R"({"type": "build", "choice": false, "ani": "hammer",
                                      "position": [[-60, 0, -100], [-40, 0, -90], [-80, 0, -90]]})");
  MapManager::StartBuild(hammer, 0, [&] { done = true; });
  harness.Wait(3.2);
  EXPECT_FALSE(done);
  harness.Wait(0.3);
  EXPECT_TRUE(done);
  const std::vector<std::string> day = Day(1);
  EXPECT_EQ(std::count(day.begin(), day.end(), "1_1_1"), 1);
  EXPECT_EQ(std::count(day.begin(), day.end(), "1_1_0"), 0);
}

TEST_F(TownBuildTest, ACleanLeavesNoEntryAndAChoiceKeepsTheLookThatWasConfirmed) {
  bool cleaned = false;
  MapManager::StartBuild(Json::Parse(R"({"choice": false, "ani": "clean", "position": []})"), 0,
                         [&] { cleaned = true; });
  harness.Wait(2.5);
  EXPECT_TRUE(cleaned);
  for (const std::string& name : Day(1)) EXPECT_FALSE(name.starts_with("1_1_")) << name;

  GameData::PlayerData().Set("Task", 3);
  bool built = false;
  MapManager::StartBuild(Json::Parse(R"({"choice": true, "ani": "show", "position": [[-60, 0, -160]]})"), 0,
                         [&] { built = true; });
  harness.Wait(0.5);
  harness.Tap("choice1");
  harness.Tap("choice2");
  harness.Tap("renovateConfirmBtn");
  harness.Wait(3);
  EXPECT_TRUE(built);
  const std::vector<std::string> day = Day(1);
  EXPECT_EQ(std::count(day.begin(), day.end(), "1_3_3"), 1);
  for (const std::string& name : day) {
    if (name.starts_with("1_3_")) {
      EXPECT_EQ(name, "1_3_3");
    }
  }
}

}  // namespace

namespace {

TEST_F(TownBuildTest, ACommunitySceneReplacesItsPieceWhenPlayedAgain) {
  community::Played() = {0, 2};
  const Json show = Json::Parse(R"({"choice": false, "ani": "show", "position": [[-560, 0, -700]]})");
  for (int play = 0; play < 2; ++play) {
    bool done = false;
    MapManager::StartBuild(show, 6, [&] { done = true; });
    harness.Wait(2.5);
    EXPECT_TRUE(done);
  }
  EXPECT_EQ(engine::SceneRoot().FindAll("Community_1_3").size(), 1u);
}

}  // namespace
