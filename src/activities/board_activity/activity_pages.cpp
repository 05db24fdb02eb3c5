/*
 * Carries a board activity's window from its opening arguments to its close. The arguments are
 * read by position, the start button may first enter the board, and closing leads either to the
 * tutorial or back to the pop-up queue. The instruction sub-page is animated by one sequence that
 * belongs to the page, so a new showing can stop the previous one.
 */
#include "activities/board_activity/activity_pages.h"

#include <fmt/core.h>

#include <vector>

#include "core/shared/utility.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace ActivityPages {
namespace {

// Waited once before the first step and again after each step but the last.
constexpr float kStepDelay = 0.5f;
constexpr float kStepSeconds = 0.5f;
/// A step comes down this far into its place as it fades in.
constexpr float kStepDrop = 40;

}  // namespace

// The positions must match the list that PopPage packs: stage, progress, running, first opening.
Opening ReadOpening(const ui::WindowArgs& args) {
  return {.stage = ui::Arg<int>(args, 0, -1),
          .progress = ui::Arg<int>(args, 1, 0),
          .running = ui::Arg<bool>(args, 2, false),
          .firstPop = ui::Arg<bool>(args, 3, false)};
}

void StartButton(bool firstPop, const engine::Node& close) {
  if (!firstPop && ui::SceneBuilt() && ui::Scene().buildArea.Active()) ui::Scene().enterCookBtn.Click();
  if (const engine::Button button = close) button.Click();
}

void ShowInstructions(const engine::Node& page) {
  if (!page) return;
  UIManager::ChangePage(page, true);
  std::vector<engine::Node> steps;
  std::vector<engine::Node> arrows;
  // The first missing number ends the list, so "step1", "step2", "step4" would play two steps.
  // Arrows are stored even when null, which keeps both lists on the same index.
  for (int i = 1;; ++i) {
    const engine::Node step = page.TryFind(fmt::format("step{}", i));
    if (!step) break;
    steps.push_back(step);
    arrows.push_back(page.TryFind(fmt::format("arrow{}", i)));
  }
  if (steps.empty()) return;
  engine::KillTweens(page, true);
  engine::Sequence sequence(page);
  sequence.Wait(kStepDelay);
  // With three steps the whole run takes 3 seconds: three waits and three moves of half a second
  // each.
  for (size_t i = 0; i < steps.size(); ++i) {
    const engine::Node step = steps[i];
    engine::KillTweens(step, true);
    if (arrows[i]) arrows[i].SetActive(false);
    if (i + 1 == steps.size()) {
      step.SetScale(0);
      sequence.Then(engine::ScaleTo(step, 1, kStepSeconds).Eased(engine::Ease::kOutBack));
      break;
    }
    // The resting place is read before the step is shifted, since the move has to end exactly
    // there.
    const Vec2 at = step.Position();
    step.SetPosition(at + Vec2{0, kStepDrop});
    step.SetOpacity(0);
    sequence.Then(engine::MoveTo(step, at, kStepSeconds)).With(engine::FadeTo(step, 1, kStepSeconds));
    const engine::Node arrow = arrows[i];
    // The arrow appears only once its step has arrived; a step without an arrow passes through
    // here with a null node.
    sequence.Call([arrow] {
      if (arrow) arrow.SetActive(true);
    });
    sequence.Wait(kStepDelay);
  }
}

void AfterClose(bool firstPop, const std::string& guide) {
  if (!firstPop) {
    PopManager::Resume();
    return;
  }
  if (!guide::FeatureGuideStarted(guide)) {
    guide::StartFeatureGuide(guide);
    GuidePage::CheckFeatureGuide(guide, 0, {});
  }
}

void GuideStep(const std::string& guide, int step) {
  if (GuidePage::isGuiding() && guide::FeatureGuideRuns(guide)) GuidePage::CheckFeatureGuide(guide, step, {});
}

void ResetEntryButton() { MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("activityBtn")); }

}  // namespace ActivityPages
