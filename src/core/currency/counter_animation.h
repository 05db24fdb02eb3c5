// A number on the HUD or a board widget that counts up to its new value: 1.5 s, linear, after 1 s. The number shown
// is kept here, so a counter that is interrupted starts again from where it stood.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/scope.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"

namespace GameData {

class CounterAnimation : public engine::Owner {
 public:
  /// Counts `label` from the number it shows to `to`; from `from` when it has shown none yet. `onStep` also gets each
  /// number (the piggy bank moves its bar with it).
  void CountTo(const engine::Label& label, int64_t from, int64_t to, std::function<void(int64_t)> onStep = {});
  /// Shows `value` at once.
  void ShowAt(const engine::Label& label, int64_t value);
  /// Stops counting; the label keeps the number it showed.
  void Stop();
  bool Counting() const { return tween.Running(); }

 private:
  void Show(const engine::Label& label, int64_t value);

  engine::Label shownOn;
  std::optional<int64_t> shown;
  engine::Tween tween;
};

}  // namespace GameData
