/*
 * Samples clip tracks and plays one entry at a time on a rig, with others queued behind it.
 * `Advance` spends its time on waits and passes; a pass that ends raises its last events, poses,
 * reports completion, and then loops or gives way to the queue. Handlers may call back into the
 * player, so `generation` is compared after each call out, and the step stops if it changed.
 */
#include "engine/motion/clip_player.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Frame times are summed in floating point; a pass that ends within this much has ended.
constexpr double kSlack = 1e-5;

}  // namespace

// Needs at least one key. Between number keys 0 at 1 s and 10 at 3 s, time 2 gives a share of 0.5,
// which the later key's ease shapes before blending.
ClipValue ClipTrack::Sample(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
  if (after == keys.end()) return keys.back().value;
  const ClipKey& from = *(after - 1);
  const auto* a = std::get_if<double>(&from.value);
  const auto* b = std::get_if<double>(&after->value);
  if (!a || !b) return from.value;
  const float span = after->time - from.time;
  const float share = span > 0 ? (time - from.time) / span : 1;
  return Lerp(*a, *b, Evaluate(after->ease, share));
}

void ClipPlayer::Play(std::string name, const Clip* clip, Loop loop, Action done) {
  queue.clear();
  Begin({std::move(name), clip, loop, 0, std::move(done)});
}

// The delay counts from the end of the entry before, or from now if the player is idle.
void ClipPlayer::Queue(std::string name, const Clip* clip, Loop loop, float delay) {
  if (Idle()) idle = 0;
  queue.push_back({std::move(name), clip, loop, std::max(delay, 0.f), {}});
}

void ClipPlayer::Clear() {
  ++generation;
  current.reset();
  queue.clear();
  rig.Restore();
}

const std::string& ClipPlayer::Playing() const {
  static const std::string kNone;
  return current ? current->name : kNone;
}

void ClipPlayer::Begin(Entry entry) {
  ++generation;
  current = std::move(entry);
  time = 0;
  nextEvent = 0;
  firstPass = true;
  // Restored before posing, so that parts which only the previous clip moved do not stay where it
  // left them.
  rig.Restore();
  Pose(0);
}

void ClipPlayer::Pose(double at) {
  if (!current || !current->clip) return;
  for (const ClipTrack& track : current->clip->tracks) rig.Apply(track, track.Sample(static_cast<float>(at)));
}

void ClipPlayer::Mark(double at) {
  if (!current || !current->clip) return;
  const auto& marks = current->clip->events;
  const int started = generation;
  while (nextEvent < marks.size() && marks[nextEvent].time <= at + kSlack) {
    // Copied and counted before raising: a handler that calls `Play` resets `nextEvent`, and
    // counting afterwards would skip the new clip's first event.
    const std::string name = marks[nextEvent++].name;
    events.Raise(name);
    if (generation != started) return;
  }
}

// Time left over from a pass carries on: a looping 1 s clip at 0.9 moved by 0.25 ends at 0.15.
void ClipPlayer::Advance(double seconds) {
  double left = std::max(seconds, 0.0);
  // Bounded, so that a loop of zero length cannot hold up the frame.
  for (int steps = 0; steps < 64; ++steps) {
    if (!current) {
      if (queue.empty()) return;
      const double wait = queue.front().delay - idle;
      if (left + kSlack < wait) {
        idle += left;
        return;
      }
      left = std::max(left - wait, 0.0);
      idle = 0;
      Entry next = std::move(queue.front());
      queue.pop_front();
      Begin(std::move(next));
      continue;
    }
    const int started = generation;
    const double length = current->clip ? current->clip->seconds : 0;
    if (time + left + kSlack < length) {
      time += left;
      Mark(time);
      if (generation == started) Pose(time);
      return;
    }
    left = std::max(left - (length - time), 0.0);
    time = length;
    Mark(length);
    if (generation != started) return;
    Pose(length);
    const std::string name = current->name;
    // Moved out, so it runs at most once, after the first pass. It is dropped if a `completed`
    // handler starts something else.
    const Action done = firstPass ? std::exchange(current->done, {}) : Action{};
    firstPass = false;
    completed.Raise(name);
    if (generation != started) return;
    if (done) Guarded("skeleton completion", done);
    if (generation != started) return;
    // A waiting entry ends a loop at the end of its current pass.
    if (current->loop == Loop::kForever && queue.empty()) {
      time = 0;
      nextEvent = 0;
      if (length <= 0) return;  // once a step
      continue;
    }
    // The pose of its last key holds until something else begins.
    current.reset();
    idle = 0;
  }
}

}  // namespace engine::detail
