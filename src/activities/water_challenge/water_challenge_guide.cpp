// The water challenge's tutorial, from its notice: the start button, the match page's close (without the hand), then
// the rules. Offered once.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(waterChallenge,
                       {
                           .startsInTown = false,
                           .steps = {guide::OnPage("WaterChallengeNoticeWindow", "noticeStartBtn"),
                                     {guide::OnPage("WaterChallengeWindow", "waterMatchCloseBtn"), guide::Nothing()},
                                     guide::OnPage("WaterChallengeWindow", "waterRulesBtn")},
                           .sideGuideBit = 12,
                       });
