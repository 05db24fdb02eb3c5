/*
 * Checks what completing a task does to the player: it costs coins, adds experience, moves on to
 * the next task or day and may raise the level. The fixture puts in tiny task and level tables and
 * 5000 coins, so results can be worked out by hand. Some tests also read the stored document,
 * since a change has to be saved and not only made in memory.
 */
#include "core/experience/level_up.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core_fixture.h"

namespace core_test {
namespace {

class LevelUp : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    GameConfig::Init();
    // Three days of two tasks of 400 coins; three levels of 100 experience.
    Json tasks = Json::Array();
    for (int day = 0; day < 3; ++day) {
      tasks.Push(Json::Array({Json::Object({{"coin", 400}}), Json::Object({{"coin", 400}})}));
    }
    GameConfig::Table().taskTable = tasks;
    Json levels = Json::Array();
    for (int level = 0; level < 3; ++level) {
      levels.Push(Json::Object({{"exp", 100}, {"reward", Json::Array({Json::Object({{"id", 3601}, {"count", 5}})})}}));
    }
    GameConfig::Table().levelTable = levels;
    Player().Set("Coin", 5000);
  }
  static Json Player() { return GameData::PlayerData(); }
};

TEST_F(LevelUp, TasksCostMoreOrLessFromLevelTwenty) {
  struct Case {
    int level;
    std::optional<float> multiplier;
    int cost;
  };
  // From level 20 the switch multiplies the cost: 400 * 1.5 = 600 and 400 * 0.33 = 132. Level 19
  // ignores it, and level 20 without a switch costs 0.
  for (const Case& c : {Case{19, 1.5f, 400}, Case{20, 1.5f, 600}, Case{20, 0.33f, 132}, Case{20, std::nullopt, 0}}) {
    // Gives each case a new player and clears the switch of the case before, which the case
    // without a switch relies on.
    TearDown();
    SetUp();
    Player().Set("Level", c.level);
    if (c.multiplier) GameConfig::AddCloudSwitch("taskMultiplier", *c.multiplier);
    EXPECT_EQ(GameData::CurrentTaskCost(), c.cost) << c.level;
  }
  // A switch sent as text is read as its number; a text that is no number counts as no switch at all.
  for (const auto& [text, cost] : {std::pair{"1.5", 600}, std::pair{" 0.5 ", 200}, std::pair{"x1.5", 0}}) {
    TearDown();
    SetUp();
    Player().Set("Level", 20);
    GameConfig::AddCloudSwitch("taskMultiplier", text);
    EXPECT_EQ(GameData::CurrentTaskCost(), cost) << text;
  }
}

TEST_F(LevelUp, ExperienceOverTheThresholdIsLost) {
  Player().Set("Exp", 90);
  Player().Set("Gem", 0);
  // A task gives 15 experience, so 90 becomes 105; the 5 over the threshold of 100 are dropped.
  GameData::TaskComplete();
  EXPECT_EQ(Player()["Level"].Int(), 2);
  EXPECT_EQ(Player()["Exp"].Int(), 0);
  EXPECT_EQ(Player()["Task"].Int(), 2);
  EXPECT_EQ(Player()["Coin"].Int(), 4600);
  EXPECT_EQ(Player()["Gem"].Int(), 5);
  EXPECT_TRUE(GameData::Run().waitAct);
  EXPECT_EQ(StoredDocument("PlayerData"), Player());
}

TEST_F(LevelUp, TheLastTaskOfTheLastDayStays) {
  Player().Set("Day", 3);
  Player().Set("Task", 2);
  // No day follows the third, so the position stays, yet the coins are spent and the experience is
  // given.
  GameData::TaskComplete();
  EXPECT_EQ(Player()["Day"].Int(), 3);
  EXPECT_EQ(Player()["Task"].Int(), 2);
  EXPECT_EQ(Player()["Coin"].Int(), 4600);
  EXPECT_EQ(Player()["Exp"].Int(), 15);

  Player().Set("Day", 1);
  // Task still stands at 2, the last of day 1, so this opens day 2 at its first task.
  GameData::TaskComplete();
  EXPECT_EQ(Player()["Day"].Int(), 2);
  EXPECT_EQ(Player()["Task"].Int(), 1);
}

TEST_F(LevelUp, ReachingLevelFortyOneLowersTheOrderReserves) {
  Json levels = Json::Array();
  // A level needs just the 15 experience of one task, so meeting the threshold exactly is enough
  // to rise.
  for (int level = 0; level < 45; ++level) levels.Push(Json::Object({{"exp", 15}, {"reward", Json::Array()}}));
  GameConfig::Table().levelTable = levels;
  Player().Set("Level", 40);
  GameData::ChessBoard().Set("OrderReserves", 60);
  GameData::TaskComplete();
  EXPECT_EQ(Player()["Level"].Int(), 41);
  EXPECT_EQ(GameConfig::Get().orderStorageLimit, 10);
  EXPECT_EQ(StoredDocument("ChessBoard")["OrderReserves"].Int(), 10);
}

TEST_F(LevelUp, PassingTheLastLevelReleasesTheHoldOfTheActivities) {
  Player().Set("Level", 3);
  Player().Set("Exp", 90);
  GameData::TaskComplete();
  EXPECT_EQ(Player()["Level"].Int(), 4);
  EXPECT_TRUE(GameData::Run().waitAct);
  // Level 4 has no row in a table of three, so this call releases the hold.
  GameData::ChangeExp();
  EXPECT_FALSE(GameData::Run().waitAct);
  // Beyond the table no experience is added.
  GameData::TaskComplete();
  EXPECT_EQ(Player()["Exp"].Int(), 0);
}

}  // namespace
}  // namespace core_test
