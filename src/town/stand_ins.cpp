// Stand-ins for the story player, until they are built. Delete this file when the
// real ones land.
#include "town/story/plot_manager.h"

void PlotManager::BuildInit() {
  // TODO(unbuilt)
}
void PlotManager::ShowStoryMask(PlotType) {
  // TODO(unbuilt)
}
