// The plots' builds on the map: the choice of a spot's look, the four build animations, and the cast and camera steps
// of an "animation" operation.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/base/text.h"
#include "engine/motion/clock.h"
#include "engine/motion/ease.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "online/backend/qv_interface.h"
#include "town/community/community.h"
#include "town/map/event_decorations.h"
#include "town/map/map_manager.h"
#include "town/map/map_state.h"
#include "town/map/town_pieces.h"
#include "town/story/plot_kinds.h"
#include "town/story/plot_manager.h"
#include "ui/widgets/button_group.h"

namespace {

using town::MapState;
using town::State;

// The plot kinds that build here, by their numbers; the features' redeeming kinds build their previews.
constexpr int kNormal = 0, kNewDay = 1, kSpecial = 2, kCommunity = 6, kWeekActivity = 8;

// Looks are numbered 1 to 3 while the buttons count from 0, so button `i` stands for look `i + 1`.
// Number 0 names what stands on the spot before its build.
constexpr int kVariants = 3;
// Here button and decoration share one number, 0 to 5, with 0 as the default look.
constexpr int kDecorations = 6;
constexpr float kPanelShown = 250, kPanelHidden = -185;
// The first day's tutorial counts the looks chosen for its tasks 1, 3, 4 and 5 as its steps 13, 24, 25 and 26.
constexpr int kFirstDayChoiceSteps[][2] = {{1, 13}, {3, 24}, {4, 25}, {5, 26}};

std::string Text(int number) { return std::to_string(number); }
// Day 3, task 2, look 1 gives "3_2_1". The same text names the node on the map and the entry in
// "Renovate", so the two can be matched by name.
std::string PieceName(int d, int t, int v) { return Text(d) + "_" + Text(t) + "_" + Text(v); }

/// How a build eases in; "fall" reads it backwards.
float Lerp(float t) { return engine::Evaluate(engine::Ease::kOutQuad, std::clamp(t, 0.f, 1.f)); }
/// The squash of a piece that has landed: up and back down.
float Squash(float t) { return 0.12f * std::sin(std::clamp(t, 0.f, 1.f) * 3.14159f); }

// Ends a build by running its stored continuation at most once. The field is emptied before the
// call, so `next` may itself start another build and store a new continuation without losing it.
void Done() {
  MapState& state = State();
  if (auto next = std::exchange(state.buildDone, nullptr)) next();
}

void ChooseVariant(int index);
void ChooseDecoration(int index);
void Confirm();

/// The number of the running weekly event's code ("Kite_1" gives 1), which names the folder of its decorations; none
/// unless it is a plain decimal number that fits the slots' masks.
std::optional<int> WeekCode() {
  // With no weekly activity configured the pointer is null, and a build of that kind is then
  // skipped.
  const GameConfig::Activity* week = GameConfig::FindActivity("WeekActivity");
  return week ? town::SetNumber(week->code) : std::nullopt;
}

}  // namespace

// Makes the panel under the map's root on the first call and returns the same one afterwards. Null
// comes back while there is no map or when the panel cannot be made; nothing is stored then, so a
// later call tries again.
engine::Node town::ChoicePanel() {
  MapState& state = State();
  if (state.choicePanel || !state.root) return state.choicePanel;
  state.choicePanel = engine::Instantiate("RenovateChoicePanel", state.root);
  if (!state.choicePanel) return {};
  // It starts at its hidden height, so that the first opening slides it in like later ones.
  state.choicePanel.SetPosition({0, kPanelHidden});
  for (int i = 0; i < kVariants; ++i) {
    ui::ButtonGroup::Of(state.choicePanel.Find("choice" + Text(i))).Init([i] { ChooseVariant(i); });
  }
  for (int i = 0; i < kDecorations; ++i) {
    ui::ButtonGroup::Of(state.choicePanel.Find("decoration" + Text(i))).Init([i] { ChooseDecoration(i); });
  }
  engine::Button(state.choicePanel.Find("renovateConfirmBtn")).OnClick([] { Confirm(); });
  return state.choicePanel;
}

namespace {

using town::ChoicePanel;

}  // namespace

