/*
 * Shows how many bake pieces wait, on the board's widget and as the side button's red dot. Both
 * read the controller's count afresh, so a changed stack shows only after a refresh.
 */
#include "events/bake/bake_widget.h"

#include "board/event_bar.h"
#include "events/bake/bake_controller.h"
#include "events/framework/event_bar.h"
#include "ui/main_screen/side_entries.h"

void BakeCookSlider::RefreshStep() {
  const int waiting = BakeController::Instance().GainCount();
  // With nothing waiting the number goes along with the dot, so no 0 is seen.
  go_redPoint.SetActive(waiting > 0);
  tmp_rank.SetActive(waiting > 0);
  tmp_rank.SetText(waiting);
  // The bake has no progress of its own to show on the bar.
  slider_progress.SetActive(false);
  tmp_progress.SetActive(false);
}

engine::Node BakeWidgetTarget() {
  events::BaseCookAtivitySlider* widget = events::EventBar::FindWidget(kBakeWidget);
  return widget && widget->Shown() ? widget->Target() : engine::Node();
}

namespace UIManager {

void RefreshBakeRedPoint() {
  // The button and the widget are looked up separately, so either may be absent without stopping
  // the other's refresh.
  if (const engine::Button button = ui::SideEntryButton("btn_bake")) {
    if (const engine::Node dot = button.TryFind("redPoint")) dot.SetActive(BakeController::Instance().GainCount() > 0);
  }
  if (events::BaseCookAtivitySlider* widget = events::EventBar::FindWidget(kBakeWidget)) {
    if (widget->Shown()) widget->RefreshStep();
  }
}

}  // namespace UIManager

SHELLBAY_BOARD_WIDGET(Bake, {.name = kBakeWidget, .layout = "CookSlider", .order = 50});
