#include "town/map/map_manager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/config/game_config.h"
#include "core/input/pointer_switch.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/base/start_marks.h"
#include "engine/motion/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "town/map/event_decorations.h"
#include "town/map/map_camera.h"
#include "town/map/map_state.h"
#include "town/map/sharp_pictures.h"
#include "town/map/town_ambience.h"
#include "town/map/town_pieces.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/red_dots.h"

namespace {

using town::MapState;
using town::State;

std::string Text(int number) { return std::to_string(number); }

/// The town map's per-frame work: the camera's input, and the ground following the camera.
class TownMap final : public engine::Component {
 public:
  explicit TownMap(engine::Node root) : Component(std::move(root)) {}

 protected:
  void OnFrame() override {
    MapState& state = State();
    const engine::CameraPose before = state.world.Camera();
    // While the tutorial's overlay is up the town stays where its pointer shows.
    if (!guide) guide = engine::SceneRoot().TryFind("GuidePage");
    if (MapManager::MouseEnable() && !(guide && guide.Active())) {
      state.camera.Frame(engine::Touches(), engine::Wheel(), state.lastPos, engine::PointerIsMouse());
    } else {
      // No input, but a glide already under way runs out.
      std::vector<engine::Touch> none;
      Vec2 origin{0, 0};
      state.camera.Frame(none, 0, origin);
    }
    const bool moved = before.rig != state.camera.rig || before.distance != state.camera.distance - town::kHangBack;
    if (moved) town::ShowCamera();
    // While the camera moves, every still part changes place each frame, and a picture of them would be drawn again
    // each frame as well; once it rests and the pictures are drawn at their size, they are drawn from one.
    const bool settled = town::SharpenResting() && !moved;
    // What the moves left far off the screen is put in its place once the camera has rested.
    if (settled) state.world.CatchUp();
    if (settled != state.stillCached && state.stillParts) {
      state.stillCached = settled;
      state.stillParts.SetFlag("cached", settled);
    }
  }

  // A hidden town (the board shown) lets go of the picture of its still parts; it is drawn again once the town shows
  // and its camera rests.
  void OnHidden() override {
    MapState& state = State();
    if (state.stillCached && state.stillParts) {
      state.stillCached = false;
      state.stillParts.SetFlag("cached", false);
    }
  }

 private:
  engine::Node guide;
};

}  // namespace

namespace town {

std::vector<int> OtherDaysOrder(int day, int count) {
  std::vector<int> order;
  int before = day - 1, after = day + 1;
  for (int r = 0; r < count - 1; ++r) {
    if (r % 2 == 1 && before >= 1) {
      order.push_back(before--);
    } else if (after <= count) {
      order.push_back(after++);
    } else if (before >= 1) {
      order.push_back(before--);
    }
  }
  return order;
}

std::string SavedLook(const Json& renovate, int day, int task) {
  const std::string prefix = Text(day) + "_" + Text(task) + "_";
  std::string saved;
  for (const Json& name : renovate[day - 1].Items()) {
    if (name.String().starts_with(prefix)) saved = name.String();
  }
  return saved;
}

int CustomerCount(int day) {
  if (day > 17) return 5;
  if (day > 7) return 4;
  if (day >= 2) return 2;
  return 0;
}

engine::World MapWorld() { return State().world; }

void ShowCamera() {
  MapState& state = State();
  if (!state.world) return;
  state.world.SetCamera({.rig = state.camera.rig,
                         .distance = state.camera.distance - kHangBack,
                         .fieldOfView = state.camera.fieldOfView});
  // The task button keeps a size of its own, shrinking as the camera comes nearer.
  if (state.taskBtn) {
    state.taskBtn.SetWorldPosition(state.world.ToScreen(state.taskPoint));
    state.taskBtn.SetScale(MapCamera::TaskButtonScale(state.camera.distance));
  }
  LayOutGround(state.root.Find("Ground"));
  FadeNearPieces(state.world);
}

}  // namespace town

using town::ShowCamera;

bool MapManager::MouseEnable() { return PointerSwitch::MouseEnable(); }
void MapManager::SetMouseEnable(bool enable) { PointerSwitch::SetMouseEnable(enable); }
bool MapManager::PreMouseEnable() { return PointerSwitch::Blocked(); }
void MapManager::SetPreMouseEnable(bool block) { PointerSwitch::SetBlocked(block); }
Vec2 MapManager::LastPos() { return State().lastPos; }
void MapManager::SetLastPos(Vec2 position) { State().lastPos = position; }
engine::Button MapManager::TaskBtn() { return State().taskBtn; }
const std::optional<std::vector<bool>>& MapManager::RenovateLoaded() { return State().renovateLoaded; }
bool MapManager::EventRenovateLoaded() { return State().eventRenovateLoaded; }
bool MapManager::FirstViewBuilt() { return State().firstViewBuilt; }