// The position in the list is the button's index, which `Confirm` relies on when it pairs
// `buttons[i]` with look `i + 1`.
std::vector<ui::ButtonGroup> town::VariantButtons() {
  std::vector<ui::ButtonGroup> buttons;
  for (int i = 0; i < kVariants; ++i) buttons.push_back(ui::ButtonGroup::Of(ChoicePanel().Find("choice" + Text(i))));
  return buttons;
}

std::vector<ui::ButtonGroup> town::DecorationButtons() {
  std::vector<ui::ButtonGroup> buttons;
  for (int i = 0; i < kDecorations; ++i) {
    buttons.push_back(ui::ButtonGroup::Of(ChoicePanel().Find("decoration" + Text(i))));
  }
  return buttons;
}

namespace {

using town::DecorationButtons;
using town::VariantButtons;

/// The slot whose decoration is being chosen: an event slot first, else a week-activity slot.
struct SlotBeingChanged {
  engine::Node panel;
  // -1 means that no slot is being changed, and callers test this before they use `panel`.
  int slot = -1;
  // Selects between the week-activity and the event sources for the picture's key, the place and
  // the saved pair.
  bool week = false;
};

SlotBeingChanged ChangedSlot() {
  const MapState& state = State();
  if (!state.root) return {};
  if (state.renovateEventId != -1) return {state.root.Find("eventPanel"), state.renovateEventId, false};
  if (state.renovateWeekActivityId != -1)
    return {state.root.Find("weekActivityPanel"), state.renovateWeekActivityId, true};
  return {};
}

}  // namespace

// Starts a bob of half a second each way, which runs until `StopBob` ends it. Null is accepted,
// since a look that could not be drawn is passed here too; patches of ground stay still.
void town::Bob(const engine::Node& piece) {
  if (!piece || town::IsGroundPatch(piece.Name())) return;
  engine::OffsetTo(piece, {0, 12}, 0.5f).Eased(engine::Ease::kInOutQuad).Yoyo();
}

void town::StopBob(const engine::Node& piece) {
  if (!piece) return;
  // The tweens go first, or a running bob would move the piece off again after the offset is
  // cleared.
  engine::KillTweens(piece);
  piece.SetOffset({0, 0});
}

