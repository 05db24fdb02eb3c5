/*
 * Reads the JSON clip assets into clips, curves and skeletons and finds them by name. The first
 * lookup builds the library: the files are read one after another into one shared `ClipFiles`, and
 * skeletons are resolved once the last file is in, so a "like" may name an entry from another
 * file. The readers throw `JsonError` on bad content, and the checks they make are what sampling
 * and playing rely on later. The pointers handed out lead into the library's maps.
 */
#include "engine/motion/clip_data.h"

#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace engine::detail {
namespace {

// The JSON kind picks the variant's alternative, and `ReadClip` compares that index to keep a
// track to one kind. A whole number such as 3 is held as the double 3.0; null, arrays and objects
// throw.
ClipValue ValueOf(const Json& json, std::string_view where) {
  if (json.IsBool()) return json.Bool();
  if (json.IsNumber()) return json.Double();
  if (json.IsString()) return json.String();
  throw JsonError(fmt::format("{}: a key's value must be a number, a text or a flag", where));
}

float TimeOf(const Json& json, std::string_view where) {
  if (!json.IsNumber() || json.Double() < 0) throw JsonError(fmt::format("{}: a time must be a number from 0", where));
  return json.Float();
}

// Upholds what `ClipTrack::Sample` takes for granted: a track has at least one key, its keys are
// in time order and their values are of one kind.
Clip ReadClip(const std::string& name, const Json& json) {
  Clip clip{.name = name};
  for (const auto& [trackName, keys] : json["tracks"].Members()) {
    const std::string where = fmt::format("clip \"{}\", track \"{}\"", name, trackName);
    // The last dot splits the name, so a part may hold dots itself: "arm.left.x" gives the part
    // "arm.left" and the property "x". "x", ".x" and "arm." throw.
    const size_t dot = trackName.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == trackName.size()) {
      throw JsonError(where + ": a track is named \"part.property\"");
    }
    ClipTrack track{.part = trackName.substr(0, dot), .property = trackName.substr(dot + 1)};
    for (const Json& key : keys.Items()) {
      if (!key.IsArray() || key.Size() < 2) throw JsonError(where + ": a key is [second, value, ease]");
      ClipKey parsed{.time = TimeOf(key[0], where), .value = ValueOf(key[1], where)};
      if (key.Size() > 2) {
        const auto ease = EaseByName(key[2].String());
        if (!ease) throw JsonError(fmt::format("{}: no ease \"{}\"", where, key[2].String()));
        parsed.ease = *ease;
      }
      // Equal times pass, which lets a value jump: with keys at 0, 1 and 1, sampling at 1 gives
      // the last of them.
      if (!track.keys.empty() && parsed.time < track.keys.back().time) throw JsonError(where + ": keys out of order");
      // Comparing with the previous key is enough, since that one was compared with its own
      // predecessor.
      if (!track.keys.empty() && parsed.value.index() != track.keys.back().value.index()) {
        throw JsonError(where + ": all keys of a track hold the same kind of value");
      }
      track.keys.push_back(std::move(parsed));
    }
    if (track.keys.empty()) throw JsonError(where + ": no keys");
    clip.seconds = std::max(clip.seconds, track.keys.back().time);
    clip.tracks.push_back(std::move(track));
  }
  for (const Json& event : json["events"].Items()) {
    const std::string where = fmt::format("clip \"{}\", events", name);
    if (!event.IsArray() || event.Size() != 2 || !event[1].IsString()) throw JsonError(where + ": [second, name]");
    clip.events.push_back({TimeOf(event[0], where), event[1].String()});
  }
  // A stable sort keeps events of the same time in the order of the file. `ClipPlayer::Mark` needs
  // them sorted, as it stops at the first one still to come.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  // The length may be given longer than the keys, to hold the last pose a while.
  if (json.Has("seconds")) clip.seconds = std::max(clip.seconds, TimeOf(json["seconds"], "clip \"" + name + "\""));
  // An event after the last key lengthens the clip, or it would never be reached: keys up to 1 and
  // an event at 1.5 give 1.5 seconds.
  if (!clip.events.empty()) clip.seconds = std::max(clip.seconds, clip.events.back().time);
  return clip;
}

RootProperties ReadProperties(const Json& json, std::string_view where) {
  RootProperties properties;
  for (const auto& [name, value] : json.Members()) properties[name] = ValueOf(value, where);
  return properties;
}

struct Library {
  Library() {
    ClipFiles files;
    for (const std::string& path : ListAssets("clips", ".json")) {
      // A broken file is read as far as it goes: its other clips still play.
      Guarded(path, [&] { ReadClipFile(ReadJsonAsset(path), files); });
    }
    clips = std::move(files.clips);
    curves = std::move(files.curves);
    skeletons = ResolveSkeletons(files.skeletons);
  }
  std::map<std::string, Clip> clips;
  std::map<std::string, std::vector<Vec2>> curves;
  std::map<std::string, SkeletonData> skeletons;
};

Library& TheLibrary() { return RunState<Library>(); }

}  // namespace

// The prefix is cut first, then the rest is looked up in `animations`, and a name without an entry
// there is taken as the clip's own. With the prefix "fish/" and "swim" mapped to "swim_slow", both
// "fish/swim" and "swim" find the clip "swim_slow".
const Clip* SkeletonData::Find(std::string_view animation) const {
  if (!prefix.empty() && animation.starts_with(prefix)) animation.remove_prefix(prefix.size());
  const auto mapped = animations.find(std::string(animation));
  return FindClip(mapped == animations.end() ? animation : std::string_view(mapped->second));
}

