// The race event's tutorial: two steps on the controls that the event passes in, begun wherever the player is.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(puggsy, {.startsInTown = false, .steps = {guide::Given(), guide::Given()}});
