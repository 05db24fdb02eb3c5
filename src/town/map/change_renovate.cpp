// Changing built looks: a brush over every spot of a finished task whose look was chosen and over every decoration
// slot, and the choice panel reopened for it with its saved look marked; leaving puts the saved looks back.
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "engine/motion/routine.h"
#include "engine/scene/scene.h"
#include "town/map/event_decorations.h"
#include "town/map/map_manager.h"
#include "town/map/map_state.h"
#include "town/map/town_pieces.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

using town::MapState;
using town::State;

constexpr float kTipHeight = 90;
// A decoration stands lower than a building.
constexpr float kSlotTipHeight = 50;
// The slots stand close together: their tips are smaller.
constexpr float kSlotTipScale = 0.6f;

engine::Node Part(const char* name) {
  const engine::Node panel = State().root ? State().root.TryFind("ChangeRenovatePanel") : engine::Node{};
  return panel ? panel.Find(name) : engine::Node{};
}

void BuildTips(const engine::World& world);

/// The tips over the spots and slots that can change, built when first asked for: the start does not show them.
engine::Node Tips() {
  const engine::World world = town::MapWorld();
  if (!world || !State().root || !State().root.TryFind("ChangeRenovatePanel")) return {};
  if (const engine::Node built = world.TryFind("changeTips")) return built;
  BuildTips(world);
  return world.TryFind("changeTips");
}

// The decoration slots' tips are grouped by the kind of slot, each named by its number; the spots' are named d_t.
constexpr const char* kSlotKinds[] = {"Event", "WeekActivity"};

std::vector<engine::Node> AllTips() {
  std::vector<engine::Node> tips;
  for (const engine::Node& tip : Tips().Children()) {
    if (tip.Name().find('_') != std::string::npos) {
      tips.push_back(tip);
    } else {
      for (const engine::Node& slotTip : tip.Children()) tips.push_back(slotTip);
    }
  }
  return tips;
}

/// Only the spots of tasks already done can change, and only the slots with a decoration to choose.
void UpdateChangeRenovateTip() {
  const Json player = GameData::PlayerData();
  const int day = player["Day"].Int(1), task = player["Task"].Int(1);
  for (const engine::Node& tip : Tips().Children()) {
    const std::string name = tip.Name();
    if (name.find('_') == std::string::npos) continue;
    const int d = std::stoi(name), t = std::stoi(name.substr(name.find('_') + 1));
    tip.SetActive(d < day || (d == day && t < task));
  }
  // A slot offers a change once it has a decoration beside its default look.
  for (const char* kind : kSlotKinds) {
    const bool week = std::string_view(kind) == "WeekActivity";
    const Json slots = week ? player["WeekActivityRenovate"] : town::EventSlots();
    for (const engine::Node& tip : Tips().Find(kind).Children()) {
      const int64_t mask = slots[std::stoi(tip.Name())][1].Long();
      tip.SetActive((mask & ~int64_t{1}) != 0);
    }
  }
}

/// The tip of the spot or slot being changed steps aside, so that its looks can be seen; the others stay, to open
/// another spot.
void HideOpenTip(const engine::Node& open) {
  UpdateChangeRenovateTip();
  if (open) open.SetActive(false);
}

void CloseMode() {
  MapState& state = State();
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  UIManager::ShowHideUI(true);
  Part("changeRenovatePanel").SetActive(false);
  Part("returnRenovateBtn").SetActive(false);
  Tips().SetActive(false);
  state.fastRenovate = false;
}

void Exit() {
  CloseMode();
  Part("exitRenovateBtn").SetActive(false);
  MapManager::ReCoverRenovate();
  MapManager::ShowRenovate(false, "", 0);
  for (const ui::ButtonGroup& button : town::VariantButtons()) button.CheckToggleState();
  for (const ui::ButtonGroup& button : town::DecorationButtons()) button.CheckToggleState();
  for (const engine::Node& tip : AllTips()) engine::Toggle(tip).SetOnSilently(false);
}

/// Flies the camera to a spot, zooming all the way out; with `block` no touch reaches the town on the way.
engine::Routine FlyTo(Vec3 spot, bool block) {
  if (block) LoadingPage::ShowBlock(true);
  town::MapCamera& camera = State().camera;
  const Vec3 from = camera.rig;
  const float fromDistance = camera.distance;
  for (float e = 0; e < 0.5f; e += 1.f / 60) {
    camera.rig = from + (spot - from) * (e / 0.5f);
    camera.distance = fromDistance + (town::kZoomMax - fromDistance) * (e / 0.5f);
    town::ShowCamera();
    co_await engine::NextFrame();
  }
  camera.rig = spot;
  camera.distance = town::kZoomMax;
  town::ShowCamera();
  if (block) LoadingPage::ShowBlock(false);
}

void ChangeRenovate(const std::string& name) {
  MapState& state = State();
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  MapManager::ReCoverRenovate();
  Part("exitRenovateBtn").SetActive(true);
  Part("returnRenovateBtn").SetActive(false);
  const int d = std::stoi(name), t = std::stoi(name.substr(name.find('_') + 1));
  MapManager::ShowRenovate(true, "Normal", d * 10000 + t);
  // The spot's own piece: "1_1_" must not take the pieces of task 10 or 11.
  const std::string prefix = name + "_";
  int variant = 0;
  state.preview = {};
  for (const engine::Node& piece : town::DayContainer(d).Children()) {
    if (!piece.Name().starts_with(prefix)) continue;
    state.preview = piece;
    variant = std::stoi(piece.Name().substr(prefix.size()));
    break;
  }
  town::Bob(state.preview);
  HideOpenTip(Tips().TryFind(name));
  const Vec3 spot = town::SpotPlace(name + "_0");
  engine::Start(state.root, FlyTo({spot.x, 0, spot.z - 60}, true));
  if (variant >= 1) ui::ButtonGroup::DisableAllButtonsButThis(variant - 1, town::VariantButtons());
}

