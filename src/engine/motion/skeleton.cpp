/*
 * Gives nodes skeletons and clips by attaching one `ClipState` to each node that uses them, made
 * on first use and listed for the run. The `Skeleton` methods and the free functions look up that
 * state and pass the call on. Once a frame the animation step goes through the list, carries out a
 * due load and advances the clip player, which was given a `NodeRig` to pose the parts with. The
 * rig remembers how the layout had each part, so that clip values can build on that pose and be
 * undone.
 */
#include "engine/motion/skeleton.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/run_state.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/clock.h"
#include "engine/motion/motion_steps.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using detail::ClipTrack;
using detail::ClipValue;

// Alpha comes first: opaque red becomes "#ffff0000". Clamping keeps each channel to two digits.
std::string HexOf(Color color) {
  const auto channel = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.f, 1.f) * 255)); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", channel(color.a), channel(color.r), channel(color.g),
                     channel(color.b));
}

// The type held by the value picks the setter, so a remembered value must be of the same type as
// the one that replaced it.
void SetProperty(const Node& node, const std::string& name, const ClipValue& value) {
  if (const auto* number = std::get_if<double>(&value)) {
    node.SetNumber(name.c_str(), *number);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    node.SetString(name.c_str(), *text);
  } else {
    node.SetFlag(name.c_str(), std::get<bool>(value));
  }
}

/// Poses the parts of a rig from clip tracks, remembering each part's layout pose the first time a clip touches it.
class NodeRig final : public detail::ClipRig {
 public:
  /// Where "root" points, and where parts are looked for.
  void SetRoot(Node node) {
    // Must come before the poses are dropped, or the old parts would keep what the last clip did
    // to them.
    Restore();
    root = std::move(node);
    parts.clear();
  }

  void Apply(const ClipTrack& track, const ClipValue& value) override {
    PartPose* pose = PoseOf(track.part);
    if (!pose) return;
    const Node& node = pose->node;
    const std::string& property = track.property;
    const double* number = std::get_if<double>(&value);
    const auto amount = number ? static_cast<float>(*number) : 0.f;
    if (property == "x" || property == "y") {
      // Clip offsets are relative to the layout. The shift is kept between calls because x and y
      // come from separate tracks: a part at (100, 20) with x = 5 and then y = 3 ends up at (105,
      // 23).
      if (!pose->offset) pose->offset = node.Offset();
      (property == "x" ? pose->shift.x : pose->shift.y) = amount;
      node.SetOffset(*pose->offset + pose->shift);
    } else if (property == "scale" || property == "scaleX" || property == "scaleY") {
      // Clip scales multiply the layout's: 1.2 on a part laid out at 0.5 gives 0.6. "scale" sets
      // both axes, the other two names one each.
      if (!pose->scale) pose->scale = node.Scale();
      if (property != "scaleY") pose->stretch.x = amount;
      if (property != "scaleX") pose->stretch.y = amount;
      node.SetScale({pose->scale->x * pose->stretch.x, pose->scale->y * pose->stretch.y});
    } else if (property == "rotation") {
      if (!pose->rotation) pose->rotation = node.Rotation();
      node.SetRotation(*pose->rotation + amount);
    } else if (property == "opacity") {
      // Opacity replaces the layout's value instead of building on it; the old one is kept only
      // for `Restore`.
      if (!pose->opacity) pose->opacity = node.Opacity();
      node.SetOpacity(amount);
    } else if (property == "visible") {
      if (!pose->active) pose->active = node.Active();
      // Tracks may give a flag or a number, where anything above 0 shows the part.
      node.SetActive(std::holds_alternative<bool>(value) ? std::get<bool>(value) : amount > 0);
    } else {
      // Saved only once, before the first write; a later read would give back the clip's own
      // value.
      if (!pose->properties.contains(property)) pose->properties[property] = Read(node, property, value);
      SetProperty(node, property, value);
    }
  }

