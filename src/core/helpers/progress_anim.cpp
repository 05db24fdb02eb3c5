/*
 * Plays a gain as a chain of fills: when one ends, it either reports the points left or empties
 * the bar and starts the next step with the remainder. The callback therefore runs once, after the
 * last fill.
 */
#include "core/helpers/progress_anim.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/motion/tween.h"

namespace GameUtil {

void PlayProgressAnim(engine::Slider slider, engine::Label levelText, engine::Label progressText, int amount, int cost,
                      int step, int lastStep, std::function<int(int step)> costOf,
                      std::function<void(int step, int amount)> callback) {
  // A step that costs nothing is passed at once.
  const double rate = cost > 0 ? static_cast<double>(amount) / cost : std::numeric_limits<double>::infinity();
  engine::SlideTo(slider, static_cast<float>(std::min(rate, 1.0)), 0.5f).OnDone([=] {
    if (rate < 1) {
      progressText.SetText(fmt::format("{}/{}", amount, cost));
      if (callback) callback(step, amount);
      return;
    }
    // With a last step of 5, a full bar at step 3 goes on to 4, and one at step 4 ends in "Max".
    if (step + 1 < lastStep) {
      slider.SetValue(0);
      levelText.SetText(std::to_string(step + 1));
      const int nextCost = costOf ? costOf(step + 1) : 0;
      progressText.SetText(fmt::format("0/{}", nextCost));
      // 25 points against a cost of 10 go on as 15.
      PlayProgressAnim(slider, levelText, progressText, amount - std::max(cost, 0), nextCost, step + 1, lastStep,
                       costOf, callback);
      return;
    }
    levelText.SetText(std::to_string(lastStep));
    progressText.SetText("Max");
    if (callback) callback(lastStep, 0);
  });
}

}  // namespace GameUtil
