// The two limited gifts, bought with taps: the one-of-three ends its offer and withdraws the other energy offers; the
// triple gift's first pack sells three times at most.
#include "online/shop/limited_gifts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "online/online_fixture.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

// A tap on a pay button goes through here without further steering: the server accepts payments by
// default, and the start windows are closed first so that they cannot cover the offer under test.
// The level has to be written between NewSave and Start, so that the game already starts at level
// 10.
class LimitedGiftWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    online_test::CloseStartWindows(harness);
    harness.Server(Json::Object({{"pay", "accept"}}));
  }

  /// Lets a tapped purchase arrive and its reward window go.
  void Deliver() {
    harness.Wait(5);
    UIManager::CloseIfOpen("ReceivedPage");
    harness.Wait(1);
  }

  test::Harness harness;
};

// Looks only at the windows still waiting in the queue; whether a window is on show is asked of
// UIManager instead.
bool Pending(const std::string& window) {
  const std::vector<std::string> pending = PopManager::PendingWindows();
  return std::find(pending.begin(), pending.end(), window) != pending.end();
}

TEST_F(LimitedGiftWindows, BuyingOneOfThreeEndsTheOfferAndWithdrawsTheOtherEnergyOffers) {
  // The group window holds the queue, so that the energy offers behind it wait.
  PopManager::PopWindow("GroupWindow");
  const char* withdrawn[] = {"BuyEnergyPage", "SweetPackPage", "SubscribePage"};
  for (const char* window : withdrawn) PopManager::PopWindow(window);
  // A deadline one hour ahead keeps the offer running; with 0 the window would close itself, as
  // the next test shows.
  GameData::PlayerData().Set("OneFromThree", TimerManager::NowT() + 3600);
  // The immediate call shows the window although GroupWindow holds the queue, so it can be tapped
  // while the other offers still wait.
  PopManager::PopWindowImmediate("OneFromThreeGiftWindow");
  harness.Wait(1);
  // Each pack shows all it holds: its energy and its chest.
  std::vector<std::string> texts;
  for (const Json& text : harness.Screen()["texts"].Items()) texts.push_back(text.String());
  for (const char* amount : {"x180", "x800", "x2000"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), amount), texts.end()) << amount;
  }
  // The count is taken over the texts of the whole screen, so another label reading "x1" would
  // break it as surely as a missing chest.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "x1"), 3);
  const int energy = harness.Get("player", "/Energy").Int();
  harness.Tap("OneFromThreeGiftWindow/payBtn#0");
  Deliver();
  EXPECT_EQ(harness.Get("player", "/Energy").Int() - energy, 180);
  // The value -1 marks an offer that has ended, as distinct from a deadline in the future or the 0
  // of an offer without one.
  EXPECT_EQ(harness.Get("player", "/OneFromThree").Long(), -1);
  EXPECT_FALSE(UIManager::IsWindowOpen("OneFromThreeGiftWindow"));
  for (const char* window : withdrawn) EXPECT_FALSE(Pending(window)) << window;
}

TEST_F(LimitedGiftWindows, AnOneOfThreeWindowWithoutADeadlineClosesItself) {
  GameData::PlayerData().Set("OneFromThree", 0);
  PopManager::PopWindowImmediate("OneFromThreeGiftWindow");
  harness.Wait(2);
  EXPECT_FALSE(UIManager::IsWindowOpen("OneFromThreeGiftWindow"));
}

TEST_F(LimitedGiftWindows, TheTripleGiftsFirstPackSellsThreeTimesAtMost) {
  // Two of the three sales are already used, so the label must offer 3 - 2 = 1 more, and a single
  // purchase reaches the limit.
  GameData::PlayerData().Set("TripleGift", Json::Object({{"payCount", 2}}));
  ::LimitedGifts::QueueTripleGift();
  harness.Wait(1);
  ASSERT_TRUE(UIManager::IsWindowOpen("TripleGiftPage"));
  const ui::BaseWindow* page = UIManager::FindWindow("TripleGiftPage");
  // The node is kept across the purchase and read again afterwards, so the page has to update its
  // packs in place; if it rebuilt them, this node would no longer be the one on show.
  const engine::Node first = page->Root().FindAll("pack")[0];
  EXPECT_EQ(first.Find("limit").GetString("text"), "限购1次");
  harness.Tap("TripleGiftPage/payBtn#0");
  Deliver();
  EXPECT_EQ(harness.Get("player", "/TripleGift/payCount").Int(), 3);
  EXPECT_FALSE(first.Find("payBtn").Active()) << "the fourth cannot be bought";
  EXPECT_TRUE(page->Root().FindAll("pack")[1].Find("payBtn").Active()) << "the other packs stay on sale";
}

}  // namespace