namespace {

using town::Bob;
using town::StopBob;

/// Shows the look `variant` (1 to 3) of the spot being chosen, building it first when it is not on the map yet.
void ChooseVariant(int index) {
  MapState& state = State();
  // The panel stays tappable while it slides away after leaving; a look tapped then belongs to no spot.
  if (state.renovateId == -1) return;
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  // `state.preview` remembers one piece only, so the earlier look must come to rest before the new
  // one replaces it there.
  StopBob(state.preview);
  // The toggle left on is the choice itself: `Confirm` reads it back from the buttons rather than
  // from a field.
  ui::ButtonGroup::DisableAllButtonsButThis(index, VariantButtons());
  ChoicePanel().Find("renovateConfirmBtn").SetActive(true);
  // The id packs day and task as d * 10000 + t: 30002 is day 3, task 2.
  const int d = state.renovateId / 10000, t = state.renovateId % 10000;
  const engine::Node container = town::DayContainer(d);
  const std::string name = PieceName(d, t, index + 1);
  // Looks tried before stay on the map hidden, so going back to one finds it here instead of
  // building it twice.
  engine::Node piece = container.TryFind(name);
  // A look that cannot be drawn is left out; the choice still stands and the build goes on.
  if (!piece) piece = town::AddPiece(container, town::PieceKey(name), name, town::SpotPlace(name));
  state.preview = piece;
  Bob(piece);
  // Counting starts at 0 so that the piece from before the build hides as well. For button 1, look
  // 2 shows while 0, 1 and 3 hide.
  for (int v = 0; v <= kVariants; ++v) {
    if (const engine::Node look = container.TryFind(PieceName(d, t, v))) look.SetActive(v == index + 1);
  }
}

/// Shows decoration `index` on the slot being changed, building it first when it is not on the map yet.
void ChooseDecoration(int index) {
  // As with a look: a decoration tapped while the panel slides away belongs to no slot.
  const SlotBeingChanged changed = ChangedSlot();
  if (changed.slot == -1) return;
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  ui::ButtonGroup::DisableAllButtonsButThis(index, DecorationButtons());
  ChoicePanel().Find("renovateConfirmBtn").SetActive(true);
  // Slot 4 with decoration 2 is "4_2".
  const std::string name = Text(changed.slot) + "_" + Text(index);
  if (!changed.panel.TryFind(name)) {
    const std::string key =
        changed.week ? town::WeekDecorationKey(changed.slot, index) : town::EventDecorationKey(changed.slot, index);
    const Vec3 at = changed.week ? town::WeekSlotPlace(changed.slot) : town::EventSlotPlace(changed.slot);
    town::AddPiece(changed.panel, key, name, at);
  }
  for (int j = 0; j < kDecorations; ++j) {
    if (const engine::Node look = changed.panel.TryFind(Text(changed.slot) + "_" + Text(j))) look.SetActive(j == index);
  }
}

// Plays the change from `origin` (what stood there) to `renovate` (what is built), either of which
// may be null, then calls `Done`. The arguments are taken by value because the routine outlives
// the call that started it. An "ani" that matches no branch goes straight to `Done`.
engine::Routine PlayBuildAni(engine::Node origin, engine::Node renovate, Json operation) {
  const engine::World world = town::MapWorld();
  // The choice of a look may have hidden the old piece and shown the new one, so both are set back
  // for the animation to make the swap at its own moment.
  if (origin) origin.SetActive(true);
  if (renovate) renovate.SetActive(false);
  const std::string ani = operation["ani"].String();
  std::vector<Vec3> spots;
  for (const Json& at : operation["position"].Items()) spots.push_back(town::ToVec3(at));
  const engine::Node effects = State().root ? State().root.Find("spinePanel") : engine::Node{};
  auto effect = [&](const std::string& key, Vec3 at) { return town::AddPiece(effects, key, key, at); };
  auto smoke = [&] {
    AudioManager::PlaySound("sfxRenovate");
    // The new piece's place is preferred, then the old one's.
    const Vec3 at = renovate ? world.PlaceOf(renovate) : origin ? world.PlaceOf(origin) : Vec3{};
    const engine::Node puff = effect("Town/smoke", at);
    // Nothing waits for the puff: it fades for a second and removes itself. The callback holds its
    // own copy of the node, since it runs after this lambda has returned.
    if (puff) engine::FadeTo(puff, 0, 1.f).OnDone([puff] { puff.Destroy(); });
  };
  // One star for each position of the operation, all removed together after 1.5 seconds. The
  // lambda refers to this routine's locals, so it has to be awaited before they go.
  auto starBurst = [&]() -> engine::Routine {
    AudioManager::PlaySound("sfxRenovate");
    std::vector<engine::Node> stars;
    for (const Vec3& at : spots) stars.push_back(effect("Town/star", at));
    co_await engine::Seconds(1.5f);
    for (const engine::Node& star : stars) {
      if (star) star.Destroy();
    }
  };
  // Hammers come and go one by one, 0.3 seconds apart. With three positions they appear at 0, 0.3
  // and 0.6, leave at 1.9, 2.2 and 2.5, and the smoke rises at 2.8 seconds.
  if (ani == "hammer") {
    std::vector<engine::Node> hammers;
    for (const Vec3& at : spots) {
      const engine::Node hammer = effect("Town/hammer", at);
      if (hammer) engine::RotateTo(hammer, -30, 0.15f).Yoyo();
      hammers.push_back(hammer);
      co_await engine::Seconds(0.3f);
    }
    co_await engine::Seconds(1);
    for (const engine::Node& hammer : hammers) {
      if (hammer) hammer.Destroy();
      co_await engine::Seconds(0.3f);
    }
    // The puff starts before the pieces are exchanged, so that it covers the swap and both places
    // can still be read.
    smoke();
    if (origin) origin.Destroy();
    if (renovate) renovate.SetActive(true);
    co_await engine::Seconds(0.5f);
  } else if (ani == "fall" || ani == "show") {
    // In these two the new piece is what moves, so the swap comes first.
    if (renovate) renovate.SetActive(true);
    if (origin) origin.Destroy();
    if (renovate) {
      const Vec3 place = world.PlaceOf(renovate);
      const engine::Node picture = renovate.Find("picture");
      // The picture's own scale is the base of each step below; later steps must not multiply a
      // scale already changed.
      const Vec2 size = picture.Scale();
      if (ani == "fall") {
        const Vec3 high = place + Vec3{0, 20, 0};
        for (int t = 0; t <= 30; ++t) {
          // Reading the ease backwards makes the piece gather speed. At frame 15 of 30 it has gone
          // a quarter of the way and is still 15 of the 20 units up.
          world.Place(renovate, high + (place - high) * (1 - Lerp(1 - t / 30.f)));
          co_await engine::NextFrame();
        }
        for (int t = 0; t <= 25; ++t) {
          // The height swells to about 112 percent halfway through and returns, while the width
          // stays.
          picture.SetScale({size.x, size.y + Squash(t / 25.f) * size.y});
          co_await engine::NextFrame();
        }
      } else {
        // The width opens from nothing to 103 percent, then the second loop draws it back to 100.
        for (int t = 0; t <= 25; ++t) {
          picture.SetScale({1.03f * size.x * Lerp(t / 25.f), size.y});
          co_await engine::NextFrame();
        }
        for (int t = 0; t <= 10; ++t) {
          picture.SetScale({1.03f * size.x + (size.x - 1.03f * size.x) * Lerp(t / 10.f), size.y});
          co_await engine::NextFrame();
        }
      }
      // Sets the exact scale again, as the eased steps may end a rounding error away from it.
      picture.SetScale(size);
    }
    engine::Routine stars = starBurst();
    co_await stars;
  } else if (ani == "clean") {
    if (origin) {
      const Vec3 place = world.PlaceOf(origin);
      for (int t = 0; t <= 25; ++t) {
        // The old piece lifts by 10 units, quickly at first and slower towards the top, before it
        // is removed.
        world.Place(origin, place + Vec3{0, 10 * Lerp(t / 25.f), 0});
        co_await engine::NextFrame();
      }
      origin.Destroy();
    }
    smoke();
    // Longer than the puff's one-second fade, so the story goes on after the smoke is gone.
    co_await engine::Seconds(1.5f);
  }
  Done();
}

// Runs the animation in the scope of the map's root, or of the scene's root when there is no map.
void StartBuildAni(engine::Node origin, engine::Node renovate, const Json& operation) {
  MapState& state = State();
  engine::Start(state.root ? engine::Scope(state.root) : engine::Scope(engine::SceneRoot()),
                PlayBuildAni(std::move(origin), std::move(renovate), operation));
}

// Makes the toggled choice final. A slot's decoration is written and saved at once; a story spot's
// look goes into the day's list, and then either the change is saved or the build's animation
// plays.
void Confirm() {
  MapState& state = State();
  MapManager::SetLastPos({0, 0});
  AudioManager::PlaySound("SfxButtonClick");
  StopBob(state.preview);
  const Json player = GameData::PlayerData();
  // With an id of -1 these two numbers mean nothing, and the branch below returns without using
  // them.
  const int d = state.renovateId / 10000, t = state.renovateId % 10000;
  if (state.renovateId == -1) {
    const SlotBeingChanged changed = ChangedSlot();
    if (changed.slot != -1) {
      // Element 0 of a slot's pair is the decoration it shows, and element 1 the mask of those
      // unlocked.
      const Json pair = changed.week ? player["WeekActivityRenovate"][changed.slot] : town::EventSlots()[changed.slot];
      const std::vector<ui::ButtonGroup> buttons = DecorationButtons();
      for (int i = 0; i < kDecorations; ++i) {
        if (buttons[i].CheckToggleState()) {
          // A slot absent from the save has no pair to write to and is passed over.
          if (pair.IsArray()) pair.Set(0, i);
        } else if (const engine::Node look = changed.panel.TryFind(Text(changed.slot) + "_" + Text(i))) {
          look.Destroy();
        }
      }
      GameData::SavePlayer();
      town::AfterChange();
    }
    // Also reached when neither a spot nor a slot is being changed, as when the button is tapped
    // while the panel slides away.
    return MapManager::ShowRenovate(false, "", 0);
  }
  if (d == 1) {
    for (const auto& [task, step] : kFirstDayChoiceSteps) {
      if (t == task) QVInterface::PushEvent("Step", step, -1);
    }
  }
  const engine::Node container = town::DayContainer(d);
  // The piece from before the build is handed to the animation, which removes it.
  const engine::Node origin = container.TryFind(PieceName(d, t, 0));
  engine::Node chosen;
  const std::vector<ui::ButtonGroup> buttons = VariantButtons();
  const Json renovate = player["Renovate"][d - 1];
  // The closing underscore keeps tasks apart: "3_1_" does not match "3_12_1".
  const std::string prefix = Text(d) + "_" + Text(t) + "_";
  for (int i = 0; i < kVariants; ++i) {
    const engine::Node piece = container.TryFind(PieceName(d, t, i + 1));
    if (buttons[i].CheckToggleState()) {
      // May be null for a look that could not be drawn; its name is saved all the same, and the
      // animation copes without it.
      chosen = piece;
      // The day's list is rebuilt without this spot's earlier entries before the new one is added,
      // so confirming again replaces the look instead of piling up names.
      const Json kept = Json::Array();
      for (const Json& name : renovate.Items()) {
        if (!name.String().starts_with(prefix)) kept.Push(name.String());
      }
      kept.Push(PieceName(d, t, i + 1));
      player["Renovate"].Set(d - 1, kept);
    } else if (piece) {
      piece.Destroy();
    }
  }
  const Json operation = state.buildOperation;
  const bool fast = state.fastRenovate;
  // Has to be read before the panel closes, because closing sets the id to -1.
  const int spot = state.renovateId;
  MapManager::ShowRenovate(false, "", 0);
  // A change of a look already built plays no animation and runs no continuation.
  if (fast) {
    QVInterface::PushEvent("ChangeRenovate", spot, -1);
    GameData::SavePlayer();
    town::AfterChange();
    return;
  }
  StartBuildAni(origin, chosen, operation);
}

}  // namespace

