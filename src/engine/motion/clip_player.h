// Inside the motion layer: the one track of a skeleton or a node, with what is queued behind it. It knows nothing of
// nodes; it poses a `ClipRig`, so that it can be tested on plain values.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/motion/clip_data.h"
#include "engine/motion/skeleton.h"

namespace engine::detail {

class ClipRig {
 public:
  virtual ~ClipRig() = default;
  virtual void Apply(const ClipTrack& track, const ClipValue& value) = 0;
  /// Back to the layout's pose.
  virtual void Restore() = 0;
};

class ClipPlayer {
 public:
  explicit ClipPlayer(ClipRig& rig) : rig(rig) {}

  /// A null clip is one that could not be found: it completes at the next step.
  void Play(std::string name, const Clip* clip, Loop loop, Action done);
  void Queue(std::string name, const Clip* clip, Loop loop, float delay);
  void Clear();
  /// Moves on by `seconds` of the clip's own time.
  void Advance(double seconds);

  /// Empty when nothing plays: a finished clip only holds its pose.
  const std::string& Playing() const;
  bool Idle() const { return !current && queue.empty(); }

  Event<const std::string&> completed;
  Event<const std::string&> events;

 private:
  struct Entry {
    std::string name;
    const Clip* clip = nullptr;
    Loop loop = Loop::kOnce;
    float delay = 0;
    Action done;
  };

  void Begin(Entry entry);
  void Pose(double at);
  /// Raises the clip's events up to `at`.
  void Mark(double at);

  ClipRig& rig;
  std::optional<Entry> current;
  std::deque<Entry> queue;
  double time = 0;  ///< Into the current pass.
  double idle = 0;  ///< Since the last one ended, while something waits in the queue.
  size_t nextEvent = 0;
  bool firstPass = true;
  int generation = 0;  ///< Changes whenever what plays is replaced or cleared.
};

}  // namespace engine::detail
