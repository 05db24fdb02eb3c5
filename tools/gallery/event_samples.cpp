// Sample state for the event framework's windows.
#include "events/framework/activity_end_pass_buy_page.h"
#include "samples.h"
#include "ui/shared_pages/common_confirm_page.h"

// The arguments sit in a lambda, so they are built when the window is opened and not while the
// samples register.
GALLERY_SAMPLE(CommonConfirmPage, {}, [] {
  return ui::WindowArgs{std::string("放弃奖励"),
                        std::string("关闭后,你将失去本次机会"),
                        std::string("放弃"),
                        std::string("再想想"),
                        ui::CommonConfirmPage::Confirm([] { return true; }),
                        engine::Action{}};
});
GALLERY_SAMPLE(ActivityEndPassBuyPage, {}, [] {
  using Pass = events::ActivityEndPassBuyPage::ActivityEndPassItem;
  // Two items, with three and two number pairs, show the page with lists of unequal length.
  return ui::WindowArgs{std::vector<Pass>{{{{101, 2}, {3600, 50}, {303, 1}}, 30, {}}, {{{500, 3}, {3601, 20}}, 68, {}}},
                        0};
});
