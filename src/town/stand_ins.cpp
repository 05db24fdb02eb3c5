// Stand-ins for the town, the story player and the decoration events, until they are built. Delete this file when the
// real ones land.
#include "engine/base/run_state.h"
#include "town/community/community_gifts.h"
#include "town/events/event_points.h"
#include "town/map/map_manager.h"
#include "town/story/plot_manager.h"

namespace {
struct Pointer {
  bool mouseEnable = true;
};
}  // namespace

engine::Routine MapManager::LoadRenovate() {
  // TODO(unbuilt)
  co_return;
}
void MapManager::Init() {
  // TODO(unbuilt)
}
bool MapManager::MouseEnable() {
  // TODO(unbuilt)
  return engine::RunState<Pointer>().mouseEnable;
}
void MapManager::SetMouseEnable(bool enable) {
  // TODO(unbuilt)
  engine::RunState<Pointer>().mouseEnable = enable;
}

void PlotManager::BuildInit() {
  // TODO(unbuilt)
}
void PlotManager::ShowStoryMask(PlotType) {
  // TODO(unbuilt)
}

namespace GameData {

void ChangeEventPoint(int) {
  // TODO(unbuilt)
}
void ChangeMainDecorActivityPoint(int) {
  // TODO(unbuilt)
}
void ChangeGifts(int, int) {
  // TODO(unbuilt)
}

}  // namespace GameData
