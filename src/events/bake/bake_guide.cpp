// The bake event's tutorial: four steps on the controls that the event passes in; the third leaves the overlay down.
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"

SHELLBAY_FEATURE_GUIDE(bake, {
                                 .steps = {guide::Given(), guide::Given(), guide::Given(), guide::Given()},
                                 .beforeStep =
                                     [](int step, const engine::Node&) {
                                       if (step == 4) GuidePage::RemoveClickPointer();
                                     },
                                 .afterStep =
                                     [](int step, const engine::Node&) {
                                       if (step == 2) GuidePage::RefreshGuidePage(false);
                                     },
                             });
