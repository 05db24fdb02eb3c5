// Stand-ins for what the main screen asks of the town map, and the decoration events, until they are
// built: no drag and no decoration event.
#include "engine/base/run_state.h"
#include "town/decoration_events/decoration_events.h"
#include "town/map/map_manager.h"

namespace {
struct Drag {
  Vec2 lastPos;
};
}  // namespace

Vec2 MapManager::LastPos() { return engine::RunState<Drag>().lastPos; }
void MapManager::SetLastPos(Vec2 position) { engine::RunState<Drag>().lastPos = position; }
engine::Button MapManager::TaskBtn() { return {}; }
engine::Node MapManager::ChangeRenovateBtn() { return {}; }

namespace UIManager {
void CheckMainDecorActivityActive() {}
void CheckMonthEventEverySecond() {}
}  // namespace UIManager