// `into` gathers several files, so a name counts as given twice across files too. On a throw it
// keeps what was stored before, and the rest of this file is not read.
void ReadClipFile(const Json& file, ClipFiles& into) {
  for (const auto& [name, clip] : file["clips"].Members()) {
    if (into.clips.contains(name)) throw JsonError(fmt::format("clip \"{}\" is given twice", name));
    // The right side of an assignment is evaluated first, so a clip that throws leaves no empty
    // entry under its name.
    into.clips[name] = ReadClip(name, clip);
  }
  for (const auto& [key, entry] : file["skeletons"].Members()) {
    if (into.skeletons.contains(key)) throw JsonError(fmt::format("skeleton \"{}\" is given twice", key));
    if (!entry.IsObject()) throw JsonError(fmt::format("skeleton \"{}\" is no object", key));
    into.skeletons[key] = entry;
  }
  for (const auto& [name, keys] : file["curves"].Members()) {
    const std::string where = fmt::format("curve \"{}\"", name);
    if (into.curves.contains(name)) throw JsonError(where + " is given twice");
    std::vector<Vec2> points;
    for (const Json& key : keys.Items()) {
      if (!key.IsArray() || key.Size() != 2 || !key[1].IsNumber()) throw JsonError(where + ": a key is [time, value]");
      const float time = TimeOf(key[0], where);
      // Stricter than for clip keys: equal times throw as well, so no two points of a curve share
      // an x.
      if (!points.empty() && time <= points.back().x) throw JsonError(where + ": keys out of order");
      points.push_back({time, key[1].Float()});
    }
    if (points.empty()) throw JsonError(where + ": no keys");
    into.curves[name] = std::move(points);
  }
}

// An entry whose chain meets an unknown parent or a loop is left out of the result, even if the
// fault lies further up in a parent.
std::map<std::string, SkeletonData> ResolveSkeletons(const std::map<std::string, Json>& entries) {
  std::map<std::string, SkeletonData> resolved;
  // Each skeleton is built from its chain of "like"s, the furthest first, so that nearer entries win.
  for (const auto& [key, entry] : entries) {
    std::vector<Json> chain{entry};
    std::set<std::string> seen{key};
    bool broken = false;
    for (std::string like = entry["like"].String(); !like.empty(); like = chain.back()["like"].String()) {
      const auto parent = entries.find(like);
      // `seen` starts with the skeleton's own key, so one that names itself is caught at once. If
      // c is like a, a like b and b like a, the second "a" fails to insert and c is dropped.
      if (parent == entries.end() || !seen.insert(like).second) {
        LogError("skeleton \"{}\": \"like\" names \"{}\", which {}", key, like,
                 parent == entries.end() ? "does not exist" : "leads back to it");
        broken = true;
        break;
      }
      chain.push_back(parent->second);
    }
    if (broken) continue;
    SkeletonData data{.key = key};
    Guarded(fmt::format("skeleton \"{}\"", key), [&] {
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Json& part = *it;
        // `Has` tells an absent text from an empty one: a nearer entry can clear an inherited
        // layout with "", while leaving it out keeps the parent's.
        if (part.Has("layout")) data.layout = part["layout"].String();
        if (part.Has("prefix")) data.prefix = part["prefix"].String();
        // Merged name by name: a parent's x = 1, y = 2 under a child's y = 3 gives x = 1, y = 3.
        // Skins and animations merge likewise.
        for (const auto& [name, value] : ReadProperties(part["set"], key)) data.set[name] = value;
        for (const auto& [skin, properties] : part["skins"].Members()) {
          for (const auto& [name, value] : ReadProperties(properties, key)) data.skins[skin][name] = value;
        }
        for (const auto& [name, clip] : part["animations"].Members()) data.animations[name] = clip.String();
      }
      // Stored as the last step, so a throw above leaves no half-built skeleton behind.
      resolved[key] = std::move(data);
    });
  }
  return resolved;
}

const Clip* FindClip(std::string_view name) {
  const auto& clips = TheLibrary().clips;
  const auto found = clips.find(std::string(name));
  return found == clips.end() ? nullptr : &found->second;
}

const std::vector<Vec2>* FindCurve(std::string_view name) {
  const auto& curves = TheLibrary().curves;
  const auto found = curves.find(std::string(name));
  return found == curves.end() ? nullptr : &found->second;
}

const SkeletonData* FindSkeleton(std::string_view key) {
  const auto& skeletons = TheLibrary().skeletons;
  const auto found = skeletons.find(std::string(key));
  return found == skeletons.end() ? nullptr : &found->second;
}

}  // namespace engine::detail

namespace engine {

// An unknown name is logged and gives the straight line from (0, 0) to (1, 1), so callers always
// get a usable curve. `HasCurve` asks without logging.
Curve CurveByName(std::string_view name) {
  if (const auto* keys = detail::FindCurve(name)) return Curve(*keys);
  LogError("No curve \"{}\"", name);
  return Curve{{0, 0}, {1, 1}};
}

bool HasCurve(std::string_view name) { return detail::FindCurve(name) != nullptr; }

}  // namespace engine
