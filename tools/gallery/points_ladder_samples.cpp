// Sample state for the points ladder's page, which takes no arguments and reads the ladder of the running game.
#include "samples.h"

GALLERY_SAMPLE(ButterFlyPage, {}, [] { return ui::WindowArgs{}; });
