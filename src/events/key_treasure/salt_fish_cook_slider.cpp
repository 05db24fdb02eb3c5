#include "events/key_treasure/salt_fish_cook_slider.h"

#include <fmt/core.h>

#include <climits>

#include "board/event_bar.h"
#include "core/clock/time_helpers.h"
#include "core/helpers/progress_anim.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "events/key_treasure/salt_fish_entries.h"

SaltFishCookSlider::SaltFishCookSlider(engine::Node root) : Component(std::move(root)) {}

void SaltFishCookSlider::Refresh(bool state) {
  btn_activty.SetActive(state);
  // The bar hides only once nothing on it shows.
  EventBar::ShowWidget(key_treasure::kWidget, state);
  if (state) RefreshStep();
}

void SaltFishCookSlider::AddEvent(engine::Action action) {
  if (action) btn_activty.OnClick(std::move(action));
}

void SaltFishCookSlider::RefreshStep() {
  SaltFishController& event = SaltFishController::Instance();
  const SaltFishSaveData* save = event.SaveData();
  const cfg::SlatFish_GateItem* gate = event.CurrentGate();
  if (save && gate) {
    tmp_progress.SetText(fmt::format("{}/{}", save->point, gate->pointNum));
    slider_progress.SetValue(gate->pointNum > 0 ? static_cast<float>(save->point) / gate->pointNum : 1.f);
  }
  RefreshRedPoint();
}

void SaltFishCookSlider::RefreshRedPoint() {
  const SaltFishSaveData* save = SaltFishController::Instance().SaveData();
  const int keys = save ? save->key : 0;
  tmp_rank.SetText(keys);
  tmp_rank.Parent().SetActive(keys > 0);
}

void SaltFishCookSlider::UpdateTime(int64_t leftT) { tmp_time.SetText(TimerManager::RefreshTimer(leftT)); }

void SaltFishCookSlider::RefreshAddProgress(int price) {
  const std::optional<key_treasure::PointGain> gain = SaltFishController::Instance().AddPoints(price);
  if (!gain) return;
  SaltFishCookSlider* widget = key_treasure::Widget();
  if (!widget) return;
  if (!widget->Root().Shown()) return widget->RefreshStep();
  widget->PlayGain(gain->total, gain->cost, gain->oldKeys);
}

void SaltFishCookSlider::PlayGain(int total, int cost, int oldKeys) {
  btn_activty.SetInteractable(false);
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
