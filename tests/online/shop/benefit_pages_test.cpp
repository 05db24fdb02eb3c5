// The benefit hub leads to its offers and thanks a follower once; the treasure-house pack sells the day's row.
#include "online/shop/benefit_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "engine/platform/system.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

constexpr const char* kFollowed = "https://example.com/shellbay";

// SetUp prepares the save and the backend's switch but does not start the game. Each test calls
// Enter itself, so the followed address is already in place when the game starts.
class Benefit : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.Server(Json::Object({{"switches", Json::Object({{"tapConfig", kFollowed}})}}));
  }
  void Enter() {
    // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    harness.TakeErrors();
  }
  void Open(const std::string& window) {
    UIManager::OpenWindow(window);
    harness.Wait(1);
  }
  // Searches the text dump of the screen's controls, so a part of a control's path is enough to
  // match.
  bool Shown(const std::string& control) {
    return harness.Screen()["controls"].Dump().find(control) != std::string::npos;
  }
  int Player(const char* key) { return harness.Get("player")[key].Int(); }

  test::Harness harness;
};

TEST_F(Benefit, TheThanksPaysOnceAndOpensTheFollowedPageEveryTime) {
  Enter();
  Open("BenefitPage");
  // The node is found before the tap and asked again after it, which shows the same red point
  // going out.
  const engine::Node dot = UIManager::FindWindow("BenefitPage")->Root().Find("thanksBtn/redPoint");
  ASSERT_TRUE(dot.Active());
  const int energy = Player("Energy");
  harness.Tap("BenefitPage/thanksBtn");
  harness.Wait(1);
  EXPECT_EQ(engine::LastOpenedUrl(), kFollowed);
  EXPECT_EQ(Player("Energy") - energy, 88);
  EXPECT_TRUE(harness.Get("player", "/Thanks").Bool());
  EXPECT_FALSE(dot.Active());

  harness.Wait(2);
  harness.Tap("ReceivedPage/closeBtn");
  harness.Wait(1);
  // Thanks is set by now, so the direct call returns false and the energy gain stays at 88 rather
  // than growing to 176.
  EXPECT_FALSE(BenefitHub::FollowAndThank()) << "a second press only opens the page";
  EXPECT_EQ(Player("Energy") - energy, 88);
}

TEST_F(Benefit, TheHubsPagesOpenOverItAndTheVipPageClosesBackToIt) {
  Enter();
  Open("BenefitPage");
  harness.Tap("BenefitPage/vipBtn");
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("VipPage"));
  harness.Tap("VipPage/closeBtn");
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("VipPage"));
  EXPECT_TRUE(UIManager::IsWindowOpen("BenefitPage")) << "inside the hub the VIP page is one of its panels";
  EXPECT_FALSE(Shown("gemBtn")) << "the HUD stays out while the hub is open";

  harness.Tap("BenefitPage/treasureBtn");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("TreasureHousePackPage"));
}

TEST_F(Benefit, TheTreasurePackShowsTheDaysRowWithItsDiscount) {
  struct Case {
    const char* name;
    // Stored as the player's Treasure, which picks the row: 0 shows ￥30 and 1 shows ￥68. The value
    // 5 lies past the rows and shows the same price as 1.
    int treasure;
    bool withOrigin;
    const char* price;
    // 折 counts tenths of the old price, so 3折 means paying 30 percent of it.
    const char* discount;  ///< Empty: no old price and no tag.
  };
  const Case cases[] = {
      {"the morning's row", 0, true, "￥30", "<size=53>3</size>折"},
      {"after a purchase", 1, true, "￥68", "<size=53>3</size>折"},
      {"a row without an old price", 0, false, "￥30", ""},
      {"a day out of range", 5, true, "￥68", "<size=53>3</size>折"},
  };
  Enter();
  Open("TreasureHousePackPage");
  ui::BaseWindow* page = UIManager::FindWindow("TreasureHousePackPage");
  ASSERT_NE(page, nullptr);
  // Kept before the loop because the third case removes the field from the shared table, and the
  // fourth needs it back.
  const Json origin = GameConfig::Table().benefitTable["Treasure"][0]["origin"];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameData::PlayerData().Set("Treasure", c.treasure);
    if (c.withOrigin) {
      GameConfig::Table().benefitTable["Treasure"][0].Set("origin", origin);
    } else {
      // Row 0 alone is changed, the row that Treasure 0 shows. Without its old price both the tag
      // and the old price must be hidden.
      GameConfig::Table().benefitTable["Treasure"][0].Remove("origin");
    }
    // The page stays open through all the cases, so it must be redrawn after the save and the
    // table change under it.
    page->RefreshWindow();
    const engine::Node root = page->Root();
    EXPECT_EQ(root.Find("payBtn").GetString("text"), c.price);
    EXPECT_EQ(root.Find("payBtn/discount").Active(), *c.discount != '\0');
    EXPECT_EQ(root.Find("payBtn/originPrice").Active(), *c.discount != '\0');
    if (*c.discount) {
      EXPECT_EQ(root.Find("payBtn/discount").GetString("text"), c.discount);
    }
  }
}

TEST_F(Benefit, TheTreasurePackIsBoughtWithTapsAndTheNextRowFollows) {
  Enter();
  // The answer to the payment must be set before the tap that starts it.
  harness.Server(Json::Object({{"pay", "accept"}}));
  Open("TreasureHousePackPage");
  const int gems = Player("Gem");
  harness.Tap("TreasureHousePackPage/payBtn");
  harness.Wait(5);
  EXPECT_EQ(Player("Gem") - gems, 300);
  EXPECT_EQ(Player("Treasure"), 1);
  EXPECT_FALSE(UIManager::IsWindowOpen("TreasureHousePackPage"));
  Open("TreasureHousePackPage");
  // The purchase moved Treasure from 0 to 1, so the reopened page offers the price that the table
  // test expects after a purchase.
  EXPECT_EQ(UIManager::FindWindow("TreasureHousePackPage")->Root().Find("payBtn").GetString("text"), "￥68");
}

}  // namespace
