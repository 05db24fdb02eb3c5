// The passes offered after an event: the slots that the passes fill, a purchase reported back, and the question
// before they are given up, which turns back or destroys the page.
#include <gtest/gtest.h>

#include "core/bus/event_manager.h"
#include "events/framework/activity_end_pass_buy_page.h"
#include "support/harness.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace events_test {
namespace {

using Pass = events::ActivityEndPassBuyPage::ActivityEndPassItem;

// Follows the page of left-over passes from its opening to the player's giving it up. The setup
// closes whatever the start has opened, which lets the test end by demanding that no window is
// left. A pass carries its rewards, its price and a callback, which the buy button runs; a
// completed purchase is reported to the page separately, by an event.
class EndPassPage : public testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    while (!harness.Screen()["windows"].Empty()) {
      const Json windows = harness.Screen()["windows"];
      // Works from the end of the list until it is empty. A window without a closeBtn would end
      // the setup here, because Tap throws when the control is not there.
      harness.Tap(windows[windows.Size() - 1].String() + "/closeBtn");
      harness.Wait(1);
    }
  }

  test::Harness harness;
};

TEST_F(EndPassPage, PassesFillTheirSlotsAndTheCloseAsksBeforeTheyAreGivenUp) {
  int bought = 0;
  PopManager::PopWindow("ActivityEndPassBuyPage",
                        {std::vector<Pass>{{{{101, 2}, {303, 1}}, 30, [&] { ++bought; }}, {{{500, 3}}, 68, {}}}, 0});
  harness.Wait(1);
  const std::string texts = harness.Screen()["texts"].Dump();
  EXPECT_NE(texts.find("￥30"), std::string::npos);
  EXPECT_NE(texts.find("￥68"), std::string::npos);
  EXPECT_NE(texts.find("x2"), std::string::npos);
  harness.Tap("ActivityEndPassBuyPage/btn_buy");
  EXPECT_EQ(bought, 1);
  // Slots count from 0 and the bare name means the first, so #2 would be a third one, which two
  // passes must not fill.
  EXPECT_THROW(harness.Tap("ActivityEndPassBuyPage/btn_buy#2"), test::HarnessError) << "a third slot";

  // The second pass bought: only it is offered.
  VelFramework::EventManager::SendLogicMsg(nullptr, NetApis::EventId::BuyEndPassSucess, {1});
  harness.Wait(0.2);
  EXPECT_EQ(harness.Screen()["texts"].Dump().find("￥30"), std::string::npos);

  harness.Tap("ActivityEndPassBuyPage/btn_close");
  harness.Wait(1);
  // Asking only hides the page, so that cancelling can show it again. Only the confirmation
  // destroys it, after which FindWindow returns null.
  EXPECT_FALSE(UIManager::IsWindowOpen("ActivityEndPassBuyPage"));
  EXPECT_NE(harness.Screen()["texts"].Dump().find("关闭后,你将失去本次机会"), std::string::npos);
  harness.Tap("CommonConfirmPage/cancelBtn");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("ActivityEndPassBuyPage")) << "turned back";

  harness.Tap("ActivityEndPassBuyPage/btn_close");
  harness.Wait(1);
  harness.Tap("CommonConfirmPage/confirmBtn");
  harness.Wait(1);
  EXPECT_EQ(UIManager::FindWindow("ActivityEndPassBuyPage"), nullptr) << "given up: destroyed";
  EXPECT_TRUE(harness.Screen()["windows"].Empty());
}

}  // namespace
}  // namespace events_test
