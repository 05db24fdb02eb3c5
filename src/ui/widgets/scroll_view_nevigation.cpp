/*
 * Turns a row index into a normalised scroll position, from 0 to 1 over the part of the content
 * that exceeds the view. NavigateNormalizedPosition adds up the heights of the rows before the
 * target, while Navigate measures how far the row's centre is from the view's. Both work out the
 * target when called and start their tween after kDelay; only a speed of 0 moves at once.
 */
#include "ui/widgets/scroll_view_nevigation.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/motion/tween.h"

namespace ui {
namespace {

constexpr float kDelay = 0.1f;
constexpr float kVerticalSeconds = 0.2f;

}  // namespace

float NormalizedTarget(float current, float shift, float contentSize, float viewportSize) {
  // A list that fits has nothing to scroll; dividing by its zero range would give no position at all.
  if (contentSize <= viewportSize) return current;
  // Content 1000 in a view of 400 leaves a range of 600, so a shift of 150 adds 0.25.
  return std::clamp(current + shift / (contentSize - viewportSize), 0.f, 1.f);
}

void ScrollViewNevigation::NavigateHorizontalImmediate(float value) const {
  scrollRect.SetNormalizedPosition({value, scrollRect.NormalizedPosition().y});
}

void ScrollViewNevigation::NavigateVerticalImmediate(float value) const {
  scrollRect.SetNormalizedPosition({scrollRect.NormalizedPosition().x, value});
}

void ScrollViewNevigation::NavigateNormalizedPosition(int currentChildIndex, bool inverse, float pixelOffset) {
  if (!content) {
    engine::LogWarning("SetScrollViewNormalizedPosition: scrollRect.viewport == null || scrollRect.content == null");
    return;
  }
  const float contentHeight = content.Size().y;
  const float viewHeight = viewport.Size().y;
  const std::vector<engine::Node> rows = content.Children();
  if (currentChildIndex >= static_cast<int>(rows.size())) {
    // Only warns: the sum below then covers all the rows, and the clamp keeps the target in range.
    engine::LogWarning("SetScrollViewNormalizedPosition: childCount <= currentChildIndex");
  }
  const float spacing = static_cast<float>(content.GetNumber("spacing"));
  float sum = 0;
  for (int i = 0; i < currentChildIndex && i < static_cast<int>(rows.size()); ++i) sum += rows[i].Size().y + spacing;
  // Must come before the division by `range`, which would be zero or negative here.
  if (contentHeight <= viewHeight) return;
  const float range = contentHeight - viewHeight;
  // With a range of 600, a sum of 330 and an offset of 30, the target is 0.5, or 0.4 with
  // `inverse`.
  const float target = std::clamp(inverse ? 1 - (sum + pixelOffset) / range : (sum - pixelOffset) / range, 0.f, 1.f);
  const Vec2 from = scrollRect.NormalizedPosition();
  engine::After(this, kDelay, [this, from, target] {
    // Keeps the horizontal position read at the call, so only the vertical one changes.
    engine::ScrollTo(scrollRect, {from.x, target}, kVerticalSeconds);
  });
}

void ScrollViewNevigation::Navigate(int index, float speed, engine::Action action) {
  const std::vector<engine::Node> rows = content.Children();
  // An index with no row is ignored, and `action` does not run.
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  const Vec2 row = ConvertLocalPosToWorldPos(rows[index]);
  const Vec2 view = ConvertLocalPosToWorldPos(viewport);
  const Vec2 current = scrollRect.NormalizedPosition();
  const Vec2 contentSize = content.Size();
  const Vec2 viewSize = viewport.Size();
  // The shift is the distance between the two centres; a row near an end stops at the clamp and is
  // not centred.
  const Vec2 target{NormalizedTarget(current.x, row.x - view.x, contentSize.x, viewSize.x),
                    NormalizedTarget(current.y, row.y - view.y, contentSize.y, viewSize.y)};
  if (speed == 0) {
    scrollRect.SetNormalizedPosition(target);
    return;
  }
  engine::After(this, kDelay, [this, target, speed, action] {
    engine::ScrollTo(scrollRect, target, speed).OnDone([action] {
      if (action) action();
    });
  });
}

Vec2 ScrollViewNevigation::ConvertLocalPosToWorldPos(const engine::Node& target) { return target.WorldRect().Center(); }

}  // namespace ui
