// The town map's state within a run, shared by the map's own sources.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/run_state.h"
#include "engine/json/json.h"
#include "engine/scene/widgets.h"
#include "engine/scene/world.h"
#include "town/map/map_camera.h"
#include "ui/widgets/button_group.h"

namespace town {

struct MapState {
  Vec2 lastPos{0, 0};
  town::MapCamera camera;
  std::optional<std::vector<bool>> renovateLoaded;
  bool eventRenovateLoaded = false;
  int renovateId = -1;
  int renovateEventId = -1;
  int renovateWeekActivityId = -1;
  engine::Node root;
  engine::World world;
  engine::Button taskBtn;
  Vec3 taskPoint{};
  engine::Node preview;
  /// The town's still parts, and whether they are drawn from their picture now.
  engine::Node stillParts;
  bool stillCached = false;
  /// Builds everything in one step instead of a piece a frame.
  bool atOnce = false;
  /// The pictures of the pieces that the load's first view built ahead of their turn, and whether it has.
  std::set<std::string> builtAhead;
  bool firstViewBuilt = false;
  /// What the first view was built from (see `MapManager::BuildFirstViewAhead`).
  std::string firstViewInputs;
  /// Each of the scenery's props, once the load has made it (`sceneryBuilt`) and whether it stands (`sceneryStands`).
  std::vector<bool> sceneryBuilt;
  std::vector<bool> sceneryStands;
  /// Where among the world's parts the change of looks' tips go once they are built.
  int changeTipsIndex = 0;
  // The renovation choice.
  engine::Node choicePanel;
  bool choiceWired = false;
  bool fastRenovate = false;
  Json buildOperation;
  std::function<void()> buildDone;
};

/// The choice panel, made and wired on first use.
engine::Node ChoicePanel();
std::vector<ui::ButtonGroup> VariantButtons();
std::vector<ui::ButtonGroup> DecorationButtons();
/// A previewed piece bobs up and down until it is chosen or put back.
void Bob(const engine::Node& piece);
void StopBob(const engine::Node& piece);
/// Builds the change of looks into the map once it stands.
void SetUpChangeMode();
/// After a confirmed change: the tips again, with none chosen.
void AfterChange();

inline MapState& State() { return engine::RunState<MapState>(); }

}  // namespace town
