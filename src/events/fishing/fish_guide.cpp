// The fishing event's tutorial: two steps on the controls that the event passes in. It parks the pop-up queue, so that
// a notice queued behind its own never covers the entry that its first step waits on.
// The first step's hand points at the control's icon where it has one.
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"

SHELLBAY_FEATURE_GUIDE(fish, {
                                 .startsInTown = false,
                                 .steps = {guide::Given(), guide::Given()},
                                 .beforeStep =
                                     [](int step, const engine::Node&) {
                                       if (step == 2) GuidePage::RemoveClickPointer();
                                     },
                                 .afterStep =
                                     [](int step, const engine::Node& given) {
                                       const engine::Node icon =
                                           step == 0 && given ? given.TryFind("icon") : engine::Node();
                                       if (icon) GuidePage::RefreshClickPointer(icon);
                                     },
                             });
