// The dice board's tutorial: its button, the rules button, the rules themselves (the hand on their close), then the
// start button.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(monopoly, {
                                     .steps = {guide::SideEntry("monopolyBtn"),
                                               guide::OnPage("MonopolyPage", "monopolyRulesBtn"),
                                               {guide::OnPage("MonopolyPage", "monopolyRulesPage"),
                                                guide::OnPage("MonopolyPage", "monopolyRulesCloseBtn")},
                                               guide::OnPage("MonopolyPage", "startBtn")},
                                 });