// Opens the panel for one spot or slot, or closes it. The id stored here is what the choosing
// functions and `Confirm` work on.
void MapManager::ShowRenovate(bool show, const std::string& parent, int url) {
  MapState& state = State();
  const engine::Node panel = ChoicePanel();
  if (!panel) return;
  engine::MoveYTo(panel, show ? kPanelShown : kPanelHidden, 0.3f);
  // The map ignores the pointer while the panel is open, so a tap on a button cannot drag the
  // camera.
  SetMouseEnable(!show);
  if (!show) {
    // Clearing the ids at once, not after the slide, is what makes late taps on the panel
    // harmless. `parent` and `url` are not read when closing.
    state.renovateId = state.renovateEventId = state.renovateWeekActivityId = -1;
    return;
  }
  if (parent == "Normal") {
    state.renovateId = url;
    panel.Find("renovateEventPanel").SetActive(false);
    panel.Find("renovateNormalPanel").SetActive(true);
    const int d = url / 10000, t = url % 10000;
    for (int i = 0; i < kVariants; ++i) {
      const std::string key = town::PieceKey(PieceName(d, t, i + 1));
      const engine::Image icon = panel.Find("choice" + Text(i)).Find("icon");
      icon.SetSprite(engine::HasPicture(key) ? key : std::string());
    }
    return;
  }
  // A decoration slot: one button for each decoration that its mask has unlocked, the default look first.
  const bool week = parent == "WeekActivity";
  panel.Find("renovateNormalPanel").SetActive(false);
  panel.Find("renovateEventPanel").SetActive(true);
  (week ? state.renovateWeekActivityId : state.renovateEventId) = url;
  const Json player = GameData::PlayerData();
  const int64_t mask = (week ? player["WeekActivityRenovate"] : town::EventSlots())[url][1].Long();
  const std::vector<ui::ButtonGroup> buttons = town::DecorationButtons();
  for (int i = 0; i < kDecorations; ++i) {
    // Bit `i` unlocks decoration `i`, and bit 0 is not consulted. A mask of 10 (binary 1010) shows
    // buttons 0, 1 and 3.
    const bool unlocked = i == 0 || ((mask >> i) & 1);
    buttons[i].toggle.SetActive(unlocked);
    if (!unlocked) continue;
    // Decoration 2 for week slot 4 is "WeekActivity/2/4_2".
    const std::string key = i == 0 ? std::string("Town/defaultDecoration")
                                   : (week ? std::string("WeekActivity") : town::TheEventDecorations().artFolder) +
                                         "/" + Text(i) + "/" + Text(url) + "_" + Text(i);
    buttons[i].icon.SetSprite(engine::HasPicture(key) ? key : std::string());
  }
}