  void Restore() override {
    for (auto& [name, pose] : parts) {
      // Skips parts the rig lacks and nodes that are gone by now.
      if (!pose || !pose->node) continue;
      const Node& node = pose->node;
      if (pose->offset) node.SetOffset(*pose->offset);
      if (pose->scale) node.SetScale(*pose->scale);
      if (pose->rotation) node.SetRotation(*pose->rotation);
      if (pose->opacity) node.SetOpacity(*pose->opacity);
      if (pose->active) node.SetActive(*pose->active);
      for (const auto& [property, value] : pose->properties) SetProperty(node, property, value);
      *pose = PartPose{.node = pose->node};
    }
  }

  const Node& Root() const { return root; }

 private:
  // An empty optional means that no clip has touched that property since the last restore, so
  // `Restore` leaves it alone.
  struct PartPose {
    Node node;
    std::optional<Vec2> offset;
    Vec2 shift;
    std::optional<Vec2> scale;
    Vec2 stretch{1, 1};
    std::optional<float> rotation;
    std::optional<float> opacity;
    std::optional<bool> active;
    std::map<std::string, ClipValue> properties;
  };

  // Reads with the getter that fits the type of `like`, so that `SetProperty` can write the result
  // back.
  static ClipValue Read(const Node& node, const std::string& property, const ClipValue& like) {
    if (std::holds_alternative<double>(like)) return node.GetNumber(property.c_str());
    if (std::holds_alternative<std::string>(like)) return node.GetString(property.c_str());
    return node.GetFlag(property.c_str());
  }

  /// Null for a part that the rig lacks: clips are shared between rigs.
  PartPose* PoseOf(const std::string& part) {
    // Misses are remembered as well, as an empty entry, so a missing part is searched for once and
    // not on every frame. Map entries do not move, so the returned pointer holds until `SetRoot`
    // clears the map.
    auto found = parts.find(part);
    if (found == parts.end()) {
      Node node = part == "root" ? root : (root ? root.TryFind(part) : Node());
      std::optional<PartPose> pose;
      if (node) pose = PartPose{.node = std::move(node)};
      found = parts.emplace(part, std::move(pose)).first;
    }
    return found->second && found->second->node ? &*found->second : nullptr;
  }

  Node root;
  std::map<std::string, std::optional<PartPose>> parts;
};

/// What a node plays; it lives as long as the node.
class ClipState final : public Component {
 public:
  explicit ClipState(Node node);

  // Takes down the old skeleton completely before looking for the new one, so an empty or unknown
  // key leaves the node with no data and no layout.
  void SetData(std::string_view key) {
    CancelLoad();
    player.Clear();
    if (layout) layout.Destroy();
    layout = {};
    data = nullptr;
    // Back to the item itself, so that the rig does not go on pointing into the destroyed layout.
    rig.SetRoot(root);
    if (key.empty()) return;
    data = detail::FindSkeleton(key);
    if (!data) {
      LogError("No skeleton \"{}\"", key);
      return;
    }
    if (!data->layout.empty()) {
      layout = Instantiate(data->layout, root);
      // From here "root" in a clip means the built layout, or the item when there is none.
      rig.SetRoot(layout ? layout : root);
    }
    for (const auto& [name, value] : data->set) SetProperty(rig.Root(), name, value);
    // After the set properties, which may give the layout its own size: a wide prop keeps its shape.
    if (layout) Fit();
    // The tint outlives a change of data. It is applied after the set properties so that it wins
    // over a tint among them.
    if (tint) rig.Root().SetString("tint", HexOf(*tint));
  }

  void SetSkin(std::string_view skin) {
    if (!data) return LogError("Skin \"{}\" on a skeleton without data", skin);
    const auto found = data->skins.find(std::string(skin));
    if (found == data->skins.end()) return LogError("Skeleton \"{}\" has no skin \"{}\"", data->key, skin);
    for (const auto& [name, value] : found->second) SetProperty(rig.Root(), name, value);
  }

  void SetTint(Color color) {
    tint = color;
    rig.Root().SetString("tint", HexOf(color));
  }

