// Inside the motion layer: clips and skeletons as read from assets/clips, and sampling a clip at a time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/json/json.h"
#include "engine/motion/ease.h"

namespace engine::detail {

/// A number is blended between keys; a text or a flag switches at its key.
using ClipValue = std::variant<double, std::string, bool>;

struct ClipKey {
  float time = 0;
  ClipValue value;
  Ease ease = Ease::kInOutSine;  ///< Into this key from the one before.
};

struct ClipTrack {
  std::string part;      ///< An `objectName` in the rig, or "root".
  std::string property;  ///< "x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity", or a layout property.
  std::vector<ClipKey> keys;

  ClipValue Sample(float time) const;
};

struct ClipEventMark {
  float time = 0;
  std::string name;
};

struct Clip {
  std::string name;
  float seconds = 0;
  std::vector<ClipEventMark> events;  ///< In time order.
  std::vector<ClipTrack> tracks;
};

using RootProperties = std::map<std::string, ClipValue>;

struct SkeletonData {
  std::string key;
  std::string layout;  ///< Empty: the item's own children are the parts.
  RootProperties set;
  std::map<std::string, RootProperties> skins;
  std::map<std::string, std::string> animations;  ///< Name to clip.
  std::string prefix;

  /// The clip that `animation` names, or null.
  const Clip* Find(std::string_view animation) const;
};

/// What the files of assets/clips hold.
struct ClipFiles {
  std::map<std::string, Clip> clips;
  std::map<std::string, Json> skeletons;  ///< As written, before "like" is followed.
  std::map<std::string, std::vector<Vec2>> curves;
};

/// Reads one file's "clips", "skeletons" and "curves". Throws `JsonError` on content that cannot play.
void ReadClipFile(const Json& file, ClipFiles& into);
/// Builds skeletons from their entries, following "like" (a loop or an unknown parent is a logged error).
std::map<std::string, SkeletonData> ResolveSkeletons(const std::map<std::string, Json>& entries);

/// All of assets/clips, read on first use in a run.
const Clip* FindClip(std::string_view name);
const std::vector<Vec2>* FindCurve(std::string_view name);
const SkeletonData* FindSkeleton(std::string_view key);

}  // namespace engine::detail
