#include "ui/tutorial/feature_guide.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/storage/stored_settings.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/tutorial/guide_state.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace guide {
namespace {

std::vector<FeatureGuide>& Registry() {
  static std::vector<FeatureGuide> guides;
  return guides;
}

std::string_view GroupOf(const FeatureGuide& guide) { return guide.group.empty() ? guide.name : guide.group; }

bool Within(engine::Node node, const engine::Node& root) {
  for (; node; node = node.Parent()) {
    if (node == root) return true;
  }
  return false;
}

/// A feature's step about a control of the main screen (an entry, a board widget) may find a window over that control:
/// one that came back by itself during a long wait, a purchase answered late, a page that was open when the step
/// began. Under the step's mask neither the window nor the control could be tapped, so the step stands aside while a
/// window is open over the main screen and comes back when the last one closes.
///
/// A step that points at a button of a page that is not on the screen (its page was never opened, or closed without
/// the step's tap) waits for the player, who may not open that page for days. It stands aside too, and while it waits
/// it holds back nothing: the windows that the tutorial parked come out, and a tutorial held for a quiet town may begin
/// in its place. It comes back when its button shows again.
struct CoveredStep {
  engine::Node control;
  bool setAside = false;
  /// The step is about a button: the table's kind of step is "button".
  bool aboutButton = false;
  bool waiting = false;
  bool hidOverlay = false;
  /// The overlay's count of steps when this one showed.
  int shownAs = -1;

  CoveredStep() {
    engine::On(engine::Phase::kLate).Add(engine::RunScope(), [] { Watch(); });
  }

  static void Watch();
};

CoveredStep& Covered() { return engine::RunState<CoveredStep>(); }

void CoveredStep::Watch() {
  CoveredStep& step = Covered();
  // Another tutorial's step has come since (a driver of its own shows its steps itself): it is not this watch's.
  if (!GuidePage::isGuiding() || step.shownAs != guide::State().stepsShown) {
    step.control = {};
    step.setAside = false;
    step.aboutButton = false;
    step.waiting = false;
    step.hidOverlay = false;
    return;
  }
  if (step.aboutButton && (!step.control || !step.control.Shown())) {
    if (GuidePage::OverlayShown()) {
      GuidePage::RefreshGuidePage(false);
      step.hidOverlay = true;
    }
    step.waiting = true;
    if (PopManager::CurrentWindow().empty() && !PopManager::ParkedWindows().empty()) PopManager::Resume();
    return;
  }
  if (step.waiting) {
    step.waiting = false;
    // Only a mask that the wait took down comes back: some steps leave theirs down on purpose.
    if (step.hidOverlay) GuidePage::RefreshGuidePage(true);
    step.hidOverlay = false;
  }
  if (!step.control) return;
  const engine::Node panel = UIManager::PagePanel();
  if (!panel || Within(step.control, panel)) return;
  const bool covered = !UIManager::OpenWindowNames().empty();
  if (covered && GuidePage::OverlayShown()) {
    GuidePage::RefreshGuidePage(false);
    step.setAside = true;
  } else if (!covered && step.setAside) {
    step.setAside = false;
    GuidePage::RefreshGuidePage(true);
  }
}

/// The step on show is about `control`; a step of a page's control or of no control is left to its page, unless it is
/// about a button that is not on the screen.
void WatchStep(const std::string& group, int step, const engine::Node& control) {
  CoveredStep& watched = Covered();
  watched.control = control;
  watched.setAside = false;
  watched.waiting = false;
  watched.hidOverlay = false;
  watched.shownAs = guide::State().stepsShown;
  watched.aboutButton = GameConfig::Table().guideTable[group][step]["type"].String() == "button";
}

/// The walk over a tutorial's table.
void Walk(const FeatureGuide& guide, int step, const engine::Node& given) {
  if (guide.beforeStep) guide.beforeStep(step, given);
  // Every step parks the pop-up queue: its mask leaves only its own control to tap, so a window opened over it could
  // never be closed. The parked windows come out when the tutorial ends.
  PopManager::OnSceneSwitch();
  if (guide.offersSkip) ClearJumpClock();
  const int count = static_cast<int>(guide.steps.size());
  if (step == count) {
    GuidePage::StopStep();
    return;
  }
  if (step < 0 || step > count) return;
  if (step == 0 && guide.startsInTown) ToTown();
  const FeatureStep& shown = guide.steps[step];
  const engine::Node control = shown.control(given);
  GuidePage::ExcuteStep(std::string(GroupOf(guide)), step, control);
  if (control) GuidePage::RefreshClickPointer(control);
  GuidePage::RefreshGuidePage(true);
  WatchStep(std::string(GroupOf(guide)), step, control);
  if (guide.offersSkip && step == 0) AddJumpClock();
  if (shown.hand) GuidePage::RefreshClickPointer(shown.hand(given));
  if (guide.afterStep) guide.afterStep(step, given);
}

}  // namespace