  /// The clip that `animation` names in this skeleton's data; null, after logging why, when there is none.
  const detail::Clip* Resolve(std::string_view animation) const {
    if (!data) {
      LogError("Animation \"{}\" on a skeleton without data", animation);
      return nullptr;
    }
    const detail::Clip* clip = data->Find(animation);
    if (!clip) LogError("Skeleton \"{}\" has no animation \"{}\"", data->key, animation);
    return clip;
  }

  void LoadData(std::string key, std::function<void(bool)> done) {
    CancelLoad();
    // Only noted here; `Step` does the work in a later frame. A second call replaces the first,
    // whose `done` is then never called.
    pending = Pending{std::move(key), std::move(done), FrameCount()};
  }
  void CancelLoad() { pending.reset(); }

  void Step() {
    // Frames are counted even while the game is frozen, so loads still finish when the time scale
    // is 0 and the clips stand still.
    if (pending && pending->since < FrameCount()) {
      // Taken out first: `SetData` cancels whatever is pending, and `done` may ask for another
      // load, which must not be wiped afterwards.
      Pending load = std::move(*pending);
      pending.reset();
      const bool found = HasSkeleton(load.key);
      // A missing skeleton clears the node without the error that `SetData` would log; the caller
      // hears of it through `done`.
      SetData(found ? load.key : std::string());
      if (load.done) Guarded("skeleton load", [&] { load.done(found); });
    }
    player.Advance(static_cast<double>(DeltaSeconds()) * speed);
  }

  // Declared before the player, which is constructed from it.
  NodeRig rig;
  detail::ClipPlayer player{rig};
  const detail::SkeletonData* data = nullptr;
  float speed = 1;
  std::function<void(const std::string&)> onEvent;

 private:
  struct Pending {
    std::string key;
    std::function<void(bool)> done;
    int64_t since = 0;
  };

  /// Scales the built rig to fit inside the item, keeping its proportions.
  void Fit() {
    const Vec2 room = root.Size();
    const Vec2 size = layout.Size();
    if (size.x <= 0 || size.y <= 0 || room.x <= 0 || room.y <= 0) return;
    // The tighter side decides: a 400 x 100 layout in a 200 x 100 item gets 0.5. Small layouts are
    // enlarged in the same way. Clips that scale the root multiply this value, as the rig reads it
    // on first touch.
    layout.SetScale(std::min(room.x / size.x, room.y / size.y));
  }

  Node layout;
  std::optional<Color> tint;
  std::optional<Pending> pending;
};

struct Players {
  std::vector<Ref<ClipState>> all;
};

void StepPlayers() {
  // Looked up by index because a step may add players and so move the vector's contents. Entries
  // whose node is gone are skipped, and removed only after the loop so that the indices hold.
  auto& all = RunState<Players>().all;
  // Players made during the step begin with the next one.
  const size_t count = all.size();
  for (size_t i = 0; i < count; ++i) {
    if (ClipState* state = all[i].Get()) Guarded("skeleton", [state] { state->Step(); });
  }
  std::erase_if(all, [](const Ref<ClipState>& state) { return !state; });
}

ClipState::ClipState(Node node) : Component(std::move(node)) {
  // A static, since the animator must join once per process, while the list below belongs to the
  // run and takes in each new player.
  static const bool joined = (detail::AddAnimator(StepPlayers), true);
  (void)joined;
  rig.SetRoot(root);
  RunState<Players>().all.emplace_back(this);
}

/// The node's player, made on first use; null for a node that is gone.
ClipState* StateOf(const Node& node) {
  if (!node) {
    LogError("A clip or skeleton was used on a node that is gone");
    return nullptr;
  }
  return &node.Ensure<ClipState>();
}

// Stands in for a missing player's events, so that callers get a valid reference to subscribe to
// even when the node is gone. Nothing here raises it.
Event<const std::string&>& Unheard() {
  struct Silent {
    Event<const std::string&> event;
  };
  return RunState<Silent>().event;
}

}  // namespace

