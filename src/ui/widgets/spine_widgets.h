// Wrappers of the cut-out rigs: one loaded by name and played in a loop, a one-shot effect that returns itself to the
// pool, and a rig that acts as a button to buy the growth fund.
#pragma once

#include <string>

#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"

namespace ui {

/// A pooled rig in the scene, loaded by name on demand.
class SpineController final : public engine::Component {
 public:
  explicit SpineController(engine::Node root) : Component(std::move(root)) {}

  /// Drops a load under way and loads `name`, then plays `animation`.
  void Refresh(const std::string& name, const std::string& animation, bool loop);
  /// Drops a load under way and returns the rig to the pool.
  void Hide();

 private:
  void LoadSpine(const std::string& url, const std::string& animation, bool loop);
  engine::Skeleton spine = Root();
};

/// A one-shot effect of the interface.
class SpinePlayer final : public engine::Component {
 public:
  explicit SpinePlayer(engine::Node root) : Component(std::move(root)) {}

  /// Plays `animation` once; with `recycle`, the rig goes back to the pool when it ends.
  void Play(const std::string& animation, bool recycle);

 private:
  engine::Skeleton spine = Root();
};

/// A rig that takes taps: it darkens and shrinks while held, and buying starts when it is let go, wherever the
/// pointer is then.
class SpineButton final : public engine::Component {
 public:
  explicit SpineButton(engine::Node root);

  void OnPointerDown();
  void OnPointerUp();

 private:
  engine::Skeleton spine = Root().Find("spine");
};

}  // namespace ui
