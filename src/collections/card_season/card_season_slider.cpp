#include "collections/card_season/card_season_slider.h"

#include "board/event_bar.h"
#include "collections/card_season/card_season_controller.h"
#include "events/framework/event_bar.h"

namespace collections {

void CardSeasonCookSlider::RefreshStep() {
  // TODO(unbuilt)
}

void CardSeasonCookSlider::RefreshRedPoint(bool state) { go_redPoint.SetActive(state); }

}  // namespace collections

SHELLBAY_BOARD_WIDGET(CardSeason, {.name = "cookSlider_cardSeason", .layout = "CookSlider", .order = 70});

namespace UIManager {

void UpdateCardSeasonRed() {
  const bool state = CardSeasonController::CheckRedPoint();
  if (auto* widget =
          dynamic_cast<collections::CardSeasonCookSlider*>(events::EventBar::FindWidget("cookSlider_cardSeason"))) {
    widget->RefreshRedPoint(state);
  }
  const engine::Button button = events::EventBar::SideButton("btn_cardSeason");
  if (!button) return;
  if (const engine::Node dot = button.TryFind("redPoint")) dot.SetActive(state);
}

}  // namespace UIManager