void Skeleton::SetData(std::string_view key) const {
  if (ClipState* state = StateOf(*this)) state->SetData(key);
}

void Skeleton::LoadData(std::string key, std::function<void(bool found)> done) const {
  if (ClipState* state = StateOf(*this)) state->LoadData(std::move(key), std::move(done));
}

void Skeleton::CancelLoad() const {
  if (ClipState* state = StateOf(*this)) state->CancelLoad();
}

void Skeleton::SetSkin(std::string_view skin) const {
  if (ClipState* state = StateOf(*this)) state->SetSkin(skin);
}

void Skeleton::SetSpeed(float speed) const {
  // Negative, infinite and NaN speeds become 0, which halts the clip, so the player is not driven
  // backwards by them.
  if (ClipState* state = StateOf(*this)) state->speed = std::isfinite(speed) ? std::max(speed, 0.f) : 0.f;
}

void Skeleton::SetTint(Color tint) const {
  if (ClipState* state = StateOf(*this)) state->SetTint(tint);
}

void Skeleton::Play(std::string_view animation, Loop loop, Action done) const {
  if (ClipState* state = StateOf(*this)) {
    // The name is resolved in this skeleton's own data, so `SetData` has to come first. An unknown
    // name is logged and reaches the player as null.
    state->player.Play(std::string(animation), state->Resolve(animation), loop, std::move(done));
  }
}

void Skeleton::Queue(std::string_view animation, Loop loop, float delay) const {
  if (ClipState* state = StateOf(*this)) {
    state->player.Queue(std::string(animation), state->Resolve(animation), loop, delay);
  }
}

void Skeleton::Clear() const {
  if (ClipState* state = StateOf(*this)) state->player.Clear();
}

std::string Skeleton::Playing() const {
  // `Get` instead of `StateOf`: asking must neither create a player nor log an error.
  const ClipState* state = *this ? Get<ClipState>() : nullptr;
  return state ? state->player.Playing() : std::string();
}

Event<const std::string&>& Skeleton::Completed() const {
  ClipState* state = StateOf(*this);
  return state ? state->player.completed : Unheard();
}

Event<const std::string&>& Skeleton::ClipEvent() const {
  ClipState* state = StateOf(*this);
  return state ? state->player.events : Unheard();
}

bool HasSkeleton(std::string_view key) { return detail::FindSkeleton(key) != nullptr; }

bool HasAnimation(std::string_view skeleton, std::string_view animation) {
  const detail::SkeletonData* data = detail::FindSkeleton(skeleton);
  return data && data->Find(animation);
}

// Plays from the shared clips, not from a skeleton's data, so the node needs no `SetData`.
void PlayClip(const Node& node, std::string_view clip, ClipOptions options) {
  ClipState* state = StateOf(node);
  if (!state) return;
  // Drops the `onEvent` of the previous `PlayClip`, which was added with the state as its owner.
  // Listeners added through `ClipEvent` under other owners stay.
  state->player.events.RemoveAllOf(state);
  if (options.onEvent) state->player.events.Add(state, std::move(options.onEvent));
  const detail::Clip* found = detail::FindClip(clip);
  if (!found) LogError("No clip \"{}\"", clip);
  state->player.Play(std::string(clip), found, options.loop, std::move(options.done));
}

void StopClip(const Node& node) {
  // A node that has never played anything is left without a player.
  if (ClipState* state = node ? node.Get<ClipState>() : nullptr) state->player.Clear();
}

void detail::SkeletonBuilt(const Node& node) {
  const std::string key = node.GetString("skeleton");
  const std::string animation = node.GetString("animation");
  // Items that name neither get no player, and so cost nothing in the animation step.
  if (key.empty() && animation.empty()) return;
  const Skeleton skeleton(node);
  // Before `Play`, which looks the animation up in this data.
  if (!key.empty()) skeleton.SetData(key);
  if (!animation.empty()) skeleton.Play(animation, Loop::kForever);
}

}  // namespace engine
