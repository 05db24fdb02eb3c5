// The treasure hunt's tutorial: its button, the rules button, the rules themselves (the hand on their close), then a
// bubble of its window; with the skip button.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(treasureHunt, {
                                         .steps = {guide::SideEntry("treasureHuntBtn"),
                                                   guide::OnPage("TreasureHuntWindow", "treasureHuntRulesBtn"),
                                                   {guide::OnPage("TreasureHuntWindow", "treasureHuntRulesPage"),
                                                    guide::OnPage("TreasureHuntWindow", "treasureHuntRulesCloseBtn")},
                                                   guide::OnPage("TreasureHuntWindow", "bubble")},
                                         .offersSkip = true,
                                     });
