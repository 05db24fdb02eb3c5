/*
 * Animates a ladder of steps on one bar, comparing the saved step, counted from 0, with the step
 * last drawn, counted from 1. Binding has to come first, as a refresh without a bar returns at
 * once.
 */
#include "events/framework/stepped_widget.h"

#include <fmt/core.h>

#include "engine/motion/tween.h"

namespace events {
namespace {

constexpr float kFillSeconds = 1.0f;

std::string Over(int point, int needed) { return fmt::format("{}/{}", point, needed); }
// A step that needs no points counts as full, which also avoids a division by zero.
float Ratio(int point, int needed) { return needed > 0 ? static_cast<float>(point) / static_cast<float>(needed) : 1; }

}  // namespace

void SteppedWidget::Bind(std::string_view barName, std::string_view textName, std::string_view stepName) {
  if (bar) return;
  bar = Find(barName);
  text = Find(textName);
  stepText = Find(stepName);
}

void SteppedWidget::Refresh(const Json& rows, int step, int point) {
  const int count = rows.Size();
  if (count == 0 || !bar) return;
  engine::KillTweens(bar);
  // With step 1 shown and saved step 2, row 0 fills up first, then the callback shows step 3 with
  // row 2's points. The shown step moves only in that callback.
  if (shown - 1 < step) {
    const int passed = rows[shown - 1]["point"].Int();
    text.SetText(Over(passed, passed));
    engine::SlideTo(bar, 1, kFillSeconds).OnDone([this, rows, step, point, count] {
      if (step < count) {
        shown = step + 1;
        const int needed = rows[step]["point"].Int();
        text.SetText(Over(point, needed));
        bar.SetValue(Ratio(point, needed));
      } else {
        shown = count;
        const int last = rows[count - 1]["point"].Int();
        text.SetText(Over(last, last));
      }
      stepText.SetText(shown);
    });
    return;
  }
  const int needed = rows[step]["point"].Int();
  text.SetText(Over(point, needed));
  engine::SlideTo(bar, Ratio(point, needed), kFillSeconds);
}

SteppedWidget& StepsOf(const engine::Node& widget, std::string_view barName, std::string_view textName,
                       std::string_view stepName) {
  SteppedWidget& steps = widget.Ensure<SteppedWidget>();
  steps.Bind(barName, textName, stepName);
  return steps;
}

}  // namespace events