void MapManager::SetCameraPos(Vec3 pos, int distance, bool isReset) {
  town::MapCamera& camera = State().camera;
  if (!isReset) camera.rig = pos;
  if (distance >= 0 && distance <= town::kZoomMax) camera.distance = static_cast<float>(distance);
  ShowCamera();
}

namespace {

/// The map's holder: the main screen's, or the scene's root behind everything when there is no main screen.
engine::Node BuildMap() {
  MapState& state = State();
  if (state.root) return state.root;
  engine::Node holder = engine::SceneRoot().TryFind("mapHolder");
  if (!holder) holder = engine::SceneRoot();
  state.root = engine::Instantiate("TownMap", holder);
  if (!state.root) return {};
  if (holder == engine::SceneRoot()) state.root.MoveToFirst();
  state.world = state.root.Find("mapPanel");
  state.stillParts = state.root.Find("stillParts");
  state.taskBtn = state.root.Find("taskBtn");
  // The task button above the character opens the same task page as the one in the bottom bar, whether the main
  // screen has wired its buttons yet or not.
  state.taskBtn.SetOnClick([] {
    if (const engine::Button bar = ui::Scene().taskBtn) bar.Click();
  });
  UIManager::ShowTaskPrice();
  state.root.Add<TownMap>();
  town::SetUpChangeMode();
  return state.root;
}

/// The scenery's props are many and small, and repeat their pictures: the load builds the unseen ones this many a
/// frame.
constexpr int kSceneryPropsAFrame = 4;

/// A piece of the load in its turn: false, and nothing built, when the first view built it ahead.
bool AddInTurn(const engine::Node& parent, const std::string& key, const std::string& name, Vec3 at) {
  if (State().builtAhead.contains(key)) return false;
  town::AddPiece(parent, key, name, at);
  return true;
}

/// Builds at once every piece that the camera's first view shows, in the order of the load, and the people.
void BuildFirstView(int day, int count, const Json& taskRow) {
  MapState& state = State();
  const Json player = GameData::PlayerData();
  const auto ahead = [&](const engine::Node& parent, const std::string& key, const std::string& name, Vec3 at) {
    if (!town::InView(key, at)) return;
    state.builtAhead.insert(key);
    town::AddPiece(parent, key, name, at);
  };
  if (count > 0) {
    // The days' containers are made in the order of the load, which is the order they are drawn in.
    std::vector<int> days = {day};
    for (const int other : town::OtherDaysOrder(day, count)) days.push_back(other);
    // Each container is looked up once: finding it by name searches the whole world.
    std::vector<engine::Node> containers;
    for (const int d : days) containers.push_back(town::DayContainer(d));
    for (size_t i = 0; i < days.size(); ++i) {
      for (const Json& name : player["Renovate"][days[i] - 1].Items()) {
        ahead(containers[i], town::PieceKey(name.String()), name.String(), town::SpotPlace(name.String()));
      }
    }
    MapManager::CreateCharacter(taskRow["ani"], true);
  }
  const Json slots = town::EventSlots();
  for (int s = 0; s < slots.Size(); ++s) {
    const int code = slots[s][0].Int();
    ahead(state.root.Find("eventPanel"), town::EventDecorationKey(s, code), Text(s) + "_" + Text(code),
          town::EventSlotPlace(s));
  }
  const Json weekSlots = player["WeekActivityRenovate"];
  for (int s = 0; s < weekSlots.Size(); ++s) {
    const int code = weekSlots[s][0].Int();
    ahead(state.root.Find("weekActivityPanel"), town::WeekDecorationKey(s, code), Text(s) + "_" + Text(code),
          town::WeekSlotPlace(s));
  }
  for (int i = 0; i < GameData::ChessBoard()["Special"]["step"].Int(); ++i) {
    ahead(state.root.Find("specialPanel"), "Build/Special/Special_" + Text(i), "Special_" + Text(i),
          town::SpecialPlace(i));
  }
  for (const Json& n : player["Community"]["renovate"].Items()) {
    const std::string name = "Community_" + n.String();
    ahead(state.root.Find("communityPanel"), "Build/Community/" + name, name, town::CommunityPlace(n.String()));
  }
  state.firstViewBuilt = true;
}

/// Builds every piece of day `day` into its container, one a frame.
engine::Routine LoadDay(int day) {
  MapState& state = State();
  const Json renovate = GameData::PlayerData()["Renovate"];
  const engine::Node container = town::DayContainer(day);
  for (const Json& name : renovate[day - 1].Items()) {
    if (AddInTurn(container, town::PieceKey(name.String()), name.String(), town::SpotPlace(name.String())) &&
        !state.atOnce) {
      co_await engine::NextFrame();
    }
  }
  if (state.renovateLoaded && day - 1 < static_cast<int>(state.renovateLoaded->size())) {
    (*state.renovateLoaded)[day - 1] = true;
  }
}

}  // namespace

