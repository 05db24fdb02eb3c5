// A purchase played with taps alone: the shop button, the price, the payment sheet, then the goods in the save and in
// the cloud copy; and the same road with the sheet cancelled.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/codec/codec.h"
#include "online/online_fixture.h"
#include "support/harness.h"
#include "ui/window_registry.h"

namespace online_test {
namespace {

/// The save that the backend holds as the cloud copy, unpacked.
Json CloudCopy(test::Harness& harness) {
  const Json stored = Ask(harness, "GET", "member/getReadConfig");
  const std::optional<std::string> packed = engine::Base64Decode(stored["data"].String());
  return packed ? Json::TryParse(RunOnFile(*packed, "gzip -dc < {}")) : Json();
}

class TappedPurchase : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    CloseStartWindows(harness);
    harness.Server(Json::Object({{"pay", "ask"}}));
    gemsBefore = harness.Get("player", "/Gem").Int();
    // The 120-gem pack, the first price of the offers' tab.
    harness.Tap("shopBtn");
    harness.Wait(1);
    harness.Tap("ShopPage/shopTab#1");
    harness.Wait(1);
    harness.Tap("ShopPage/buyGemGoods#0");
    harness.Wait(1);
  }

  test::Harness harness;
  int gemsBefore = 0;
};

TEST_F(TappedPurchase, ThePaidGemsReachTheSaveAndTheCloudCopyOnce) {
  const Json sheet = harness.Screen();
  ASSERT_NE(sheet["texts"].Dump().find("￥12"), std::string::npos) << "the sheet asks the shown price";
  harness.Tap("confirmBtn");
  harness.Wait(4);
  EXPECT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gemsBefore + 120);
  const Json copy = CloudCopy(harness);
  ASSERT_TRUE(copy.IsObject());
  EXPECT_EQ(copy["PlayerData"]["Gem"].Int(), gemsBefore + 120);
  harness.Wait(40);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gemsBefore + 120) << "no later poll pays again";
}

TEST_F(TappedPurchase, ACancelledSheetGrantsNothingAndTheShopStillWorks) {
  harness.Tap("cancelBtn");
  harness.Wait(40);
  EXPECT_EQ(harness.Get("player", "/Gem").Int(), gemsBefore);
  harness.Tap("ShopPage/closeBtn");
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("ShopPage")) << "the game answers taps again";
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
}

}  // namespace
}  // namespace online_test
