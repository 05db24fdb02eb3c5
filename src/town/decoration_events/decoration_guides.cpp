/*
 * Maps a tutorial step number to what the player sees: a control of the town or the event's window
 * pointed at, or a talk with no target. Both tutorials run the same six steps, 0 to 5, and differ
 * in where the step is kept: the monthly one in the saved "Event" node, the calendar one in the
 * run's state. The registrations further down pass steps in through drive, and their talkGoesOn
 * asks for the following step only while the event runs and a step is pending. In both stores -1
 * means that nothing is pending, which holds after steps 3 and 5.
 */
#include "town/decoration_events/decoration_guides.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/run_state.h"
#include "town/decoration_events/main_decor_activity.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr const char* kDecorationButton = "mainDecorBtn";

/// The calendar event's step shown last; -1 while none waits for the step button.
struct CalendarGuide {
  int step = -1;
};

// Returns a reference, so an assignment through it changes the run's state directly. The step is
// not part of the player document and is not saved with it.
int& CalendarStep() { return engine::RunState<CalendarGuide>().step; }

}  // namespace

namespace decoration_events {

void CheckEventGuide(int step) {
  PopManager::OnSceneSwitch();
  const Json event = GameData::PlayerData()["Event"];
  // A stored 1 goes on to step 2. A stored -1 gives step 0, the very beginning, so callers that
  // mean to continue must rule out -1 first.
  if (step == -1) step = event["guide"].Int() + 1;
  const std::string page = fmt::format("MonthEventPage_{}", event["step"].Int());
  switch (step) {
    case 0:
      guide::ToTown();
      guide::ShowStep("event", 0, ui::SideEntryButton(kDecorationButton));
      return;
    case 1:
      guide::ShowStep("event", 1, {});
      return;
    case 2: {
      const ui::BaseWindow* window = UIManager::FindWindow(page);
      const std::vector<engine::Node> gifts =
          window ? window->Root().FindAll("eventGiftBtn") : std::vector<engine::Node>();
      // The step points at the third gift button. With fewer than three found, or with no window
      // loaded, it gets a null node, the same as a step without a target.
      guide::ShowStep("event", 2, gifts.size() > 2 ? gifts[2] : engine::Node());
      return;
    }
    // Because -1 is stored here, going on by -1 would start again at step 0; step 4 therefore has
    // to be asked for by its number.
    case 3:
      // The town's preview takes over: the step waits, out of sight, for the preview to close.
      GameData::ExcuteEventGuideStep(-1);
      GuidePage::RefreshGuidePage(false);
      return;
    case 4:
      guide::ShowStep("event", 4, guide::PageControl(page, "eventInstructionBtn"));
      return;
    case 5:
      GuidePage::Lower(guide::PageControl(page, "eventInstructionBtn"));
      GuidePage::StopStep();
      GameData::ExcuteEventGuideStep(-1);
      return;
    default:
      return;
  }
}

void CheckMainDecorActivityGuide(int step) {
  PopManager::OnSceneSwitch();
  int& shown = CalendarStep();
  // This has to be worked out before the switch, since the cases overwrite `shown` through the
  // reference. After step 1 was shown, -1 becomes 2.
  if (step == -1) step = shown + 1;
  guide::ClearJumpClock();
  const std::string code = GameData::PlayerData()["MainDecorActivity"]["code"].String();
  // A code without a usable number gives the window name ending in 0.
  const std::string window = "MainDecorActivityWindow_" + std::to_string(main_decor::CodeNumber(code).value_or(0));
  switch (step) {
    case 0:
      guide::ToTown();
      shown = 0;
      guide::ShowStep("mainDecorActivity", 0, ui::SideEntryButton(kDecorationButton));
      guide::AddJumpClock();
      return;
    case 1:
      shown = 1;
      guide::ShowStep("mainDecorActivity", 1, {});
      return;
    case 2:
      shown = 2;
      guide::ShowStep("mainDecorActivity", 2, guide::PageControl(window, "mainDecorAllPreviewBtn"));
      return;
    case 3:
      // Nothing is pending while the preview is open, so a finished talk cannot move the tutorial
      // on; step 4 sets the state again when it is asked for by number.
      shown = -1;
      GuidePage::ExcuteStep("mainDecorActivity", 3, {});
      GuidePage::RefreshGuidePage(false);
      return;
    case 4:
      shown = 4;
      guide::ShowStep("mainDecorActivity", 4, guide::PageControl(window, "mainDecorRulesBtn"));
      return;
    case 5:
      shown = -1;
      GuidePage::StopStep();
      return;
    default:
      return;
  }
}

}  // namespace decoration_events

// The monthly event keeps its step in its own node, so that the main tutorial's pending step survives it.
SHELLBAY_FEATURE_GUIDE(event,
                       {
                           .drive = [](int step, const engine::Node&) { decoration_events::CheckEventGuide(step); },
                           .recordStep = [](int step) { GameData::ExcuteEventGuideStep(step); },
                           .talkGoesOn =
                               [] {
                                 const Json event = GameData::PlayerData()["Event"];
                                 if (TimerManager::NowT() >= event["endT"].Long()) return false;
                                 // Without this test CheckEventGuide(-1) would turn the stored -1
                                 // into step 0 and replay a tutorial that is waiting or over.
                                 if (event["guide"].Int() == -1) return false;
                                 decoration_events::CheckEventGuide(-1);
                                 return true;
                               },
                       });

SHELLBAY_FEATURE_GUIDE(mainDecorActivity,
                       {
                           .drive = [](int step,
                                       const engine::Node&) { decoration_events::CheckMainDecorActivityGuide(step); },
                           .talkGoesOn =
                               [] {
                                 const Json decor = GameData::PlayerData()["MainDecorActivity"];
                                 if (!decor.IsObject()) return false;
                                 if (TimerManager::NowT() >= decor["endT"].Long()) return false;
                                 // The same guard as for the monthly event, read from the run's
                                 // state instead of the node.
                                 if (CalendarStep() == -1) return false;
                                 decoration_events::CheckMainDecorActivityGuide(-1);
                                 return true;
                               },
                       });

namespace GameData {

void ExcuteEventGuideStep(int step) {
  PlayerData().Ensure("Event").Set("guide", step);
  SavePlayer();
}

}  // namespace GameData