namespace {

/// What the first view is built from, as text: the story's day and task, the built pieces, the slots and the level.
std::string FirstViewInputs() {
  const Json player = GameData::PlayerData();
  return Json::Array({player["Day"], player["Task"], player["Level"], player["Renovate"], town::EventSlots(),
                      player["WeekActivityRenovate"], GameData::ChessBoard()["Special"]["step"],
                      player["Community"]["renovate"]})
      .Dump();
}

/// Builds the map, its ground at the first view's camera, and at once every piece that the camera first shows, their
/// pictures drawn on the pictures' own threads until `ShowHeldPictures`. False when the map cannot be built.
bool BuildTheFirstView() {
  MapState& state = State();
  if (state.firstViewBuilt) return true;
  if (!BuildMap()) return false;
  engine::StartMark("town map laid out");
  const Json player = GameData::PlayerData();
  const Json renovate = player["Renovate"];
  const int count = renovate.Size();
  const int day = std::clamp(player["Day"].Int(1), 1, std::max(1, count));
  const int task = player["Task"].Int(1);
  const Json taskRow = town::TaskRow(day, task);
  const Vec3 at = taskRow.Exists() ? town::ToVec3(taskRow["camera"]) : town::SpotCamera(day, task);
  MapManager::SetCameraPos({at.x, 0, at.z}, 195, false);
  // The ground is laid out for the first view's camera only: a path laid out for another camera and then hidden
  // would keep its size, and the first frame would paint its round ends at that size all the same.
  town::BuildGround(state.root.Find("Ground"));
  // Its pictures are drawn side by side while its pieces are built.
  town::HoldSharpPictures();
  town::BuildScenery(state.root.Find("sceneryPanel"), state.atOnce);
  engine::StartMark("scenery built");
  BuildFirstView(day, count, taskRow);
  state.firstViewInputs = FirstViewInputs();
  engine::StartMark("first view built");
  return true;
}

}  // namespace

void MapManager::BuildFirstViewAhead() { BuildTheFirstView(); }

engine::Routine MapManager::LoadRenovate() {
  MapState& state = State();
  // A first view built ahead, while the main load set up the rest, is built again if what it shows changed since.
  if (state.firstViewBuilt && state.firstViewInputs != FirstViewInputs()) {
    engine::StartMark("the first view changed");
    state.root.Destroy();
    const bool atOnce = state.atOnce;
    state = MapState{};
    state.atOnce = atOnce;
  } else if (state.firstViewBuilt) {
    // The coins may have changed since the task button was priced.
    UIManager::ShowTaskPrice();
  }
  if (!BuildTheFirstView()) co_return;
  const Json player = GameData::PlayerData();
  const Json renovate = player["Renovate"];
  const int count = renovate.Size();
  state.renovateLoaded = std::vector<bool>(count, false);
  const int day = std::clamp(player["Day"].Int(1), 1, std::max(1, count));
  // The rest follows a piece a frame, as the camera is not likely to have moved far by then, and the scenery's props
  // a few a frame.
  const engine::Node scenery = state.root.Find("sceneryPanel");
  town::ShowHeldPictures();
  engine::StartMark("first view pictures shown");
  while (town::BuildMoreScenery(scenery, kSceneryPropsAFrame)) co_await engine::NextFrame();

  if (count > 0) {
    engine::Routine current = LoadDay(day);
    co_await current;
  }
  const engine::Node eventPanel = state.root.Find("eventPanel");
  const Json slots = town::EventSlots();
  for (int s = 0; s < slots.Size(); ++s) {
    const int code = slots[s][0].Int();
    if (AddInTurn(eventPanel, town::EventDecorationKey(s, code), Text(s) + "_" + Text(code), town::EventSlotPlace(s)) &&
        !state.atOnce) {
      co_await engine::NextFrame();
    }
  }
  state.eventRenovateLoaded = true;
  const engine::Node weekPanel = state.root.Find("weekActivityPanel");
  const Json weekSlots = player["WeekActivityRenovate"];
  for (int s = 0; s < weekSlots.Size(); ++s) {
    const int code = weekSlots[s][0].Int();
    if (AddInTurn(weekPanel, town::WeekDecorationKey(s, code), Text(s) + "_" + Text(code), town::WeekSlotPlace(s)) &&
        !state.atOnce) {
      co_await engine::NextFrame();
    }
  }
  for (const int other : town::OtherDaysOrder(day, count)) {
    engine::Routine next = LoadDay(other);
    co_await next;
  }
  state.renovateLoaded.reset();

  const int specials = GameData::ChessBoard()["Special"]["step"].Int();
  for (int i = 0; i < specials; ++i) {
    AddInTurn(state.root.Find("specialPanel"), "Build/Special/Special_" + Text(i), "Special_" + Text(i),
              town::SpecialPlace(i));
  }
  for (const Json& n : player["Community"]["renovate"].Items()) {
    const std::string name = "Community_" + n.String();
    AddInTurn(state.root.Find("communityPanel"), "Build/Community/" + name, name, town::CommunityPlace(n.String()));
  }
  state.builtAhead.clear();
  town::StartAmbience(state.root.Find("mapPanel"));
}