/// Reopens the choice of decorations for slot `slot` of the event's slots ("Event") or of the week activities, its
/// saved decoration marked.
void ChangeDecoration(const std::string& kind, int slot) {
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  MapManager::ReCoverRenovate();
  Part("exitRenovateBtn").SetActive(true);
  Part("returnRenovateBtn").SetActive(false);
  const bool week = kind == "WeekActivity";
  MapManager::ShowRenovate(true, kind, slot);
  const Json player = GameData::PlayerData();
  const int code = (week ? player["WeekActivityRenovate"] : town::EventSlots())[slot][0].Int();
  const std::vector<ui::ButtonGroup> buttons = town::DecorationButtons();
  if (code >= 0 && code < static_cast<int>(buttons.size())) ui::ButtonGroup::DisableAllButtonsButThis(code, buttons);
  HideOpenTip(Tips().Find(kind).TryFind(std::to_string(slot)));
  const Vec3 at = week ? town::WeekSlotPlace(slot) : town::EventSlotPlace(slot);
  engine::Start(State().root, FlyTo({at.x, 0, at.z - 60}, false));
}

void OpenMode() {
  MapState& state = State();
  const engine::Node button = Part("changeRenovateBtn");
  if (MapManager::RenovateLoaded()) {
    GameUtil::ShowTip("正在加载", button.WorldPosition() - Vec2{25, 0}, 43);
    return;
  }
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  UpdateChangeRenovateTip();
  UIManager::ShowHideUI(false);
  Part("changeRenovatePanel").SetActive(true);
  Part("returnRenovateBtn").SetActive(true);
  Tips().SetActive(true);
  state.fastRenovate = true;
}

}  // namespace

namespace {

void BuildTips(const engine::World& world) {
  const engine::Node tips = engine::Instantiate("TownGroup", world);
  if (!tips) return;
  tips.SetName("changeTips");
  tips.SetActive(false);
  // In the place among the world's parts that it had when it was built with the map.
  tips.SetSiblingIndex(State().changeTipsIndex);
  for (const Json& spot : town::ReadTownTable("Town")["spots"].Items()) {
    if (!spot["choice"].Bool()) continue;
    const engine::Node tip = engine::Instantiate("ChangeRenovateTip", tips);
    const std::string name = spot["id"].String();
    tip.SetName(name);
    const Vec3 at = town::ToVec3(spot["at"]);
    world.Place(tip, {at.x, kTipHeight, at.z});
    engine::Toggle(tip).OnChange([name](bool on) {
      if (on) ChangeRenovate(name);
    });
  }
  const Json player = GameData::PlayerData();
  for (const char* kind : kSlotKinds) {
    const bool week = std::string_view(kind) == "WeekActivity";
    const engine::Node group = engine::Instantiate("TownGroup", tips);
    group.SetName(kind);
    const int slots = (week ? player["WeekActivityRenovate"] : town::EventSlots()).Size();
    for (int s = 0; s < slots; ++s) {
      const engine::Node tip = engine::Instantiate("ChangeRenovateTip", group);
      tip.SetName(std::to_string(s));
      tip.SetScale(kSlotTipScale);
      const Vec3 at = week ? town::WeekSlotPlace(s) : town::EventSlotPlace(s);
      world.Place(tip, {at.x, kSlotTipHeight, at.z});
      engine::Toggle(tip).OnChange([kind = std::string(kind), s](bool on) {
        if (on) ChangeDecoration(kind, s);
      });
    }
  }
  // Faded with the pieces near the camera, as a camera's move fades them.
  town::FadeNearPieces(world);
}

}  // namespace

void town::SetUpChangeMode() {
  MapState& state = State();
  const engine::World world = MapWorld();
  if (!state.root || !world || state.root.TryFind("ChangeRenovatePanel")) return;
  if (!engine::Instantiate("ChangeRenovatePanel", state.root)) return;
  state.changeTipsIndex = world.ChildCount();
  // The main screen shows the button from the special orders' level on; the map may come after its set-up.
  if (GameData::PlayerData()["Level"].Int() >= GameConfig::Get().specialUnlockLevel) {
    Part("changeRenovateBtn").SetActive(true);
  }
  engine::Button(Part("changeRenovateBtn")).OnClick(OpenMode);
  engine::Button(Part("returnRenovateBtn")).OnClick(CloseMode);
  engine::Button(Part("exitRenovateBtn")).OnClick(Exit);
}

void town::AfterChange() {
  Part("exitRenovateBtn").SetActive(false);
  Part("returnRenovateBtn").SetActive(true);
  for (const engine::Node& tip : AllTips()) engine::Toggle(tip).SetOnSilently(false);
  UpdateChangeRenovateTip();
}

engine::Node MapManager::ChangeRenovateBtn() { return Part("changeRenovateBtn"); }