bool RegisterFeatureGuide(FeatureGuide guide) {
  std::vector<FeatureGuide>& guides = Registry();
  for (const FeatureGuide& other : guides) {
    if (other.name == guide.name) throw std::logic_error("a second tutorial named " + guide.name);
    if (guide.sideGuideBit >= 0 && other.sideGuideBit == guide.sideGuideBit) {
      throw std::logic_error("tutorials " + other.name + " and " + guide.name + " share a SideGuide bit");
    }
  }
  const auto at = std::lower_bound(guides.begin(), guides.end(), guide.name,
                                   [](const FeatureGuide& g, const std::string& name) { return g.name < name; });
  guides.insert(at, std::move(guide));
  return true;
}

const std::vector<FeatureGuide>& AllFeatureGuides() { return Registry(); }

const FeatureGuide* FindFeatureGuide(std::string_view name) {
  for (const FeatureGuide& guide : Registry()) {
    if (guide.name == name) return &guide;
  }
  return nullptr;
}

const FeatureGuide* FindStepRecorder(std::string_view group) {
  for (const FeatureGuide& guide : Registry()) {
    if (guide.recordStep && GroupOf(guide) == group) return &guide;
  }
  return nullptr;
}

bool FeatureTalkGoesOn() {
  for (const FeatureGuide& guide : Registry()) {
    if (guide.talkGoesOn && guide.talkGoesOn()) return true;
  }
  return false;
}

bool FeatureGuideStarted(std::string_view name) {
  const FeatureGuide* guide = FindFeatureGuide(name);
  return guide && guide->sideGuideBit >= 0 && GameData::GuideStarted(guide->sideGuideBit);
}

void StartFeatureGuide(std::string_view name) {
  const FeatureGuide* guide = FindFeatureGuide(name);
  if (guide && guide->sideGuideBit >= 0) GameData::GuideStart(guide->sideGuideBit);
}

Finder SideEntry(std::string name) {
  return [name = std::move(name)](const engine::Node&) { return engine::Node(ui::SideEntryButton(name)); };
}

Finder OnPage(std::function<std::string()> window, std::string control) {
  return [window = std::move(window), control = std::move(control)](const engine::Node&) {
    return PageControl(window(), control);
  };
}

Finder OnPage(std::string window, std::string control) {
  return OnPage([window = std::move(window)] { return window; }, std::move(control));
}

Finder OnMainScreen(std::string control) {
  return [control = std::move(control)](const engine::Node&) {
    return ui::SceneBuilt() ? ui::Scene().Root().TryFind(control) : engine::Node();
  };
}

Finder Given() {
  return [](const engine::Node& given) { return given; };
}

Finder Nothing() {
  return [](const engine::Node&) { return engine::Node(); };
}

engine::Node PageControl(const std::string& window, std::string_view control) {
  const ui::BaseWindow* page = UIManager::FindWindow(window);
  return page ? page->Root().TryFind(control) : engine::Node();
}

void ShowStep(const std::string& group, int step, const engine::Node& control) {
  GuidePage::ExcuteStep(group, step, control);
  if (control) GuidePage::RefreshClickPointer(control);
  GuidePage::RefreshGuidePage(true);
  WatchStep(group, step, control);
}

void ToTown() {
  if (!ui::Scene().buildArea.Active()) UIManager::ChangeAreaFast(false);
}

namespace {

/// The feature tutorial asked for last, and its step.
struct LastFeatureGuide {
  std::string name;
  int step = -1;
};

/// With many features starting at once, their notices close one after another and each would begin its tutorial
/// the moment the one before ended. Once a tutorial has begun in a sitting, those that a notice's close asks for
/// wait for the player's next return to the town, one at each return.
struct HeldGuides {
  bool oneBegun = false;
  struct Held {
    std::string name;
    engine::Node given;
  };
  std::vector<Held> held;
  /// Back in the town: the next held tutorial begins once the town has stood quiet for a moment, so that what
  /// the return itself pops opens first and no window comes up over the tutorial's mask.
  bool armed = false;
  int quietFrames = 0;

  HeldGuides() {
    engine::On(engine::Phase::kLate).Add(engine::RunScope(), [] { WatchTown(); });
  }
  static void WatchTown();
};

/// About a second and a half of frames.
constexpr int kQuietFrames = 90;

/// The held tutorials outlive the sitting: one that a sitting ended before it began is offered in the next. Each is
/// kept by its name and the name of the control that the feature passed in, found again on the main screen.
std::string HeldKey() { return "HeldGuides" + GameData::SaveKeySuffix(); }

void StoreHeld(const HeldGuides& pacing) {
  if (pacing.held.empty()) {
    if (engine::StoredSettings::Has(HeldKey())) engine::StoredSettings::Delete(HeldKey());
    return;
  }
  Json list = Json::Array();
  for (const HeldGuides::Held& held : pacing.held) {
    list.Push(Json::Object({{"name", held.name}, {"given", held.given ? held.given.Name() : std::string()}}));
  }
  engine::StoredSettings::Set(HeldKey(), list.Dump());
}

/// Begins step 0 of a walk or a driver, as asked.
void Begin(const FeatureGuide& guide, int step, const engine::Node& area) {
  engine::RunState<LastFeatureGuide>() = {guide.name, step};
  if (guide.drive) {
    guide.drive(step, area);
  } else {
    Walk(guide, step, area);
  }
}

}  // namespace

