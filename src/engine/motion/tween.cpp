#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/motion/motion_steps.h"
#include "engine/motion/tween_data.h"

namespace engine {
namespace {

// Frame times are summed in floating point; a tween that is due within this much is due.
constexpr double kSlack = 1e-5;

struct Tweens {
  std::vector<std::shared_ptr<TweenData>> playing;
};

Tweens& All() { return RunState<Tweens>(); }

using Data = std::shared_ptr<TweenData>;

bool Gone(const TweenData& d) { return d.killed || !d.owner.Alive(); }

double PassLength(const TweenData& d) { return d.seconds; }

/// Delay included; one pass for an endless tween.
double TotalLength(const TweenData& d) {
  return d.delay + PassLength(d) * (d.passes == kForever ? 1 : std::max(d.passes, 1));
}

Action Chain(Action first, Action second) {
  if (!first) return second;
  return [first = std::move(first), second = std::move(second)] {
    first();
    second();
  };
}

void Goto(TweenData& d, double time);

void ApplyLeaf(TweenData& d, double position) {
  if (!d.apply) return;
  const double length = PassLength(d);
  const auto share = static_cast<float>(length > 0 ? std::clamp(position / length, 0.0, 1.0) : 1.0);
  d.apply(d.curve ? (*d.curve)(share) : Evaluate(d.ease, share));
}

void Pose(TweenData& d, double time);

/// Puts a sequence's steps where they are at `position` of its time line. Indices rather than iterators: a callback
/// may add steps.
void ApplySteps(TweenData& d, double position, bool quiet) {
  if (quiet) {
    // Playing back or rewinding: no callbacks, only values. Steps not reached yet go first, the latest first, so that
    // the earliest one's start wins; then the ones reached, in order, so that the latest one's value wins.
    for (size_t i = d.steps.size(); i-- > 0;) {
      const Data child = d.steps[i].tween;
      if (child && child->begun && !Gone(*child) && position + kSlack < d.steps[i].at) Pose(*child, 0);
    }
    for (size_t i = 0; i < d.steps.size(); ++i) {
      const Data child = d.steps[i].tween;
      if (child && child->begun && !Gone(*child) && position + kSlack >= d.steps[i].at) {
        Pose(*child, position - d.steps[i].at);
      }
    }
    return;
  }
  for (size_t i = 0; i < d.steps.size(); ++i) {
    if (d.finished || Gone(d)) return;  // a callback ended the sequence
    TweenData::Step& step = d.steps[i];
    if (position + kSlack < step.at) continue;
    if (!step.tween) {
      if (!step.fired) {
        step.fired = true;
        const Action call = step.call;
        if (call) call();
      }
      continue;
    }
    const Data child = step.tween;
    if (child->finished || Gone(*child)) continue;
    Goto(*child, std::min(position - step.at, TotalLength(*child)));
  }
}

void ApplyPass(TweenData& d, int pass, double at, bool quiet = false) {
  const bool backwards = d.yoyo && pass % 2 == 1;
  const double position = backwards ? PassLength(d) - at : at;
  if (d.isSequence) {
    ApplySteps(d, position, quiet || backwards);
  } else {
    ApplyLeaf(d, position);
  }
}

/// Shows `d` as it is at `time` since it began, delay included, without running anything.
void Pose(TweenData& d, double time) {
  const double length = PassLength(d);
  const double local = std::max(time - d.delay, 0.0);
  const int last = d.passes == kForever ? std::numeric_limits<int>::max() : std::max(d.passes, 1) - 1;
  if (length <= 0) {
    ApplyPass(d, last == std::numeric_limits<int>::max() ? 0 : last, 0, true);
    return;
  }
  // `local` is never negative, so truncating rounds down.
  const int pass = static_cast<int>(std::min<double>(std::trunc((local + kSlack) / length), last));
  ApplyPass(d, pass, std::clamp(local - pass * length, 0.0, length), true);
}

/// Readies a sequence's steps for a pass that plays forwards from the beginning.
void ResetSteps(TweenData& d) {
  for (TweenData::Step& step : d.steps) {
    step.fired = false;
    if (!step.tween) continue;
    step.tween->time = 0;
    step.tween->pass = 0;
    step.tween->started = false;
    step.tween->finished = false;
    if (step.tween->isSequence) ResetSteps(*step.tween);
  }
}

void ApplyStart(TweenData& d) {
  if (!d.begun) return;
  Pose(d, d.delay);
  if (d.isSequence) ResetSteps(d);
}

void Finish(TweenData& d) {
  d.finished = true;
  if (d.onDone) d.onDone();
}

/// Moves `d` to `time` since it was begun, delay included, running what it passes on the way.
void Goto(TweenData& d, double time) {
  d.time = time;
  if (time + kSlack < d.delay) return;
  if (!d.begun) {
    d.begun = true;
    if (d.begin) d.begin();
    if (Gone(d)) return;
  }
  if (!d.started) {
    d.started = true;
    if (d.onStart) d.onStart();
    if (d.finished || Gone(d)) return;
  }
  const double length = PassLength(d);
  const double local = std::max(time - d.delay, 0.0);
  const bool endless = d.passes == kForever;
  const int passes = std::max(d.passes, 1);
  if (length <= 0 || (!endless && local + kSlack >= length * passes)) {
    const int last = endless ? d.pass : passes - 1;
    if (d.pass != last) {
      ApplyPass(d, d.pass, length);
      if (d.finished || Gone(d)) return;
      d.pass = last;
      if (d.isSequence && !(d.yoyo && last % 2 == 1)) ResetSteps(d);
    }
    ApplyPass(d, d.pass, length);
    if (!d.finished && !Gone(d)) Finish(d);
    return;
  }
  const int pass = static_cast<int>(std::trunc((local + kSlack) / length));
  const double at = std::max(local - pass * length, 0.0);
  if (pass != d.pass) {
    // Play out the end of the pass just left, so that its last values and callbacks are not skipped.
    ApplyPass(d, d.pass, length);
    if (d.finished || Gone(d)) return;
    d.pass = pass;
    if (d.isSequence && !(d.yoyo && pass % 2 == 1)) ResetSteps(d);
  }
  ApplyPass(d, pass, at);
}

bool StepOne(TweenData& d, double dt) {
  if (d.paused) return true;
  return Guarded("tween", [&] { Goto(d, d.time + dt); });
}

template <class Edit>
Tween Change(const std::weak_ptr<TweenData>& data, Edit change) {
  if (auto d = data.lock()) change(*d);
  return Tween(data);
}

void KillOwned(TweenData& d, const Scope& owner) {
  if (d.owner == owner) d.killed = true;
  for (TweenData::Step& step : d.steps) {
    if (step.tween) KillOwned(*step.tween, owner);
  }
}

}  // namespace

Tween detail::MakeTween(Scope owner, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
  auto d = std::make_shared<TweenData>();
  d->owner = std::move(owner);
  d->seconds = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
  d->begin = std::move(begin);
  d->apply = std::move(apply);
  All().playing.push_back(d);
  return Tween(d);
}

void detail::StepTweens() {
  auto& playing = All().playing;
  if (playing.empty()) return;
  const double dt = DeltaSeconds();
  if (dt > 0) {
    // Tweens made by callbacks during this step wait for the next one.
    const size_t count = playing.size();
    for (size_t i = 0; i < count; ++i) {
      const Data d = playing[i];
      if (d->nested || d->finished || Gone(*d)) continue;
      if (!StepOne(*d, dt)) d->killed = true;
    }
  }
  std::erase_if(playing, [](const Data& d) { return d->nested || d->finished || Gone(*d); });
}

// ---- Set-up ----

Tween Tween::Eased(Ease ease) const {
  return Change(data, [ease](TweenData& d) {
    d.ease = ease;
    d.curve.reset();
  });
}

Tween Tween::Eased(Curve curve) const {
  return Change(data, [&curve](TweenData& d) { d.curve = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const {
  return Change(data, [seconds](TweenData& d) { d.delay = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f; });
}

Tween Tween::Repeat(int times) const {
  return Change(data, [times](TweenData& d) {
    d.passes = times < 0 ? kForever : std::max(times, 1);
    d.yoyo = false;
  });
}

Tween Tween::Yoyo(int times) const {
  return Change(data, [times](TweenData& d) {
    d.passes = times < 0 ? kForever : std::max(times, 1);
    d.yoyo = true;
  });
}

Tween Tween::OnStart(Action action) const {
  return Change(data, [&action](TweenData& d) { d.onStart = Chain(std::move(d.onStart), std::move(action)); });
}

Tween Tween::OnDone(Action action) const {
  return Change(data, [&action](TweenData& d) { d.onDone = Chain(std::move(d.onDone), std::move(action)); });
}

// ---- Control ----

bool Tween::Running() const {
  const auto d = data.lock();
  return d && !d->finished && !Gone(*d);
}

void Tween::Kill() const {
  if (auto d = data.lock()) d->killed = true;
}

void Tween::Complete() const {
  const auto d = data.lock();
  if (!d || d->finished || Gone(*d)) return;
  // An endless one ends with the pass it is in.
  if (d->passes == kForever) d->passes = d->pass + 1;
  Guarded("tween", [&] { Goto(*d, TotalLength(*d)); });
}

void Tween::Pause() const {
  if (auto d = data.lock()) d->paused = true;
}

void Tween::Resume() const {
  if (auto d = data.lock()) d->paused = false;
}

void Tween::Rewind() const {
  const auto d = data.lock();
  if (!d || d->finished || Gone(*d)) return;
  Guarded("tween", [&] { ApplyStart(*d); });
  d->time = 0;
  d->pass = 0;
  d->started = false;
  d->paused = true;
}

void Tween::Restart() const {
  Rewind();
  Resume();
}

// ---- Sequences ----

Sequence::Sequence(Scope owner) : Tween(detail::MakeTween(std::move(owner), 0, {}, {})) {
  if (auto d = data.lock()) d->isSequence = true;
}

namespace {

/// A step is a tween, or a callback when `step` is null.
Sequence Insert(const Sequence& sequence, const std::weak_ptr<TweenData>& data, float at, Data step, Action call,
                bool asThen) {
  const auto d = data.lock();
  if (!d) return sequence;
  TweenData::Step entry{
      .at = std::isfinite(at) ? std::max(at, 0.f) : 0.f, .tween = std::move(step), .call = std::move(call)};
  if (!entry.tween && !entry.call) return sequence;  // a step that has ended already
  if (entry.tween) {
    if (entry.tween.get() == d.get() || entry.tween->finished || entry.tween->nested) {
      LogError("A tween that has ended, or that is part of a sequence already, cannot join a sequence");
      return sequence;
    }
    entry.tween->nested = true;
    d->seconds = std::max(d->seconds, static_cast<float>(entry.at + TotalLength(*entry.tween)));
  } else {
    d->seconds = std::max(d->seconds, entry.at);
  }
  if (asThen) d->lastThenAt = entry.at;
  // Steps stay in time order; ones at the same time keep the order they were given in.
  const auto place = std::upper_bound(d->steps.begin(), d->steps.end(), entry.at,
                                      [](float time, const TweenData::Step& s) { return time < s.at; });
  d->steps.insert(place, std::move(entry));
  return sequence;
}

float End(const std::weak_ptr<TweenData>& data) {
  const auto d = data.lock();
  return d ? d->seconds : 0;
}

}  // namespace

Sequence Sequence::Then(const Tween& step) const { return Insert(*this, data, End(data), step.data.lock(), {}, true); }

Sequence Sequence::With(const Tween& step) const {
  const auto d = data.lock();
  return Insert(*this, data, d ? d->lastThenAt : 0, step.data.lock(), {}, false);
}

Sequence Sequence::At(float seconds, const Tween& step) const {
  return Insert(*this, data, seconds, step.data.lock(), {}, false);
}

Sequence Sequence::Wait(float seconds) const {
  if (auto d = data.lock()) d->seconds += std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
  return *this;
}

Sequence Sequence::Call(Action action) const {
  return Insert(*this, data, End(data), nullptr, std::move(action), false);
}

Sequence Sequence::CallAt(float seconds, Action action) const {
  return Insert(*this, data, seconds, nullptr, std::move(action), false);
}

void KillTweens(const Scope& owner, bool complete) {
  if (complete) {
    // A callback may start or kill tweens, so walk a copy.
    const std::vector<Data> playing = All().playing;
    for (const Data& d : playing) {
      if (d->owner == owner && !d->nested) Tween(d).Complete();
    }
  }
  for (const Data& d : All().playing) KillOwned(*d, owner);
}

// ---- Tweens of anything ----

Tween TweenValue(Scope owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return detail::MakeTween(std::move(owner), seconds, {},
                           [from, to, apply = std::move(apply)](float share) { apply(Lerp(from, to, share)); });
}

Tween TweenInt(Scope owner, int64_t from, int64_t to, float seconds, std::function<void(int64_t)> apply) {
  // A counter shows each number once, and always ends on `to`.
  auto shown = std::make_shared<std::optional<int64_t>>();
  return detail::MakeTween(std::move(owner), seconds, {}, [from, to, shown, apply = std::move(apply)](float share) {
    const int64_t value =
        share >= 1 ? to : from + static_cast<int64_t>(std::llround(static_cast<double>(to - from) * share));
    if (*shown == value) return;
    *shown = value;
    apply(value);
  });
}

Tween After(Scope owner, float seconds, Action action) {
  return detail::MakeTween(std::move(owner), seconds, {}, {}).Eased(Ease::kLinear).OnDone(std::move(action));
}

}  // namespace engine
