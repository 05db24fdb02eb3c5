// The fly-in icons. Every flight is registered from take-off to arrival, so that a recall can return each icon to the
// pool exactly once and still finish what waits for it.
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "core/audio/audio_manager.h"
#include "core/feedback/game_util.h"
#include "core/feedback/game_util_scene.h"
#include "core/pool/object_pool.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "ui/widgets/frame_ani_player.h"

namespace GameUtil {
namespace {

// ---- Timing ----

constexpr float kBurstSeconds = 0.3f;
// An icon with index 3 bursts for 0.3 s, waits 0.1 + 3 * 0.075 = 0.325 s and flies for 0.4 s, so
// it lands about 1.025 s after take-off; index 0 lands after 0.8 s.
constexpr float kFlightSeconds = 0.4f;
constexpr float kFlightDelay = 0.1f;
constexpr float kStagger = 0.075f;
/// Fly-ins aim a little below their target's centre.
constexpr float kTargetDrop = 20;
// Steps run from 0 to 40 inclusive, which gives 41 positions, the last at the full distance.
constexpr int kSpecialOrderSteps = 40;

// ---- The flights under way ----

struct Flight {
  // Ids start at 1 and go up with each registration, so a callback left over from an earlier
  // flight cannot be mistaken for the next flight of the same pooled icon.
  int id = 0;
  engine::Node icon;
  /// What must happen even when the flight is recalled: the caller's callback, the end of its routine.
  engine::Action finish;
};

struct Flights {
  std::vector<Flight> underWay;
  int lastId = 0;
};

Flights& Air() { return engine::RunState<Flights>(); }

// Must run before the flight's closing step can: that step finds the flight by the id returned
// here. `finish` may be empty.
int Register(const engine::Node& icon, engine::Action finish) {
  Flights& air = Air();
  air.underWay.push_back({++air.lastId, icon, std::move(finish)});
  return air.lastId;
}

// Lets a callback or a routine that has waited find out whether its flight was ended in the
// meantime.
bool Flying(int id) {
  const auto& flights = Air().underWay;
  return std::any_of(flights.begin(), flights.end(), [id](const Flight& flight) { return flight.id == id; });
}

/// Ends a flight: the icon goes back to the pool, then its finish runs. False when it had ended already.
bool Land(int id) {
  auto& flights = Air().underWay;
  const auto found =
      std::find_if(flights.begin(), flights.end(), [id](const Flight& flight) { return flight.id == id; });
  if (found == flights.end()) return false;
  // The flight is copied and erased before anything else runs. `finish` is the caller's code and
  // may start or end flights, which would invalidate `found`; and as the entry is already gone, a
  // second Land with this id returns false and cannot run `finish` twice.
  const Flight flight = *found;
  flights.erase(found);
  ObjectPool::PushToPoll(flight.icon);
  if (flight.finish) flight.finish();
  return true;
}

// ---- Pieces of every flight ----

struct IconParts {
  // An empty root means there was no scene or no pooled icon; callers test it before they touch
  // the other parts, which are then unset.
  engine::Node root;
  engine::Image icon;
  engine::Node highlight;
  engine::Node num;
};

/// A generic icon from the pool, at `start`, with nothing left running from its last flight.
IconParts TakeIcon(Vec2 start) {
  IconParts parts;
  Scene* scene = Scene::Get();
  if (!scene) return parts;
  parts.root = ObjectPool::GetFromPool(scene->CollectChess, scene->collectPanel);
  if (!parts.root) return parts;
  engine::KillTweens(parts.root);
  parts.icon = parts.root.Find("icon");
  parts.highlight = parts.root.Find("highlight");
  parts.num = parts.root.Find("num");
  parts.root.SetWorldPosition(start);
  return parts;
}

/// The icon's spin through `frames`; none stops it on the picture it shows.
void SetFrames(const IconParts& parts, std::vector<engine::Sprite> frames) {
  ui::FrameAniPlayer& player = parts.root.Ensure<ui::FrameAniPlayer>();
  player.icon = parts.icon;
  player.Refresh(std::move(frames), {});
}

void StopFrames(const IconParts& parts) { SetFrames(parts, {}); }

// Draws a random whole-number offset from the two ranges, so that icons leaving one point spread
// apart.
Vec2 Burst(Vec2 start, int dxFrom, int dxTo, int dyFrom, int dyTo) {
  return start +
         Vec2{static_cast<float>(engine::RandomInt(dxFrom, dxTo)), static_cast<float>(engine::RandomInt(dyFrom, dyTo))};
}

/// A gift's or a reward's first hop: a little to either side, and `dy` down or up.
Vec2 Sideways(Vec2 start, float dy) { return start + Vec2{static_cast<float>(engine::RandomInt(-100, 100)), dy}; }

/// The target's short pulse; targets rest at scale 1.
void Pulse(const engine::Node& target, float up, float down) {
  if (!target) return;
  // A pulse killed midway may leave the target at, say, 1.1. The new one starts from there and its
  // last step still ends at 1, so arrivals in quick succession do not leave the target enlarged.
  engine::KillTweens(target);
  engine::Sequence(target)
      .Then(engine::ScaleTo(target, 1.2f, up).Eased(engine::Ease::kOutSine))
      .Then(engine::ScaleTo(target, 1, down).Eased(engine::Ease::kOutSine));
}

/// The sparkle of the icons of one gain: the first three of every five sparkle.
void SparkleByIndex(const engine::Node& target, int index) {
  // Index 7 gives 7 % 5 = 2 and the third effect; indexes 3 and 4 give none, and 5 starts over
  // with the first.
  static constexpr const char* kSparkles[] = {"jinbifeiru", "jinbifeiru2", "jinbifeiru3"};
  const int kind = index % 5;
  if (kind < 3 && target) PlayCollectEffect(target.WorldPosition(), 1, kSparkles[kind]);
}

/// Bursts to `burst`, then flies to `to` after the stagger of `index`, then lands.
void BurstAndFly(const engine::Node& icon, Vec2 burst, Vec2 to, float delay, int flight, engine::Action arrive) {
  engine::Sequence(icon)
      .Then(engine::MoveWorldTo(icon, burst, kBurstSeconds).Eased(engine::Ease::kOutCubic))
      .Then(engine::MoveWorldTo(icon, to, kFlightSeconds).Eased(engine::Ease::kInCubic).Delayed(delay))
      .Call([flight, arrive] {
        // A recalled flight is no longer registered and its icon may already serve another one, so
        // this step must leave it alone. On a normal arrival `arrive` runs first, while the icon
        // is still out, and Land then runs `finish`; a recall skips `arrive`.
        if (!Flying(flight)) return;
        if (arrive) arrive();
        Land(flight);
      });
}

// The kind is told by comparing pictures. Whatever is not the gem, energy or experience picture
// gets the coin's sound, tokens included. The gem list must not be empty, as front() needs an
// element.
std::string ArrivalSound(const engine::Sprite& picture) {
  const SceneValues& scene = Values();
  if (picture == scene.gemFrames.front()) return "SfxGemHud";
  if (picture == scene.energyIcon) return "SfxEnergyReplenish";
  if (picture == scene.expIcon) return "SfxExperienceHud";
  return "SfxCoinHud";
}

/// A season point or a feature's own point: its own template, a burst, a flight and a sparkle.
engine::Node PointFlight(Scene* scene, const engine::Template& prefab, Vec2 start, const engine::Node& target,
                         int index, engine::Action arrive, engine::Action finish) {
  const engine::Node point = scene && prefab ? ObjectPool::GetFromPool(prefab, scene->collectPanel) : engine::Node();
  if (!point) {
    // No flight has been registered at this point, so Land will not run `finish`; without this
    // call a routine waiting for it would hang.
    if (finish) finish();
    return {};
  }
  engine::KillTweens(point);
  point.SetWorldPosition(start);
  // The aim is fixed at take-off, so a target that moves afterwards is not followed. Without a
  // target the icon comes back to its start.
  const Vec2 to = target ? target.WorldPosition() - Vec2{0, kTargetDrop} : start;
  const int flight = Register(point, std::move(finish));
  BurstAndFly(point, Burst(start, -150, 150, -100, 0), to, kFlightDelay + kStagger * index, flight, std::move(arrive));
  return point;
}

// The routine holds its own share of the flag, so the flag outlives the function that made it.
engine::Routine WaitUntilSet(std::shared_ptr<bool> done) {
  const auto over = [done] { return *done; };
  co_await engine::Until(over);
}

}  // namespace

// The single static Art is refilled from the scene values on each call, which copies both frame
// lists; a reference kept from an earlier call shows the new contents.
const Art& Pictures() {
  const SceneValues& scene = Values();
  static Art art;
  art = {scene.coinFrames, scene.gemFrames, scene.energyIcon, scene.expIcon};
  return art;
}

void ShowCollectAni(const engine::Sprite& picture, Vec2 start, const engine::Node& target, int index, float size) {
  const SceneValues& scene = Values();
  const IconParts parts = TakeIcon(start);
  if (!parts.root) return;
  parts.highlight.SetActive(false);
  parts.num.SetActive(false);
  parts.icon.SetSprite(picture);
  // Coins and gems are recognised by their first frame and have fixed scales, 1 and 0.8; `size`
  // counts for other pictures alone.
  if (picture == scene.coinFrames.front()) {
    SetFrames(parts, scene.coinFrames);
    parts.root.SetScale(1);
  } else if (picture == scene.gemFrames.front()) {
    SetFrames(parts, scene.gemFrames);
    parts.root.SetScale(0.8f);
  } else {
    // Stops a spin that the pooled icon may have kept from an earlier coin or gem flight.
    SetFrames(parts, {});
    parts.root.SetScale(size);
  }
  const Vec2 to = target ? target.WorldPosition() - Vec2{0, kTargetDrop} : start;
  // Nothing waits for this flight, so its finish is empty; a recall drops the sound, sparkle and
  // pulse.
  const int flight = Register(parts.root, {});
  const std::string sound = ArrivalSound(picture);
  BurstAndFly(parts.root, Burst(start, -150, 150, -100, 0), to, kFlightDelay + kStagger * index, flight,
              [sound, target, index] {
                AudioManager::PlaySound(sound);
                SparkleByIndex(target, index);
                // The pulse takes 0.015 + 0.035 = 0.05 s, less than the 0.075 s between
                // neighbouring indexes, so it is over before the next icon of the gain lands.
                Pulse(target, 0.015f, 0.035f);
              });
}

// Without a scene the template is empty too, and PointFlight then shows nothing.
void ShowCollectSeasonAni(Vec2 start, const engine::Node& target, int index) {
  Scene* scene = Scene::Get();
  PointFlight(scene, scene ? scene->collectSeasonPoint : engine::Template(), start, target, index,
              [target, index] {
                AudioManager::PlaySound("SfxFlowerGet");
                SparkleByIndex(target, index);
                Pulse(target, 0.015f, 0.035f);
              },
              {});
}

// This is not a coroutine itself: the flight starts during the call, whether or not the result is
// awaited, and the reference arguments are used before it returns. The returned routine just
// watches the flag that `finish` sets.
engine::Routine ShowOwnPointAni(const OwnTemplate& own, Vec2 start, engine::Node target, const std::string& text,
                                int index) {
  auto done = std::make_shared<bool>(false);
  Scene* scene = Scene::Get();
  const engine::Node point = PointFlight(
      scene, scene ? scene->Own(own) : engine::Template(), start, target, index,
      [target] {
        AudioManager::PlaySound("SfxFlowerGet");
        if (target) PlayCollectEffect(target.WorldPosition(), 1, "jinbifeiru");
        Pulse(target, 0.015f, 0.035f);
      },
      [done] { *done = true; });
  if (point && point.TryFind("text")) engine::Label(point.Find("text")).SetText(text);
  return WaitUntilSet(done);
}

namespace {

/// A tool's picture bursts sideways out of `start`, then flies to `target` (a node or a point).
template <class Target>
void FlyTool(const engine::Sprite& picture, float size, Vec2 start, float sideways, const Target& target,
             std::function<void()> done) {
  const IconParts parts = TakeIcon(start);
  if (!parts.root) {
    // With no icon there is no flight to land, so `done` runs at once and the caller's next step
    // still happens.
    if (done) done();
    return;
  }
  parts.highlight.SetActive(false);
  StopFrames(parts);
  parts.num.SetActive(false);
  parts.icon.SetSprite(picture);
  parts.root.SetScale(size);
  // From here the register holds `done`, and Land runs it, whether the last tween step or a recall
  // gets there first.
  const int flight = Register(parts.root, std::move(done));
  const engine::Node icon = parts.root;
  engine::Sequence(icon)
      .Then(engine::MoveWorldTo(icon, Sideways(start, sideways), kBurstSeconds).Eased(engine::Ease::kOutCubic))
      .Then(engine::MoveWorldTo(icon, target, kFlightSeconds).Eased(engine::Ease::kInCubic).Delayed(kFlightDelay))
      .Call([flight] { Land(flight); });
}

}  // namespace

// The negative offset makes the gift hop 150 down first; it lands after 0.3 + 0.1 + 0.4 = 0.8 s.
void ShowGiftToolAni(const engine::Sprite& picture, float size, Vec2 start, const engine::Node& target,
                     std::function<void()> done) {
  FlyTool(picture, size, start, -150, target, std::move(done));
}

// The first hop goes 100 up, and the goal is a fixed point instead of a node.
void ShowRewardToolAni(const engine::Sprite& picture, float size, Vec2 start, Vec2 target, std::function<void()> done) {
  FlyTool(picture, size, start, 100, target, std::move(done));
}

void ShowOverflowRewardAni(const engine::Sprite& picture, Vec2 start, const engine::Node& target) {
  const IconParts parts = TakeIcon(start);
  if (!parts.root) return;
  const bool hasPicture = !picture.empty();
  parts.highlight.SetActive(true);
  parts.num.SetActive(true);
  SetFrames(parts, {});
  parts.root.SetScale(1.5f);
  parts.icon.SetSprite(picture);
  const int flight = Register(parts.root, {});
  const engine::Node icon = parts.root;
  const engine::Node num = parts.num;
  const float rise = hasPicture ? 200 : 50;
  // The whole flight takes 0.7 + 0.3 + 0.4 = 1.4 s. The icon already has scale 1.5, so the second
  // step changes nothing and serves as the hold; the number disappears after it, and shrinking and
  // flying then run side by side.
  engine::Sequence(icon)
      .Then(engine::MoveWorldTo(icon, start + Vec2{0, rise}, 0.7f).Eased(engine::Ease::kOutCubic))
      .Then(engine::ScaleTo(icon, 1.5f, 0.3f))
      .Call([num] { num.SetActive(false); })
      .Then(engine::ScaleTo(icon, 1, kFlightSeconds))
      .With(engine::MoveWorldTo(icon, target, kFlightSeconds))
      .Call([flight, target, hasPicture] {
        if (!Land(flight) || !target) return;
        engine::KillTweens(target);
        if (hasPicture) Pulse(target, 0.05f, 0.1f);
      });
}

// This one is a coroutine, so picture and target are taken by value: they must last across its
// waits.
engine::Routine ShowSpecialOrderAni(engine::Sprite picture, Vec2 start, engine::Node target) {
  const IconParts parts = TakeIcon(start);
  if (!parts.root) co_return;
  parts.highlight.SetActive(false);
  parts.num.SetActive(false);
  SetFrames(parts, {});
  parts.icon.SetSprite(picture);
  parts.root.SetScale(2);
  const engine::Node icon = parts.root;
  // Registered before the first wait, so that a recall during those 0.3 s can already end the
  // flight.
  const int flight = Register(icon, {});
  co_await engine::Seconds(0.3f);
  for (int step = 0; step <= kSpecialOrderSteps; ++step) {
    // Checked after each wait and before the move: a recalled icon is back in the pool and must
    // not be dragged along by this loop.
    if (!Flying(flight) || !target) break;
    // Step 10 gives 10 / 40 = 0.25, which the scene's curve then reshapes; without a scene the
    // progress stays linear.
    float f = static_cast<float>(step) / kSpecialOrderSteps;
    if (const Scene* scene = Scene::Get()) f = scene->collectAnima(f);
    icon.SetWorldPosition(start + (target.WorldPosition() - start) * f);
    co_await engine::NextFrame();
  }
  // Does nothing when a recall has already ended the flight.
  Land(flight);
}

void StopCollectAni() {
  const Scene* scene = Scene::Get();
  if (!scene) return;
  for (const engine::Node& icon : scene->collectPanel.Children()) {
    if (!icon.Active()) continue;
    // Tweens stop first, so that none moves the icon once it is back in the pool.
    engine::KillTweens(icon);
    // Searched anew for each icon, because Land erases from this list and a `finish` may change it
    // further.
    const auto& flights = Air().underWay;
    const auto found =
        std::find_if(flights.begin(), flights.end(), [&icon](const Flight& flight) { return flight.icon == icon; });
    if (found != flights.end()) {
      Land(found->id);
    } else {
      // An active icon without a registered flight has nothing waiting for it and simply goes
      // back.
      ObjectPool::PushToPoll(icon);
    }
  }
}

}  // namespace GameUtil