// Stores the continuation, then finds the old and the new piece for the plot's kind and hands them
// to the animation. Paths with nothing to build call `Done` directly, so the story does not wait
// for an animation that never starts.
void MapManager::StartBuild(const Json& operation, int plotType, std::function<void()> next) {
  MapState& state = State();
  state.buildDone = std::move(next);
  state.buildOperation = operation;
  const engine::Node panel = ChoicePanel();
  if (!panel) return Done();
  // Stays hidden until a look is tapped, so a choice cannot be confirmed empty.
  panel.Find("renovateConfirmBtn").SetActive(false);
  const Json player = GameData::PlayerData();
  const int d = player["Day"].Int(1), t = player["Task"].Int(1);
  if (operation["choice"].Bool()) {
    // Tells `Confirm` to play the build's animation, which in turn runs the continuation.
    state.fastRenovate = false;
    ShowRenovate(true, "Normal", d * 10000 + t);
    return;
  }
  const engine::Node container = town::DayContainer(d);
  const engine::Node origin = container ? container.TryFind(PieceName(d, t, 0)) : engine::Node{};
  const Json renovate = player["Renovate"][d - 1];
  const std::string prefix = Text(d) + "_" + Text(t) + "_";
  // The task's earlier entry leaves the save before anything is built. For "clean" this is the
  // whole change: the spot stays empty when the town is loaded again.
  if (plotType == kNormal || plotType == kNewDay) {
    const Json kept = Json::Array();
    for (const Json& name : renovate.Items()) {
      if (!name.String().starts_with(prefix)) kept.Push(name.String());
    }
    player["Renovate"].Set(d - 1, kept);
  }
  // Clearing a spot has no new piece, so it must leave before the branches below that add one.
  if (operation["ani"].String() == "clean") return StartBuildAni(origin, {}, operation);
  if (plotType == kSpecial) {
    // The load puts up the specials numbered below "step", so this number is the next one: at step
    // 2, "Special_0" and "Special_1" stand and "Special_2" is added.
    const int k = GameData::ChessBoard()["Special"]["step"].Int();
    const std::string name = "Special_" + Text(k);
    const engine::Node piece =
        town::AddPiece(state.root.Find("specialPanel"), "Build/Special/" + name, name, town::SpecialPlace(k));
    return StartBuildAni({}, piece, operation);
  }
  if (plotType == kCommunity) {
    const community::PlayedReward played = community::Played();
    // Index and level count from 0 and the names from 1: index 0, level 2 is "Community_1_3".
    const std::string name = "Community_" + Text(played.index + 1) + "_" + Text(played.level + 1);
    const engine::Node panel = state.root.Find("communityPanel");
    // A scene played again replaces its piece instead of adding another.
    if (const engine::Node old = panel.TryFind(name)) old.Destroy();
    const engine::Node piece =
        town::AddPiece(panel, "Build/Community/" + name, name,
                       town::CommunityPlace(Text(played.index + 1) + "_" + Text(played.level + 1)));
    return StartBuildAni({}, piece, operation);
  }
  if (plotType == kNormal || plotType == kNewDay) {
    // An operation that offers no choice builds look 1.
    const std::string name = PieceName(d, t, 1);
    // The list is looked up afresh, because `renovate` was read before the day's list was replaced
    // above.
    player["Renovate"][d - 1].Push(name);
    const engine::Node piece = town::AddPiece(container, town::PieceKey(name), name, town::SpotPlace(name));
    return StartBuildAni(origin, piece, operation);
  }
  if (plotType == kWeekActivity) {
    const std::optional<int> c = WeekCode();
    if (!c) return Done();
    const int s = PlotManager::weekActivityRenovate();
    const engine::Node panel = state.root.Find("weekActivityPanel");
    const std::string prefix = Text(s) + "_";
    // Whatever decoration stands in the slot is the old piece here, found by the slot's prefix;
    // the outer `origin` belongs to a story spot.
    engine::Node origin;
    for (const engine::Node& child : panel.Children()) {
      if (child.Name().starts_with(prefix)) {
        origin = child;
        break;
      }
    }
    const engine::Node piece =
        town::AddPiece(panel, town::WeekDecorationKey(s, *c), prefix + Text(*c), town::WeekSlotPlace(s));
    return StartBuildAni(origin, piece, operation);
  }
  // The remaining kinds are looked up in the features' table; null for a kind it does not hold
  // leads to the final `Done`.
  const town::PlotKind* kind = town::FindPlotKind(static_cast<PlotManager::PlotType>(plotType));
  // A redeem's build turns the preview into the slot's decoration.
  if (kind && kind->redeem) return StartBuildAni(OriginEventObj(), PreviewEventObj(), operation);
  // A feature's own piece replaces one of its name.
  if (const std::optional<town::BuiltPiece> built = kind && kind->builds ? kind->builds() : std::nullopt) {
    const engine::Node panel = state.root.Find(built->panel);
    if (const engine::Node old = panel.TryFind(built->name)) old.Destroy();
    return StartBuildAni({}, town::AddPiece(panel, built->key, built->name, built->at), operation);
  }
  Done();
}

