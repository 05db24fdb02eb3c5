#include "town/map/sharp_pictures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/art/picture.h"
#include "engine/base/run_state.h"
#include "engine/scene/world.h"
#include "town/map/town_pieces.h"

namespace town {
namespace {

/// The camera must hold still this long, a third of a second, before anything is drawn again: a pan or a zoom that
/// pauses on its way costs no drawing.
constexpr int kRestFrames = 20;
/// Pictures are drawn for world scales in steps of this ratio, so that the props that repeat a picture at nearly the
/// same depth share one drawing; a picture is drawn again when the step of its place changes.
constexpr float kScaleStep = 1.05f;
/// Pictures drawn again in one frame at most, on the game's thread: one costs about as much as a frame's drawing of
/// the resting town, and a thread of their own would hold a second copy of every font and recipe.
constexpr int kRedrawsAFrame = 1;
/// While the camera rests, the pieces that move by themselves (the gulls, a falling house) are looked at this often.
constexpr int kLookAgainFrames = 30;
/// Only the pictures on the screen, or this near it, are drawn again; the others are when the camera brings them in.
constexpr float kViewMargin = 120;
/// The world scale of the pieces built off the screen: about the middle of what the screen shows.
constexpr float kOffScreenScale = 1.7f;

struct SharpPicture {
  engine::Node piece;
  engine::Image picture;
  std::string key;
  /// The picture's size at a world scale of 1, and the world scale that it is drawn for now.
  Vec2 base;
  float drawnFor = 1;
  /// The scale that this sets on the picture; another one means that a motion of the piece owns it for now.
  Vec2 scale;
  /// Where the piece stood when last looked at: one that moves by itself (a gull) is drawn again once it stays.
  Vec3 lastAt;
};

struct Sharpening {
  std::vector<SharpPicture> pictures;
  /// While the pictures are held: the places in `pictures` of those still to be named.
  std::optional<std::vector<size_t>> held;
  engine::CameraPose lastPose;
  int restFrames = 0;
  /// Some picture on the screen still waits for its turn to be drawn again.
  bool unfinished = false;
};

Sharpening& Sharp() { return engine::RunState<Sharpening>(); }

/// The layout size at which the picture is drawn for a world scale, in whole units, so that its pixels meet the
/// screen's one to one where the design size is the window's.
Vec2 DrawnSize(Vec2 base, float worldScale) {
  return {std::max(1.f, std::round(base.x * worldScale)), std::max(1.f, std::round(base.y * worldScale))};
}

/// Lays the picture out at its size for `worldScale` and scales it back to its own, which draws it at that size.
void DrawFor(SharpPicture& sharp, float worldScale) {
  const Vec2 size = DrawnSize(sharp.base, worldScale);
  const Vec2 before = sharp.picture.Size();
  sharp.picture.SetSize(size);
  // The camera is more likely to move on than back, so the drawing it showed till now is not kept for it.
  if (before != size && !sharp.picture.GetSprite().empty()) engine::ForgetPictureAt(sharp.key, before);
  sharp.scale = {sharp.base.x / size.x, sharp.base.y / size.y};
  sharp.picture.SetScale(sharp.scale);
  sharp.drawnFor = worldScale;
}

/// The step of world scales nearest to `worldScale`.
float Stepped(float worldScale) {
  return std::pow(kScaleStep, std::round(std::log(std::max(worldScale, 0.01f)) / std::log(kScaleStep)));
}

bool SameScale(Vec2 a, Vec2 b) {
  return std::abs(a.x - b.x) <= 1e-4f * std::abs(b.x) && std::abs(a.y - b.y) <= 1e-4f * std::abs(b.y);
}

bool SamePose(const engine::CameraPose& a, const engine::CameraPose& b) {
  return a.rig == b.rig && a.distance == b.distance && a.fieldOfView == b.fieldOfView;
}

/// Whether a picture standing on `foot`, `size` large, reaches into `screen`.
bool Near(const engine::Rect& screen, Vec2 foot, Vec2 size) {
  return foot.x + size.x / 2 >= screen.min.x && foot.x - size.x / 2 <= screen.max.x &&
         foot.y + size.y >= screen.min.y && foot.y <= screen.max.y;
}

/// The largest world scale that the screen shows: a piece nearer than the screen's near edge is drawn as if it stood
/// there, until the camera brings it in.
float NearestShown(const engine::World& world) {
  const engine::Rect screen = world.WorldRect();
  float most = 0;
  for (const float y : {screen.min.y, screen.max.y}) {
    if (const std::optional<Vec3> ground = world.ToGround({(screen.min.x + screen.max.x) / 2, y})) {
      most = std::max(most, world.ScaleAt(*ground));
    }
  }
  return most > 0 ? most : 1;
}

/// The world scale that a piece built at `at` is drawn for: its step on the screen; off it, one scale for all, so that
/// the props that repeat a picture share one drawing until the camera brings them in.
float FirstDrawnFor(const engine::World& world, Vec2 base, Vec3 at) {
  if (!world) return 1;
  const float worldScale = world.ScaleAt(at);
  if (!Near(world.WorldRect().Grown(kViewMargin), world.ToScreen(at), base * worldScale)) return kOffScreenScale;
  return Stepped(std::min(worldScale, NearestShown(world)));
}

}  // namespace

void ShowSharp(const engine::Node& piece, const engine::Image& picture, const std::string& key, float scale, Vec3 at) {
  SharpPicture sharp{
      .piece = piece, .picture = picture, .key = key, .base = engine::PictureSize(key) * scale, .lastAt = at};
  // Sized before it is named, so that it is drawn once, at the size it keeps.
  DrawFor(sharp, FirstDrawnFor(MapWorld(), sharp.base, at));
  Sharpening& state = Sharp();
  if (state.held) {
    engine::PreparePictures({key}, picture.Size());
    state.held->push_back(state.pictures.size());
  } else {
    picture.SetSprite(key);
  }
  state.pictures.push_back(std::move(sharp));
}

void HoldSharpPictures() {
  if (!Sharp().held) Sharp().held.emplace();
}

void ShowHeldPictures() {
  Sharpening& state = Sharp();
  if (!state.held) return;
  const std::vector<size_t> held = std::move(*state.held);
  state.held.reset();
  for (const size_t k : held) {
    const SharpPicture& sharp = state.pictures[k];
    if (sharp.piece && sharp.picture) sharp.picture.SetSprite(sharp.key);
  }
}

bool SharpenResting() {
  Sharpening& state = Sharp();
  const engine::World world = MapWorld();
  if (!world) return false;
  const engine::CameraPose pose = world.Camera();
  if (!SamePose(pose, state.lastPose)) {
    state.lastPose = pose;
    state.restFrames = 0;
    return false;
  }
  ++state.restFrames;
  if (state.restFrames < kRestFrames) return false;
  if (!state.unfinished && (state.restFrames - kRestFrames) % kLookAgainFrames != 0) return true;
  state.unfinished = false;
  std::erase_if(state.pictures, [](const SharpPicture& sharp) { return !sharp.piece || !sharp.picture; });
  const engine::Rect screen = world.WorldRect().Grown(kViewMargin);
  int redrawn = 0;
  for (SharpPicture& sharp : state.pictures) {
    // A hidden picture holds no drawing; one under a motion of its own is drawn again once that is over.
    if (!sharp.piece.Shown() || !SameScale(sharp.picture.Scale(), sharp.scale)) continue;
    const Vec3 at = world.PlaceOf(sharp.piece);
    const bool moved = at != sharp.lastAt;
    sharp.lastAt = at;
    if (moved) continue;
    const float worldScale = world.ScaleAt(at);
    const float step = Stepped(worldScale);
    if (step == sharp.drawnFor || !Near(screen, world.ToScreen(at), sharp.base * worldScale)) continue;
    if (redrawn == kRedrawsAFrame) {
      state.unfinished = true;
      return false;
    }
    DrawFor(sharp, step);
    ++redrawn;
  }
  return redrawn == 0;
}

}  // namespace town
