// Sample state for the shop's and the packs' windows.
#include "engine/base/scope.h"
#include "samples.h"

GALLERY_SAMPLE(AdCardPage, {}, [] { return ui::WindowArgs{engine::Action{}}; });
