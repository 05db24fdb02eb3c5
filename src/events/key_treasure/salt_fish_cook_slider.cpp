/*
 * Draws the event's points and keys on the board widget and plays gains along its bar. A price
 * goes to the controller, which puts the points in the save first; the gain is then animated, and
 * the animation's end draws the save again, so the save has the last word.
 */
#include "events/key_treasure/salt_fish_cook_slider.h"

#include <fmt/core.h>

#include <climits>

#include "core/helpers/progress_anim.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/key_treasure/salt_fish_entries.h"

void SaltFishCookSlider::RefreshStep() {
  SaltFishController& event = SaltFishController::Instance();
  const SaltFishSaveData* save = event.SaveData();
  const cfg::SlatFish_GateItem* gate = event.CurrentGate();
  if (save && gate) {
    tmp_progress.SetText(fmt::format("{}/{}", save->point, gate->pointNum));
    // The cast keeps the fraction: 30 points of 120 give 0.25, where integer division would give
    // 0. A gate that asks for no points shows a full bar instead of dividing by zero.
    slider_progress.SetValue(gate->pointNum > 0 ? static_cast<float>(save->point) / gate->pointNum : 1.f);
  }
  RefreshRedPoint();
}

void SaltFishCookSlider::RefreshRedPoint() {
  const SaltFishSaveData* save = SaltFishController::Instance().SaveData();
  const int keys = save ? save->key : 0;
  tmp_rank.SetText(keys);
  tmp_rank.SetActive(keys > 0);
}

void SaltFishCookSlider::RefreshAddProgress(int price) {
  const std::optional<key_treasure::PointGain> gain = SaltFishController::Instance().AddPoints(price);
  if (gain) ShowGain(*gain);
}

void SaltFishCookSlider::ShowGain(const key_treasure::PointGain& gain) {
  SaltFishCookSlider* widget = key_treasure::Widget();
  if (!widget) return;
  if (!widget->Shown()) return widget->RefreshStep();
  widget->PlayGain(gain.total, gain.cost, gain.oldKeys);
}

void SaltFishCookSlider::PlayGain(int total, int cost, int oldKeys) {
  btn_activty.SetInteractable(false);
  // The level passed in is ignored: the price of a key is that of the current gate, or 0 without
  // one.
  auto costOf = [](int) {
    const cfg::SlatFish_GateItem* gate = SaltFishController::Instance().CurrentGate();
    return gate ? gate->pointNum : 0;
  };
  GameUtil::PlayProgressAnim(slider_progress, tmp_rank, tmp_progress, total, cost, oldKeys, INT_MAX, costOf,
                             [this](int, int) {
                               // The bar may run past the one key that a production gives; the save decides.
                               RefreshStep();
                               btn_activty.SetInteractable(true);
                             });
}
