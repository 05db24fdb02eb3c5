// The growth fund's rows: each claimed once, by a player whose level reaches it, and only once the fund is bought.
#include "online/shop/growth_fund.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "support/harness.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

class Fund : public ::testing::Test {
 protected:
  // Writes the level and the fund into a new save before the start, so the game loads them. The
  // first mask begins at 1, which marks row 0 as already claimed. A test may call this again after
  // stopping the harness.
  void Enter(int level, bool bought) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", level);
    harness.SetDocument(
        "player", "/GrowthFund",
        Json::Object({{"unlock", bought}, {"popUp", false}, {"receive", Json::Array({1, 0})}, {"new", true}}));
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    harness.TakeErrors();
  }
  int Gems() { return harness.Get("player", "/Gem").Int(); }

  test::Harness harness;
};

TEST_F(Fund, ARowIsPaidOnceToABoughtFundWhoseLevelReachesIt) {
  struct Case {
    const char* name;
    bool bought;
    int level;  ///< Row 1 needs level 8.
    bool paid;
  };
  const Case cases[] = {
      {"not bought", false, 20, false},
      {"below the row's level", true, 7, false},
      {"at the row's level exactly", true, 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.level, c.bought);
    const int gems = Gems();
    EXPECT_EQ(GrowthFund::Claim(1), c.paid);
    // The expected amount is read from the fund's own table, so it follows a change of that row's
    // reward.
    EXPECT_EQ(Gems() - gems, c.paid ? GrowthFund::Rows()[1]["reward"][0]["count"].Int() : 0);
    // Claiming row 1 adds bit 1 to the mask, 1 | 2 = 3. A refused claim leaves it at 1.
    EXPECT_EQ(harness.Get("player", "/GrowthFund/receive/0").Int(), c.paid ? 3 : 1);
    EXPECT_FALSE(GrowthFund::Claim(1)) << "a row pays once";
    harness.Stop();
  }
}

TEST_F(Fund, ClaimBitsPastTheFirstMaskKeepTheirStoredForm) {
  Enter(60, true);
  GameData::PlayerData().Set("GrowthFund",
                             Json::Object({{"unlock", true}, {"receive", Json::Array({0, 0})}, {"new", true}}));
  Json rows = Json::Array();
  // Forty rows reach into the second mask. Level 1 keeps the level check from refusing, and the
  // empty rewards pay nothing.
  for (int r = 0; r < 40; ++r) rows.Push(Json::Object({{"level", 1}, {"reward", Json::Array()}}));
  GameConfig::Table().growthFundTable = rows;
  ASSERT_TRUE(GrowthFund::Claim(31));
  ASSERT_TRUE(GrowthFund::Claim(33));
  // Each mask holds 32 rows as a signed number. Row 31 is the top bit of the first, stored as
  // INT32_MIN, and row 33 is bit 33 - 32 = 1 of the second, stored as 2.
  EXPECT_EQ(GameData::PlayerData()["GrowthFund"]["receive"], Json::Array({INT32_MIN, 2}));
  EXPECT_TRUE(GrowthFund::Claimed(31));
  EXPECT_FALSE(GrowthFund::Claimed(32));
  EXPECT_FALSE(GrowthFund::Claim(64)) << "two masks hold 64 rows";
}

TEST_F(Fund, ThePageRefusesClaimsBeforeThePurchaseAndPaysReachedRowsAfter) {
  // Level 6 is below the 8 that row 1 needs, and row 0 is already marked, so no claim button may
  // show.
  Enter(6, false);
  UIManager::OpenWindow("GrowthFundPage");
  harness.Wait(1.5);
  EXPECT_TRUE(harness.Screen()["controls"].Dump().find("GrowthFundPage/payBtn") != std::string::npos);
  EXPECT_EQ(harness.Screen()["controls"].Dump().find("claimBtn"), std::string::npos) << "no row reached but the first";
  // Bought with a press and a release of its shining button, through the payment sheet.
  harness.Server(Json::Object({{"pay", "accept"}}));
  const int before = Gems();
  harness.Tap("GrowthFundPage/payBtn");
  harness.Wait(5);
  EXPECT_TRUE(harness.Get("player", "/GrowthFund/unlock").Bool());
  EXPECT_EQ(Gems() - before, 680) << "row 0";
  harness.Stop();

  Enter(12, true);
  UIManager::OpenWindow("GrowthFundPage");
  harness.Wait(1.5);
  EXPECT_EQ(harness.Screen()["controls"].Dump().find("GrowthFundPage/payBtn"), std::string::npos);
  // A new reading, because the second Enter began another save.
  const int gems = Gems();
  harness.Tap("GrowthFundPage/claimBtn");
  harness.Wait(1);
  EXPECT_EQ(Gems() - gems, 200) << "row 1, level 8";
  EXPECT_EQ(harness.Get("player", "/GrowthFund/receive/0").Int(), 3);
}

}  // namespace