bool StepWaitsOutOfSight() { return GuidePage::isGuiding() && Covered().waiting; }

bool FeatureGuideRuns(std::string_view name) {
  const LastFeatureGuide& last = engine::RunState<LastFeatureGuide>();
  const FeatureGuide* guide = FindFeatureGuide(name);
  return guide && last.name == name && last.step >= 0 && last.step < static_cast<int>(guide->steps.size()) &&
         GuidePage::isGuiding();
}

void StartHeldFeatureGuide() {
  HeldGuides& pacing = engine::RunState<HeldGuides>();
  pacing.armed = !pacing.held.empty();
  pacing.quietFrames = 0;
}

void OfferEarlierHeldGuides() {
  HeldGuides& pacing = engine::RunState<HeldGuides>();
  const Json stored = Json::TryParse(engine::StoredSettings::Get(HeldKey()));
  if (!stored.IsArray()) return;
  const engine::Node screen = ui::SceneBuilt() ? ui::Scene().Root() : engine::Node();
  for (const Json& entry : stored.Items()) {
    const std::string name = entry["name"].String();
    if (!FindFeatureGuide(name)) continue;
    const auto same = [&name](const HeldGuides::Held& held) { return held.name == name; };
    if (std::any_of(pacing.held.begin(), pacing.held.end(), same)) continue;
    const std::string given = entry["given"].String();
    pacing.held.push_back({name, screen && !given.empty() ? screen.TryFind(given) : engine::Node()});
  }
  StartHeldFeatureGuide();
}

void HeldGuides::WatchTown() {
  HeldGuides& pacing = engine::RunState<HeldGuides>();
  if (!pacing.armed) return;
  // The curtain is down: no switch has run yet in a sitting that begins in the town, or the last one has ended.
  const bool curtainDown = ui::SceneBuilt() && !ui::Scene().curtain.Active();
  // The map takes no input while a story step plays or a choice of looks waits: a tutorial's mask over those left
  // nothing that could be tapped.
  const bool quiet = !UIManager::InCookArea() && curtainDown && (!GuidePage::isGuiding() || StepWaitsOutOfSight()) &&
                     MapManager::MouseEnable() && PopManager::CurrentWindow().empty() &&
                     PopManager::PendingWindows().empty() && UIManager::OpenWindowNames().empty() &&
                     !LoadingPage::IsLoadingShown() && !LoadingPage::IsBlockShown();
  pacing.quietFrames = quiet ? pacing.quietFrames + 1 : 0;
  if (pacing.quietFrames < kQuietFrames) return;
  pacing.armed = false;
  while (!pacing.held.empty()) {
    const Held next = pacing.held.front();
    pacing.held.erase(pacing.held.begin());
    StoreHeld(pacing);
    const FeatureGuide* guide = FindFeatureGuide(next.name);
    if (!guide) continue;
    // A feature that has ended since, or hidden its button, lets its tutorial go.
    if (!guide->drive && !guide->steps.empty()) {
      const engine::Node first = guide->steps.front().control(next.given);
      if (!first || !first.Active()) continue;
    }
    Begin(*guide, 0, next.given);
    return;
  }
}

std::vector<std::string> HeldFeatureGuides() {
  std::vector<std::string> names;
  for (const HeldGuides::Held& held : engine::RunState<HeldGuides>().held) names.push_back(held.name);
  return names;
}

}  // namespace guide

void GuidePage::CheckFeatureGuide(const std::string& name, int step, const engine::Node& area) {
  const guide::FeatureGuide* guide = guide::FindFeatureGuide(name);
  if (!guide) {
    engine::LogError("No tutorial named {}", name);
    return;
  }
  if (step == 0) {
    guide::HeldGuides& pacing = engine::RunState<guide::HeldGuides>();
    if (pacing.oneBegun && PopManager::InCloseAction()) {
      const auto same = [&name](const guide::HeldGuides::Held& held) { return held.name == name; };
      if (std::none_of(pacing.held.begin(), pacing.held.end(), same)) {
        pacing.held.push_back({name, area});
        guide::StoreHeld(pacing);
      }
      return;
    }
    pacing.oneBegun = true;
    if (std::erase_if(pacing.held, [&name](const guide::HeldGuides::Held& held) { return held.name == name; }) > 0) {
      guide::StoreHeld(pacing);
    }
  }
  guide::Begin(*guide, step, area);
}
