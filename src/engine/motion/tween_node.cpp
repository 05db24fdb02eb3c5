// The tweens that move nodes and widgets. Each reads its start (and any target it follows) when it begins, so a tween
// made now and started later, or one inside a sequence, starts from where the node is by then.
#include <memory>
#include <string>

#include "engine/motion/path.h"
#include "engine/motion/tween.h"
#include "engine/motion/tween_data.h"

namespace engine {
namespace {

/// A tween of `node` between the value that `read` gives when it begins and the one that `goal` makes of that.
template <class Value, class Handle, class Read, class Goal, class Write>
Tween Between(const Handle& node, float seconds, Read read, Goal goal, Write write) {
  // Lives on the heap because two separate closures need it: the first fills it when the tween
  // begins, the second reads it on each step. The zero values are not shown, as `Goto` runs
  // `begin` before the first `apply`.
  struct Ends {
    Value from{};
    Value to{};
  };
  auto ends = std::make_shared<Ends>();
  // The node is passed as the tween's owner, so `KillTweens` on the node finds it, and neither
  // closure is run once that owner is gone. The cast lets a widget handle such as an `Image` serve
  // as the owner too.
  return detail::MakeTween(
      static_cast<const Node&>(node), seconds,
      [node, ends, read, goal] {
        ends->from = read(node);
        // Needs the line above to have run, since relative goals are worked out from `from`. Both
        // ends then stay put: a repeat or restart does not read them again.
        ends->to = goal(ends->from);
      },
      [node, ends, write](float share) { write(node, Lerp(ends->from, ends->to, share)); });
}

// A goal that ignores the start value, for tweens whose end is known when they are made.
template <class Value>
auto Fixed(Value value) {
  return [value](const Value&) { return value; };
}

Vec2 ReadPosition(const Node& node) { return node.Position(); }
void WritePosition(const Node& node, Vec2 position) { node.SetPosition(position); }
Vec2 ReadScale(const Node& node) { return node.Scale(); }
void WriteScale(const Node& node, Vec2 scale) { node.SetScale(scale); }
float ReadRotation(const Node& node) { return node.Rotation(); }
void WriteRotation(const Node& node, float degrees) { node.SetRotation(degrees); }

}  // namespace

Tween MoveTo(const Node& node, Vec2 position, float seconds) {
  return Between<Vec2>(node, seconds, ReadPosition, Fixed(position), WritePosition);
}

Tween MoveXTo(const Node& node, float x, float seconds) {
  // The whole position is written on each step, with y held at its starting value. From {10, 40}
  // with x = 100 the goal is {100, 40}, and half of the way is {55, 40}.
  return Between<Vec2>(
      node, seconds, ReadPosition,
      [x](Vec2 from) {
        return Vec2{x, from.y};
      },
      WritePosition);
}

Tween MoveYTo(const Node& node, float y, float seconds) {
  return Between<Vec2>(
      node, seconds, ReadPosition,
      [y](Vec2 from) {
        return Vec2{from.x, y};
      },
      WritePosition);
}

Tween MoveBy(const Node& node, Vec2 distance, float seconds) {
  // The distance counts from where the node is at the start, so two of these in a row in a
  // sequence add up: {0, 80} twice from {0, 0} ends at {0, 160}. `Repeat` on a single one covers
  // the same stretch again instead of going further.
  return Between<Vec2>(
      node, seconds, ReadPosition, [distance](Vec2 from) { return from + distance; }, WritePosition);
}

Tween MoveWorldTo(const Node& node, Vec2 position, float seconds) {
  return Between<Vec2>(
      node, seconds, [](const Node& n) { return n.WorldPosition(); }, Fixed(position),
      [](const Node& n, Vec2 p) { n.SetWorldPosition(p); });
}

Tween MoveWorldTo(const Node& node, const Node& target, float seconds) {
  // A target that is gone by the start leaves the node where it is, so that whoever waits for the tween still hears
  // of its end.
  auto goal = [target](Vec2 from) { return target ? target.WorldPosition() : from; };
  // `goal` runs once, at the start, so a target that moves during the tween does not shift the end
  // point.
  return Between<Vec2>(
      node, seconds, [](const Node& n) { return n.WorldPosition(); }, goal,
      [](const Node& n, Vec2 p) { n.SetWorldPosition(p); });
}

Tween MoveWorldThrough(const Node& node, std::vector<Vec2> points, float seconds) {
  // Empty until the tween begins, then shared with the closure that moves the node.
  auto path = std::make_shared<std::vector<Vec2>>();
  return detail::MakeTween(
      node, seconds,
      [node, path, points = std::move(points)] {
        *path = points;
        // The start goes in front, so the path has at least one point even when `points` is empty.
        // From {0, 0} through {30, 0} and {30, 10} the length is 40, so a share of 0.75 is at the
        // corner.
        path->insert(path->begin(), node.WorldPosition());
      },
      [node, path](float share) { node.SetWorldPosition(PointAlongPath(*path, share)); });
}

Tween OffsetTo(const Node& node, Vec2 offset, float seconds) {
  return Between<Vec2>(
      node, seconds, [](const Node& n) { return n.Offset(); }, Fixed(offset),
      [](const Node& n, Vec2 o) { n.SetOffset(o); });
}

Tween ScaleTo(const Node& node, float scale, float seconds) { return ScaleTo(node, Vec2{scale, scale}, seconds); }

Tween ScaleTo(const Node& node, Vec2 scale, float seconds) {
  return Between<Vec2>(node, seconds, ReadScale, Fixed(scale), WriteScale);
}

Tween ScaleYTo(const Node& node, float scale, float seconds) {
  return Between<Vec2>(
      node, seconds, ReadScale,
      [scale](Vec2 from) {
        return Vec2{from.x, scale};
      },
      WriteScale);
}

Tween RotateTo(const Node& node, float degrees, float seconds) {
  // Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it turns
  // back through 180.
  return Between<float>(node, seconds, ReadRotation, Fixed(degrees), WriteRotation);
}

Tween RotateBy(const Node& node, float degrees, float seconds) {
  // Not wrapped: a turn by 720 spins twice, and turns add up.
  return Between<float>(
      node, seconds, ReadRotation, [degrees](float from) { return from + degrees; }, WriteRotation);
}

Tween FadeTo(const Node& node, float opacity, float seconds) {
  // The time does not depend on the distance: a fade to 1 takes all of `seconds` from 0.4 just as
  // from 0.
  return Between<float>(
      node, seconds, [](const Node& n) { return n.Opacity(); }, Fixed(opacity),
      [](const Node& n, float o) { n.SetOpacity(o); });
}

Tween TintTo(const Image& image, Color tint, float seconds) {
  // The handle type is taken from the argument, so the two closures get an `Image` and can use
  // what a plain `Node` lacks.
  return Between<Color>(
      image, seconds, [](const Image& i) { return i.Tint(); }, Fixed(tint),
      [](const Image& i, Color c) { i.SetTint(c); });
}

Tween FillTo(const Image& image, float fill, float seconds) {
  return Between<float>(
      image, seconds, [](const Image& i) { return i.Fill(); }, Fixed(fill),
      [](const Image& i, float f) { i.SetFill(f); });
}

Tween SlideTo(const Slider& slider, float value, float seconds) {
  return Between<float>(
      slider, seconds, [](const Slider& s) { return s.Value(); }, Fixed(value),
      [](const Slider& s, float v) { s.SetValue(v); });
}

Tween ScrollTo(const ScrollView& view, Vec2 normalizedPosition, float seconds) {
  // Both axes are blended, so to scroll along one of them the caller has to pass the current value
  // of the other.
  return Between<Vec2>(
      view, seconds, [](const ScrollView& v) { return v.NormalizedPosition(); }, Fixed(normalizedPosition),
      [](const ScrollView& v, Vec2 p) { v.SetNormalizedPosition(p); });
}

Tween CountTo(const Label& label, int64_t from, int64_t to, float seconds) {
  // `from` is given by the caller, not read from the label. Linear replaces the out-quad default,
  // which would rush the early numbers: halfway from 0 to 10 this shows 5, where out-quad would
  // show 8.
  return TweenInt(static_cast<const Node&>(label), from, to, seconds, [label](int64_t value) { label.SetText(value); })
      .Eased(Ease::kLinear);
}

}  // namespace engine
