// Cut-out rigs and keyframed clips. Their data is in assets/clips/**/*.json, each file with either or both of:
//
//   "clips": {
//     "nod": {"seconds": 0.6, "events": [[0.3, "low"]],
//             "tracks": {"head.y": [[0, 0], [0.3, -6, "outQuad"], [0.6, 0]], "root.mood": [[0, "happy"]]}}
//   },
//   "skeletons": {
//     "Hammer": {"layout": "SimpleRig", "set": {"picture": "Icon/hammer"}, "animations": {"hit": "swing"}},
//     "BigHammer": {"like": "Hammer", "prefix": "big_", "skins": {"gold": {"picture": "Icon/gold_hammer"}}}
//   }
//
// A track is "part.property" with keys [second, value, ease into this key (default "inOutSine")]. A part is an
// `objectName` in the rig, or "root"; a track whose part the rig lacks is skipped, so that clips can be shared. x and y
// (up) and rotation add to the part's place in the layout; scale, scaleX and scaleY multiply it; opacity and any other
// property are set: numbers blended, texts and flags switched at their key. What a clip has changed returns to the
// layout's pose when the next clip begins.
//
// A skeleton's "layout" is built inside the `Skeleton` item and scaled to fit it; without one, the item's own children
// are the parts. "set" and each of "skins" give properties of the rig's root. "animations" maps names to clips, and
// "prefix" is stripped from a name before the look-up. "like" inherits from another skeleton, entry by entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace engine {

enum class Loop { kOnce, kForever };

/// A `Skeleton { skeleton: "Hammer"; animation: "idle" }` in a layout; `animation`, if given, loops from the start
/// (the scene hands every one it builds to `detail::SkeletonBuilt`).
/// Time passes, and completions fire, whether or not it is shown. An unknown skeleton or animation is a logged error
/// and completes on the next frame.
class Skeleton : public Node {
 public:
  Skeleton(Node node = {}) : Node(std::move(node)) {}

  /// Swaps the rig, and drops what was playing.
  void SetData(std::string_view key) const;
  /// The same on a later frame, as a download would; `done` then tells whether the data exists (the rig is left empty
  /// when not). A later `SetData`, `LoadData` or `CancelLoad` drops it.
  void LoadData(std::string key, std::function<void(bool found)> done = {}) const;
  void CancelLoad() const;
  void SetSkin(std::string_view skin) const;
  void SetSpeed(float speed) const;
  /// Multiplies the colours of the rig's pictures.
  void SetTint(Color tint) const;

  /// Replaces what is playing and what is queued. `done` runs at the end of the first pass, unless the animation has
  /// been replaced or cleared by then. A finished animation holds its last pose.
  void Play(std::string_view animation, Loop loop = Loop::kOnce, Action done = {}) const;
  /// Plays after what is there now (a loop ends with its current pass), `delay` seconds later.
  void Queue(std::string_view animation, Loop loop = Loop::kOnce, float delay = 0) const;
  /// Stops, and returns to the layout's pose.
  void Clear() const;
  /// The animation playing; empty when there is none.
  std::string Playing() const;

  /// Raised with the animation's name at the end of every pass.
  Event<const std::string&>& Completed() const;
  /// Raised with the name of each of a clip's events.
  Event<const std::string&>& ClipEvent() const;
};

bool HasSkeleton(std::string_view key);
bool HasAnimation(std::string_view skeleton, std::string_view animation);

struct ClipOptions {
  Loop loop = Loop::kOnce;
  Action done;
  std::function<void(const std::string& name)> onEvent;
};

/// Plays a clip on any node, which is its "root", in place of the node's previous one.
void PlayClip(const Node& node, std::string_view clip, ClipOptions options = {});
/// Stops it, and returns to the layout's pose.
void StopClip(const Node& node);

}  // namespace engine
