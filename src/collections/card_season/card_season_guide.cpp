// The card season's tutorial: two steps on the controls that the season passes in, with the skip button.
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"

SHELLBAY_FEATURE_GUIDE(cardSeason, {
                                       .steps = {guide::Given(), guide::Given()},
                                       .offersSkip = true,
                                       .beforeStep =
                                           [](int step, const engine::Node&) {
                                             if (step == 2) GuidePage::RemoveClickPointer();
                                           },
                                   });