void MapManager::StartAnimation(const Json& operation, std::function<void()> next) {
  MapState& state = State();
  // The cast on the map is cleared first, so that people of an earlier scene do not stay among the
  // new ones.
  HideAllCharacters();
  if (state.root) {
    const engine::Node panel = state.root.Find("characterPanel");
    for (const Json& entry : operation["ani"].Items()) {
      town::AddPerson(panel, entry["character"].String(), town::ToVec3(entry["position"]),
                      entry["mirror"].Bool() ? -1 : 1);
    }
  }
  const Json steps = operation["camera"];
  // Everything the routine needs comes in as a parameter, not a capture: the lambda is gone once
  // this function returns, while the routine goes on over later frames.
  auto run = [](Json camera, std::function<void()> done) -> engine::Routine {
    for (const Json& step : camera.Items()) {
      const float duration = step["duration"].Float();
      const Vec3 target = town::ToVec3(step["position"]);
      const float distance = step["distance"].Float();
      town::MapCamera& cam = State().camera;
      // A step without a duration is a cut within the same frame, and it also keeps the division
      // by `duration` below from meeting zero.
      if (duration <= 0) {
        cam.rig = target;
        cam.distance = distance;
        town::ShowCamera();
        continue;
      }
      // Each glide starts from where the camera really is, so a step that ended just short of its
      // target leads into the next without a jump.
      const Vec3 from = cam.rig;
      const float fromDistance = cam.distance;
      // Linear, past the bounds and the zoom range, with no final snap.
      for (float e = 0; e < duration; e += engine::kFrameSeconds * engine::TimeScale()) {
        // For a 2-second step, 0.5 seconds in is a quarter of the way: a distance going from 200
        // to 100 stands at 175.
        cam.rig = from + (target - from) * (e / duration);
        cam.distance = fromDistance + (distance - fromDistance) * (e / duration);
        town::ShowCamera();
        co_await engine::NextFrame();
      }
    }
    // With no camera steps this is reached at once, without waiting a frame.
    if (done) done();
  };
  engine::Start(state.root ? engine::Scope(state.root) : engine::Scope(engine::SceneRoot()),
                run(steps, std::move(next)));
}
