// A countdown bound to an end time: its label shows the time left in two units ("1日1时"), and its end runs once.
// The page that holds it refreshes it every second.
#pragma once

#include <cstdint>

#include "engine/base/scope.h"
#include "engine/scene/widgets.h"

namespace ui {

class Countdown {
 public:
  Countdown() = default;
  Countdown(engine::Label label, int64_t endT, engine::Action onEnd = {})
      : label(std::move(label)), endT(endT), onEnd(std::move(onEnd)) {}

  /// Shows the time left at `now`; at the end, "0分0秒" and the end action, once. Whether time is left.
  bool Refresh(int64_t now);
  int64_t EndT() const { return endT; }

 private:
  engine::Label label;
  int64_t endT = 0;
  engine::Action onEnd;
  bool ended = false;
};

}  // namespace ui
