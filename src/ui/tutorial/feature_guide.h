// The tutorials of the timed features (events, seasons, activities), registered from each feature's own folder. Most
// are a short table: the control of each step, found when the step shows (a main-screen entry, a control of the
// feature's page, or the control that the feature passes in), and the step after the last ends the tutorial. A
// tutorial that is more than a walk over its steps gives its own driver.
//
//   // events/kite_festival/kite_guide.cpp
//   SHELLBAY_FEATURE_GUIDE(kite, {
//       .steps = {guide::SideEntry("btn_kite"), guide::OnPage("KitePage", "kiteRulesBtn")},
//   });
//
//   // events/kite_festival/kite_page.cpp
//   GuidePage::CheckFeatureGuide("kite", 1, {});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace guide {

/// Finds a step's control when the step shows; `given` is the control that the feature passed in.
using Finder = std::function<engine::Node(const engine::Node& given)>;

struct FeatureStep {
  FeatureStep(Finder control) : control(std::move(control)) {}  // NOLINT: a bare finder is a step
  FeatureStep(Finder control, Finder hand) : control(std::move(control)), hand(std::move(hand)) {}

  Finder control;
  /// Where the hand points once the step shows, when not at the control; a finder that finds nothing hides the hand.
  Finder hand;
};

struct FeatureGuide {
  /// The name that the feature asks for; set by the macro.
  std::string name;
  /// The guide table's group that holds the lines; the name when empty. Some features share one.
  std::string group;
  /// The first step shows in the town.
  bool startsInTown = true;
  /// The control of each step; the step after the last ends the tutorial.
  std::vector<FeatureStep> steps;
  /// Offers the skip button a while after the first step.
  bool offersSkip = false;
  /// The bit of "SideGuide" that marks the tutorial as started, for those that are offered once; -1 for none.
  int sideGuideBit = -1;

  /// Work of a step before and after the table's; the end of the tutorial is a step too.
  std::function<void(int step, const engine::Node& given)> beforeStep;
  std::function<void(int step, const engine::Node& given)> afterStep;

  /// A driver of its own, in place of the walk over `steps`.
  std::function<void(int step, const engine::Node& given)> drive;
  /// How a shown step of this group is stored; without it a feature's step ends a pending step of the main tutorial.
  std::function<void(int step)> recordStep;
  /// A tap on a talk step's button: whether this tutorial runs and goes on with it.
  std::function<bool()> talkGoesOn;
};

/// Adds a tutorial; a second one of the same name, or a second claim on a "SideGuide" bit, throws. Returns true, for a
/// static.
bool RegisterFeatureGuide(FeatureGuide guide);
/// Every registered tutorial, by name.
const std::vector<FeatureGuide>& AllFeatureGuides();
const FeatureGuide* FindFeatureGuide(std::string_view name);
/// The tutorial that stores the steps of this guide-table group, or null.
const FeatureGuide* FindStepRecorder(std::string_view group);
/// The first registered tutorial, by name, that goes on with a talk step's tap; false when none does.
bool FeatureTalkGoesOn();

/// Whether a tutorial with a "SideGuide" bit has been started, and marking it so; false and nothing for one without.
bool FeatureGuideStarted(std::string_view name);
/// Whether this tutorial is the one that runs now, at one of its steps (not ended, and not another feature's).
bool FeatureGuideRuns(std::string_view name);
void StartFeatureGuide(std::string_view name);
/// A feature's step about a button that is not on the screen: it stands aside and holds no window back until the
/// button shows again.
bool StepWaitsOutOfSight();
/// The first tutorial that a notice's close asked for while another had already begun in this sitting begins soon
/// after this call, once the town is quiet, when its first control still shows; one for each call. The town calls it
/// when the player comes back from the board.
void StartHeldFeatureGuide();
/// The tutorials held so, by name, in the order they will start.
std::vector<std::string> HeldFeatureGuides();
/// The tutorials that an earlier sitting held and ended before they began are held again, and the first begins at
/// the first quiet moment in the town. Once a sitting, when the main screen is set up.
void OfferEarlierHeldGuides();

// ---- Finders ----

/// The main-screen button of a side entry (ui/main_screen/side_entries.h).
Finder SideEntry(std::string name);
/// A control of the window that `window` names now; null while that window is not loaded.
Finder OnPage(std::function<std::string()> window, std::string control);
Finder OnPage(std::string window, std::string control);
/// A control of the main screen, by name.
Finder OnMainScreen(std::string control);
/// The control that the feature passed in.
Finder Given();
/// No control: the step hides the hand.
Finder Nothing();

// ---- For tutorials with a driver of their own ----

/// A control of a window that is loaded; null otherwise.
engine::Node PageControl(const std::string& window, std::string_view control);
/// Shows step `step` of `group` about `control`, the hand on it, the overlay over the screen.
void ShowStep(const std::string& group, int step, const engine::Node& control);
/// Goes to the town unless it shows; a tutorial that begins on a main-screen entry begins there.
void ToTown();
/// The skip button's clock: it shows the button after a while.
void AddJumpClock();
void ClearJumpClock();

}  // namespace guide

#define SHELLBAY_FEATURE_GUIDE(Name, ...)                                                     \
  [[maybe_unused]] static const bool kFeatureGuide##Name = ::guide::RegisterFeatureGuide([] { \
    ::guide::FeatureGuide guide __VA_ARGS__;                                                  \
    guide.name = #Name;                                                                       \
    return guide;                                                                             \
  }())
