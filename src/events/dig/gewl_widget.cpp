/*
 * Shows the points gathered towards the next pickaxe and the pickaxes held, and adds new points to
 * the save. `RefreshStep` draws the saved state at once, while `RefreshAddProgress` stores the
 * gain first and then animates to it.
 */
#include "events/dig/gewl_widget.h"

#include <fmt/core.h>

#include <climits>

#include "board/event_bar.h"
#include "core/helpers/progress_anim.h"
#include "events/dig/gewl_controller.h"
#include "events/framework/event_bar.h"

SHELLBAY_BOARD_WIDGET(Dig, {.name = dig::kWidget, .layout = "GewlCookSlider", .order = 45});

namespace {

int Pickaxes() {
  const GewlSaveData* save = GewlController::Instance().SaveData();
  return save ? save->pickaxeCount : 0;
}

}  // namespace

void GewlCookSlider::RefreshStep() {
  const GewlSaveData* save = GewlController::Instance().SaveData();
  const int point = save ? save->point : 0;
  tmp_rank.SetText(Pickaxes());
  tmp_progress.SetText(fmt::format("{}/{}", point, dig::kPickaxePoint));
  // The cast comes before the division to keep the fraction; without a save the bar stands at 0.
  slider_progress.SetValue(static_cast<float>(point) / dig::kPickaxePoint);
  RefreshRedPoint();
}

// Hides the number's parent, so the badge around it goes too when no pickaxe is left.
void GewlCookSlider::RefreshRedPoint() { tmp_rank.Parent().SetActive(Pickaxes() > 0); }

void GewlCookSlider::RefreshAddProgress(int price) {
  GewlController& dig = GewlController::Instance();
  GewlSaveData* save = dig.SaveData();
  if (!save) return;
  const int oldPickaxes = save->pickaxeCount;
  const int total = save->point + price;
  // Points over the goal carry on: with a goal of 100, 90 points and 25 more give one pickaxe and
  // leave 15. The animation receives the uncarried 115 and the old pickaxe count.
  if (total >= dig::kPickaxePoint) {
    save->pickaxeCount += 1;
    save->point = total - dig::kPickaxePoint;
  } else {
    save->point = total;
  }
  dig.Save();
  slider_progress.SetActive(true);
  tmp_progress.SetActive(true);
  // The button stays off until the animation's callback, which also updates the badge.
  btn_activty.SetInteractable(false);
  GameUtil::PlayProgressAnim(
      slider_progress, tmp_rank, tmp_progress, total, dig::kPickaxePoint, oldPickaxes, INT_MAX,
      [](int) { return dig::kPickaxePoint; },
      [this](int, int) {
        RefreshRedPoint();
        btn_activty.SetInteractable(true);
      });
}

namespace dig {

GewlCookSlider* Widget() { return events::EventBar::WidgetOf<GewlCookSlider>(kWidget, "Hud/dig"); }

}  // namespace dig
