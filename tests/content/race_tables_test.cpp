// The race's tables and layouts against what its controller and pages read: twelve gates in order, each with its
// target, four head starts, two rates, a passage reward for each of an island's two slots and a treasure that fits its
// panel; three packs for each of the four recharge bands; five lanes of four points; an island for each gate.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "local_services/config.h"
#include "local_services/local_services.h"

namespace {

constexpr int kGates = 12;
constexpr int kTreasureSlots = 3;
constexpr int kIslandSlots = 2;

int Count(const std::string& text, const std::string& pattern) {
  const std::regex found(pattern);
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), found), std::sregex_iterator()));
}

TEST(RaceTables, TheGatesAreTwelveInOrderAndFitTheirPanels) {
  const Json gates = engine::ReadJsonAsset("config/tables/puggsygate.json");
  ASSERT_EQ(gates.Size(), kGates) << "gate 11 is the large treasure";
  for (int i = 0; i < gates.Size(); ++i) {
    SCOPED_TRACE(i);
    const Json gate = gates[i];
    EXPECT_EQ(gate["id"].Int(), i);
    EXPECT_GT(gate["point"].Int(), 0);
    EXPECT_GE(gate["resetGrade"].Size(), 4);
    ASSERT_EQ(gate["gradeRate"].Size(), 2);
    EXPECT_LT(gate["gradeRate"][0].Double(), gate["gradeRate"][1].Double());
    EXPECT_GE(gate["throughReward"].Size(), kIslandSlots);
    EXPECT_GE(gate["winReward"].Size(), 1);
    EXPECT_LE(gate["winReward"].Size(), kTreasureSlots);
    EXPECT_TRUE(engine::ReadJsonAsset("art/events/race.json").Has("Race/island_" + std::to_string(i)));
  }
}

TEST(RaceTables, TheShopHasThreePacksForEachRechargeBand) {
  const Json shop = engine::ReadJsonAsset("config/tables/puggsyshop.json");
  ASSERT_EQ(shop.Size(), 12);
  for (const Json& row : shop.Items()) {
    EXPECT_GE(row["rewardlist"].Size(), 1);
    EXPECT_LE(row["rewardlist"].Size(), 3) << "a pack's card has three cells";
    EXPECT_GT(row["goodConfig"]["price"].Int(), 0);
  }
}

TEST(RaceTables, TheLayoutsHoldFiveLanesOfFourPointsAndAnIslandWithTwoSlotsPerGate) {
  const std::string standings = engine::ReadAsset("ui/events/race/PuggsyInsidePage.qml");
  EXPECT_EQ(Count(standings, R"(objectName: "track\d")"), 5);
  EXPECT_EQ(Count(standings, R"(objectName: "p[0-3]")"), 5 * 4);
  EXPECT_EQ(Count(standings, R"(objectName: "boat\d")"), 5);
  EXPECT_EQ(Count(standings, R"(objectName: "spot\d+")"), kGates);
  EXPECT_EQ(Count(standings, R"(objectName: "slot\d")"), kTreasureSlots);
  const std::string map = engine::ReadAsset("ui/events/race/PuggsyPage.qml");
  EXPECT_EQ(Count(map, R"(objectName: "island\d+")"), kGates);
  // Each island is built into its place from a layout of its own.
  const std::string island = engine::ReadAsset("ui/events/race/PuggsyIsland.qml");
  EXPECT_EQ(Count(island, R"(objectName: "reward\d")"), kIslandSlots);
}

TEST(RaceTables, TheLocalBackendHasNicknamesForFourBoats) {
  const local_services::Config config = local_services::ReadConfig(local_services::PackagedConfigFile());
  EXPECT_GE(config.nicknames.size(), 4u);
}

}  // namespace
