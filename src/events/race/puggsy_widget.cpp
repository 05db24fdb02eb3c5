/*
 * Shows the score towards the current gate: RefreshStep stores the fraction reached, and
 * RefreshRedPoint then reads it to show or hide the second button.
 */
#include "events/race/puggsy_widget.h"

#include <fmt/core.h>

#include "board/event_bar.h"
#include "events/framework/event_bar.h"
#include "events/race/puggsy_controller.h"

SHELLBAY_BOARD_WIDGET(Race, {.name = race::kWidget, .layout = "PuggsyCookSlider", .order = 60});

void PuggsyCookSlider::AddEvent(engine::Action action) {
  // The button takes a copy, because the base call below moves the action away.
  if (action && btn_achieve) btn_achieve.OnClick(action);
  BaseCookAtivitySlider::AddEvent(std::move(action));
}

void PuggsyCookSlider::RefreshRedPoint() { btn_achieve.SetActive(progress >= 1); }

void PuggsyCookSlider::RefreshStep() {
  const PuggsyController& race = PuggsyController::Instance();
  if (const PuggsyController::GateItem* gate = race.CurrentGate()) {
    const int grade = race.PlayerGrade();
    // A grade of 30 against 40 gives 0.75; the casts avoid integer division, and a target of 0
    // counts as full.
    progress = gate->point > 0 ? static_cast<float>(grade) / static_cast<float>(gate->point) : 1;
    tmp_progress.SetText(fmt::format("{}/{}", grade, gate->point));
  } else {
    progress = 1;
    tmp_progress.SetText("Max");
  }
  slider_progress.SetValue(progress);
  RefreshRedPoint();
}

namespace race {

PuggsyCookSlider* Widget() { return events::EventBar::WidgetOf<PuggsyCookSlider>(kWidget, "Hud/race"); }

}  // namespace race
