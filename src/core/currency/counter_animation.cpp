/*
 * Drives one label's count with a tween and records each number as it is shown, so that a later
 * count knows where to begin.
 */
#include "core/currency/counter_animation.h"

namespace GameData {
namespace {

constexpr float kCountSeconds = 1.5f;
constexpr float kCountDelay = 1;

}  // namespace

void CounterAnimation::CountTo(const engine::Label& label, int64_t from, int64_t to,
                               std::function<void(int64_t)> onStep) {
  // Stops before the label check, so a call with an empty label still ends the running count.
  Stop();
  if (!label) return;
  // An interrupted count goes on from the visible number, on the same label only: stopped at 120
  // on its way from 100 to 200, a new count to 250 starts at 120, not at `from`.
  const int64_t start = shown && shownOn == label ? *shown : from;
  tween = engine::TweenInt(this, start, to, kCountSeconds,
                           [this, label, onStep = std::move(onStep)](int64_t value) {
                             Show(label, value);
                             if (onStep) onStep(value);
                           })
              .Eased(engine::Ease::kLinear)
              .Delayed(kCountDelay);
}

void CounterAnimation::ShowAt(const engine::Label& label, int64_t value) {
  Stop();
  if (label) Show(label, value);
}

void CounterAnimation::Stop() { tween.Kill(); }

void CounterAnimation::Show(const engine::Label& label, int64_t value) {
  if (!label) return;
  label.SetText(value);
  shownOn = label;
  shown = value;
}

}  // namespace GameData
