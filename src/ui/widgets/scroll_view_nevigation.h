// Scrolls a list to a row: at once, by its normalised position, or centring the row over a short tween.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace ui {

/// On a `ScrollList` (or any scroll view); the rows are the children of its content.
class ScrollViewNevigation final : public engine::Component {
 public:
  explicit ScrollViewNevigation(engine::Node root) : Component(std::move(root)) {}

  /// x: 0 is the left end; y: 1 is the top.
  void NavigateHorizontalImmediate(float value) const;
  void NavigateVerticalImmediate(float value) const;
  /// Scrolls a vertical list so that row `currentChildIndex` comes to the top (from the bottom with `inverse`),
  /// `pixelOffset` short of it, after 0.1 s and over 0.2 s.
  void NavigateNormalizedPosition(int currentChildIndex, bool inverse, float pixelOffset);
  /// Centres row `index` in the view over `speed` seconds, then runs `action`; speed 0 jumps without the action.
  void Navigate(int index, float speed, engine::Action action);

  /// The centre of a node on the screen.
  static Vec2 ConvertLocalPosToWorldPos(const engine::Node& target);

  /// Where the list stands now.
  Vec2 Position() const { return scrollRect.NormalizedPosition(); }

 private:
  engine::ScrollView scrollRect = Root();
  engine::Node viewport = Root();
  engine::Node content = scrollRect.Content();
};

/// The pure part of the two scrolls, for tests: the normalised target on one axis, or `current` when the content is
/// not larger than the view.
float NormalizedTarget(float current, float shift, float contentSize, float viewportSize);

}  // namespace ui
