// The stepped point bar of the event widgets on the board: a gain fills the bar, and one that passes the step's cost
// fills it again for each step it passes, half a second a fill.
#pragma once

#include <climits>
#include <functional>

#include "engine/scene/widgets.h"

namespace GameUtil {

/// Animates `amount` points against the current step's `cost`. At the end `callback` gets the step reached and the
/// points left in it, or (lastStep, 0) once the last step is reached; "Max" is shown then. `costOf` gives the cost of
/// a later step. Widgets that never end pass `INT_MAX` as the last step.
void PlayProgressAnim(engine::Slider slider, engine::Label levelText, engine::Label progressText, int amount, int cost,
                      int step, int lastStep, std::function<int(int step)> costOf,
                      std::function<void(int step, int amount)> callback);

}  // namespace GameUtil
