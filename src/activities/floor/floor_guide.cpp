// The floor week event's tutorial: its button, then the rules of its page. It speaks the lottery's lines.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(floor, {
                                  .group = "lotteryActivity",
                                  .steps = {guide::SideEntry("floorBtn"), guide::OnPage("FloorPage", "floorRulesBtn")},
                              });
