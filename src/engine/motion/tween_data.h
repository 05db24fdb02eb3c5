// Inside the motion layer: the record behind a `Tween` handle, and how to make one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

struct TweenData {
  Scope owner;
  float seconds = 0;  ///< One pass; for a sequence, its time line.
  float delay = 0;
  Ease ease = Ease::kOutQuad;
  std::optional<Curve> curve;
  int passes = 1;
  bool yoyo = false;
  Action onStart;
  Action onDone;

  /// Reads the start values, once: a restart goes back to the same ones.
  std::function<void()> begin;
  /// Gets the eased share of the way, 0 to 1 (more while an ease overshoots).
  std::function<void(float)> apply;

  struct Step {
    float at = 0;
    std::shared_ptr<TweenData> tween;
    Action call;
    bool fired = false;
  };
  bool isSequence = false;
  std::vector<Step> steps;
  float lastThenAt = 0;

  double time = 0;  ///< Since the tween was begun, its delay included.
  int pass = 0;
  bool begun = false;
  bool started = false;
  bool finished = false;
  bool killed = false;
  bool paused = false;
  bool nested = false;
};

namespace detail {

/// A tween of `seconds` that the next animation step begins; `begin` and `apply` may be empty.
Tween MakeTween(Scope owner, float seconds, std::function<void()> begin, std::function<void(float)> apply);

}  // namespace detail
}  // namespace engine
