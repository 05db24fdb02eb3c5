// Tweens and sequences. They start by themselves on the next animation step, run whether or not their node is shown,
// and end with their owner:
//
//   engine::ScaleTo(panel, 1, 0.35f).Eased(engine::Ease::kOutBack).OnDone([this] { Unlock(); });
//   engine::Sequence(icon).Then(engine::MoveBy(icon, {0, 80}, 0.3f)).With(engine::FadeTo(icon, 0, 0.3f)).Call(done);
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/widgets.h"

namespace engine {

struct TweenData;

inline constexpr int kForever = -1;

/// A weak handle; every operation on a tween that has ended does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenData> data) : data(std::move(data)) {}

  // ---- Set-up ----

  /// Out-quad by default.
  Tween Eased(Ease ease) const;
  Tween Eased(Curve curve) const;
  Tween Delayed(float seconds) const;
  /// Plays `times` in all, each from the beginning.
  Tween Repeat(int times = kForever) const;
  /// Plays `times` in all, every second one backwards.
  Tween Yoyo(int times = kForever) const;
  Tween OnStart(Action action) const;
  /// Not run when the tween is killed.
  Tween OnDone(Action action) const;

  // ---- Control ----

  bool Running() const;
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end and runs the callbacks.
  void Complete() const;
  void Pause() const;
  void Resume() const;
  /// Back to the first values, paused.
  void Rewind() const;
  /// Back to the first values, playing.
  void Restart() const;

 protected:
  friend class Sequence;
  std::weak_ptr<TweenData> data;
};

/// Tweens and callbacks on one time line. A step reads its start value when its turn comes.
class Sequence : public Tween {
 public:
  explicit Sequence(Scope owner);

  /// After everything so far.
  Sequence Then(const Tween& step) const;
  /// Together with the last `Then`.
  Sequence With(const Tween& step) const;
  Sequence At(float seconds, const Tween& step) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Action action) const;
  Sequence CallAt(float seconds, Action action) const;
};

/// Kills the tweens and sequences that `owner` owns. A node owns the tweens that move it. With `complete`, each first
/// jumps to its end and runs its callbacks.
void KillTweens(const Scope& owner, bool complete = false);

// ---- Tweens of a node, from the value that it has when the tween starts ----

Tween MoveTo(const Node& node, Vec2 position, float seconds);
Tween MoveXTo(const Node& node, float x, float seconds);
Tween MoveYTo(const Node& node, float y, float seconds);
Tween MoveBy(const Node& node, Vec2 distance, float seconds);
Tween MoveWorldTo(const Node& node, Vec2 position, float seconds);
/// Follows `target`, which is read when the tween starts.
Tween MoveWorldTo(const Node& node, const Node& target, float seconds);
/// Along straight pieces from where the node stands when the tween starts through `points` (world positions), at an
/// even speed over the whole length; ease it linear for a steady pace.
Tween MoveWorldThrough(const Node& node, std::vector<Vec2> points, float seconds);
Tween OffsetTo(const Node& node, Vec2 offset, float seconds);
Tween ScaleTo(const Node& node, float scale, float seconds);
Tween ScaleTo(const Node& node, Vec2 scale, float seconds);
Tween ScaleYTo(const Node& node, float scale, float seconds);
Tween RotateTo(const Node& node, float degrees, float seconds);
Tween RotateBy(const Node& node, float degrees, float seconds);
Tween FadeTo(const Node& node, float opacity, float seconds);
Tween TintTo(const Image& image, Color tint, float seconds);
Tween FillTo(const Image& image, float fill, float seconds);
Tween SlideTo(const Slider& slider, float value, float seconds);
Tween ScrollTo(const ScrollView& view, Vec2 normalizedPosition, float seconds);
/// Counts the label's number from `from` to `to`, showing each number once; linear unless eased otherwise.
Tween CountTo(const Label& label, int64_t from, int64_t to, float seconds);

// ---- Tweens of anything ----

Tween TweenValue(Scope owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween TweenInt(Scope owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> apply);
/// Runs `action` after `seconds` of game time.
Tween After(Scope owner, float seconds, Action action);

}  // namespace engine
