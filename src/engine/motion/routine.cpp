#include "engine/motion/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/motion/motion_steps.h"

namespace engine {

/// One started routine and the routines it is waiting for, innermost last.
struct RoutineThread {
  RoutineThread(Scope owner, Routine routine) : owner(std::move(owner)), root(std::move(routine)) {
    root.handle.promise().thread = this;
    stack.push_back(root.handle);
  }

  static bool Startable(const Routine& routine) { return routine.handle && !routine.handle.done(); }

  bool Ended() const { return stopped || !owner.Alive(); }

  /// Resumes the innermost routine, and goes on through the ones it starts and the ones that it ends wake up, until
  /// one of them waits.
  void Drive() {
    running = true;
    while (!stack.empty() && !Ended()) {
      const Routine::Handle top = stack.back();
      over = nullptr;
      top.resume();
      if (top.done()) {
        stack.pop_back();
        // A caller hears of its callee's exception when it resumes; the outermost one logs it.
        if (stack.empty() && top.promise().error) {
          const std::exception_ptr error = top.promise().error;
          Guarded("routine", [&] { std::rethrow_exception(error); });
        }
        continue;
      }
      if (stack.back() != top) continue;  // it awaits a routine, which starts now
      break;
    }
    running = false;
  }

  Scope owner;
  Routine root;
  std::vector<Routine::Handle> stack;
  std::function<bool()> over;
  int64_t since = 0;  ///< The frame in which the wait began.
  bool stopped = false;
  bool running = false;
};

namespace {

struct Routines {
  std::vector<std::unique_ptr<RoutineThread>> threads;
};

Routines& All() { return RunState<Routines>(); }

}  // namespace

void Routine::await_suspend(Handle caller) const {
  RoutineThread* thread = caller.promise().thread;
  handle.promise().thread = thread;
  thread->stack.push_back(handle);
}

void Routine::await_resume() const {
  if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Start(Scope owner, Routine routine) {
  if (!RoutineThread::Startable(routine)) return;
  auto& threads = All().threads;
  threads.push_back(std::make_unique<RoutineThread>(std::move(owner), std::move(routine)));
  threads.back()->Drive();
}

void StopRoutines(const Scope& owner) {
  // Only marked here: the one that asks may be running, and its frame must live until it has reached its wait.
  for (const auto& thread : All().threads) {
    if (thread->owner == owner) thread->stopped = true;
  }
}

void Wait::await_suspend(Routine::Handle caller) {
  RoutineThread* thread = caller.promise().thread;
  thread->over = std::move(over);
  thread->since = FrameCount();
}

void detail::StepRoutines() {
  auto& threads = All().threads;
  // Routines started meanwhile have run up to their first wait already, and wait for the next frame.
  const size_t count = threads.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineThread* thread = threads[i].get();
    if (thread->running || thread->Ended() || thread->stack.empty() || thread->since >= FrameCount()) continue;
    bool due = true;
    if (thread->over && !Guarded("routine wait", [&] { due = thread->over(); })) {
      thread->stopped = true;
      continue;
    }
    if (due) thread->Drive();
  }
  std::erase_if(threads,
                [](const auto& thread) { return !thread->running && (thread->stack.empty() || thread->Ended()); });
}

Wait Frames(int count) {
  const int64_t start = FrameCount();
  return Wait([start, count] { return FrameCount() - start >= count; });
}

Wait Seconds(float seconds) {
  // Counted in frames of game time: 0.3 s is 18 frames, not 19 for a rounding error.
  const double start = detail::ScaledFrames();
  const double frames = static_cast<double>(seconds) * kFramesPerSecond;
  return Wait([start, frames] { return detail::ScaledFrames() - start + 1e-3 >= frames; });
}

Wait Finished(Tween tween) {
  return Wait([tween = std::move(tween)] { return !tween.Running(); });
}

}  // namespace engine