void town::ReloadTown() {
  MapState& state = State();
  if (state.root) state.root.Destroy();
  state = MapState{};
  state.atOnce = true;
  engine::Start(engine::SceneRoot(), MapManager::LoadRenovate());
  state.atOnce = false;
}

void MapManager::Init() {
  // The renovation controls arrive with the choice panel; the camera's start is what the load placed.
}

void MapManager::ReCoverRenovate() {
  MapState& state = State();
  if (state.preview) town::StopBob(state.preview);
  const Json player = GameData::PlayerData();
  if (state.renovateId != -1) {
    const int d = state.renovateId / 10000, t = state.renovateId % 10000;
    const std::string saved = town::SavedLook(player["Renovate"], d, t);
    const engine::Node container = town::DayContainer(d);
    for (int v = 1; v <= 3; ++v) {
      const std::string name = Text(d) + "_" + Text(t) + "_" + Text(v);
      if (const engine::Node piece = container.TryFind(name)) {
        if (name == saved) {
          piece.SetActive(true);
        } else {
          piece.Destroy();
        }
      }
    }
    state.renovateId = -1;
  }
  // An event slot and a week-activity slot are put back alike.
  auto restoreSlot = [&](int& slot, const Json& slots, const char* panelName) {
    if (slot == -1) return;
    const std::string saved = Text(slot) + "_" + Text(slots[slot][0].Int());
    const std::string prefix = Text(slot) + "_";
    for (const engine::Node& child : state.root.Find(panelName).Children()) {
      if (!child.Name().starts_with(prefix)) continue;
      if (child.Name() == saved) {
        child.SetActive(true);
      } else {
        child.Destroy();
      }
    }
    slot = -1;
  };
  restoreSlot(state.renovateEventId, town::EventSlots(), "eventPanel");
  restoreSlot(state.renovateWeekActivityId, player["WeekActivityRenovate"], "weekActivityPanel");
}

std::vector<std::string> MapManager::CreateCharacter(const Json& ani, bool resetSit) {
  MapState& state = State();
  std::vector<std::string> placed;
  if (!state.root) return placed;
  const engine::Node panel = state.root.Find("characterPanel");
  for (const Json& entry : ani.Items()) {
    const std::string key = entry["character"].String();
    const Vec3 at = town::ToVec3(entry["position"]);
    town::AddPerson(panel, key, at, entry["mirror"].Bool() ? -1 : 1);
    if (entry["icon"].Bool() && state.taskBtn) {
      state.taskBtn.SetActive(true);
      // Above the head of a figure drawn at the people's scale.
      state.taskPoint = {at.x, at.y + 300 * town::kPersonScale + 30, at.z};
      ShowCamera();
    }
    placed.push_back(key);
  }
  if (resetSit) {
    const Json scene =
        GameConfig::Table().sceneTable.Exists() ? GameConfig::Table().sceneTable : town::ReadTownTable("Scene");
    const int day = GameData::PlayerData()["Day"].Int(1);
    if (scene.Size() > 0) {
      const Json seats = scene[engine::RandomInt(0, scene.Size())];
      for (int i = 0; i < std::min(town::CustomerCount(day), seats.Size()); ++i) {
        const Json seat = seats[i];
        const std::string key = seat["character"].String();
        if (std::find(placed.begin(), placed.end(), key) != placed.end()) continue;
        // Customers sit, and face the other way round from the story's people.
        town::AddPerson(panel, key + "sit", town::ToVec3(seat["position"]), seat["mirror"].Bool() ? 1 : -1);
      }
    }
  }
  return placed;
}

void MapManager::HideAllCharacters() {
  MapState& state = State();
  if (!state.root) return;
  for (const engine::Node& child : state.root.Find("characterPanel").Children()) {
    if (child != state.taskBtn) child.Destroy();
  }
}
