// What the player sees of the core's rules: the HUD's counters follow the wallet, a grant with a banner opens the
// received window, and gems short for a payment open the shop from its level.
#include <gtest/gtest.h>

#include "core/currency/currency.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "support/start_windows.h"
#include "ui/main_screen/main_scene.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Changes the wallet through GameData in a running game, then checks the scene's texts, the list
// of open windows and the player data. Each test calls StartAt first, and waits before checking
// what appears with a delay.
class HudWallet : public UiTest {
 protected:
  // Fixes the wallet at 100 coins and 50 gems, the base of the totals expected below; only the
  // level varies.
  void StartAt(int level) {
    StartGame([level](test::Harness& harness) {
      harness.SetDocument("player", "/Level", level);
      harness.SetDocument("player", "/Coin", 100);
      harness.SetDocument("player", "/Gem", 50);
    });
    test::CloseStartWindows(harness);
  }
  static bool IsOpen(std::string_view window) {
    for (const std::string& name : Open()) {
      if (name == window) return true;
    }
    return false;
  }
};

TEST_F(HudWallet, ASpendShowsAtOnceAndAGainCountsUp) {
  StartAt(3);
  const ui::MainScene& scene = ui::Scene();
  GameData::ChangeGem(-20);
  // Read with no wait in between, so 50 - 20 must already be on the counter.
  EXPECT_EQ(scene.gemText.GetString("text"), "30");
  GameData::ChangeCoin(40, {375, 750}, true);
  EXPECT_EQ(scene.coinText.GetString("text"), "100") << "the count waits for the icons";
  harness.Wait(3);
  EXPECT_EQ(scene.coinText.GetString("text"), "140");
}

TEST_F(HudWallet, AGrantWithABannerShowsWhatItGaveAndASilentOneDoesNot) {
  StartAt(3);
  const Json gems = Json::Array({Json::Object({{"id", RewardId::kGem}, {"count", 5}})});
  GameData::AddReward(gems, "", GameData::kGrantSource);
  harness.Wait(0.5);
  EXPECT_FALSE(IsOpen("ReceivedPage"));
  GameData::AddReward(gems.Clone(), GameData::kBoughtBanner, GameData::kGrantSource);
  harness.Wait(0.5);
  EXPECT_TRUE(IsOpen("ReceivedPage"));
  // Both grants are paid, with or without a banner: 50 + 5 + 5.
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), 60);
}

TEST_F(HudWallet, GemsShortOpenTheShopOnlyFromItsLevel) {
  // The levels on either side of the shop's threshold; 1000 gems against 50 held fails at both.
  for (const auto& [level, opens] : {std::pair{2, false}, std::pair{3, true}}) {
    SCOPED_TRACE(level);
    StartAt(level);
    EXPECT_FALSE(GameData::TryPayGem(1000, 0));
    harness.Wait(0.5);
    EXPECT_EQ(IsOpen("ShopPage"), opens);
    EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), 50);
    // Ends this run so that the next level's StartAt can start the game again.
    harness.Stop();
  }
}

}  // namespace
}  // namespace ui_test
