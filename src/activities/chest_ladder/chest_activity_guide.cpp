// The chest ladder's tutorial: its button, the rules of its page, then the confirm of its reward page.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(chestActivity,
                       {
                           .steps = {guide::SideEntry("chestActivityBtn"),
                                     guide::OnPage("ChestActivityPage", "chestActivityRulesBtn"),
                                     guide::OnPage("ChestActivityRewardPage", "chestActivityRewardConfirmBtn")},
                       });
