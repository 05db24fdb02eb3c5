// Routines: functions that wait for frames, seconds, tweens or conditions.
//
//   engine::Routine Page::Reveal(int count) { co_await engine::Seconds(0.3f); ... }
//   engine::Start(this, Reveal(3));
//
// Take parameters by value, and make routines of functions, never of capturing lambdas.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/scope.h"
#include "engine/motion/tween.h"

namespace engine {

struct RoutineThread;

/// Does nothing until it is given to `Start` or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineThread* thread = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

  /// A routine that was moved away, or given to `Start`, is nothing to wait for.
  bool await_ready() const { return !handle; }
  void await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend struct RoutineThread;
  explicit Routine(Handle handle) : handle(handle) {}
  Handle handle;
};

/// Runs `routine` at once, up to its first wait. It goes on whether or not its owner is shown, and ends with it.
void Start(Scope owner, Routine routine);

/// None of the owner's routines resumes again. One that calls this itself still runs on to its next wait.
void StopRoutines(const Scope& owner);

// ---- What a routine can wait for. Every wait takes at least until the next frame ----

class Wait {
 public:
  explicit Wait(std::function<bool()> over) : over(std::move(over)) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle caller);
  void await_resume() const {}

 private:
  std::function<bool()> over;
};

Wait Frames(int count);
inline Wait NextFrame() { return Frames(1); }
/// Of game time.
Wait Seconds(float seconds);
/// Until the tween has ended, however it does.
Wait Finished(Tween tween);

/// Builds the layout `key` as the last child of `parent` on a later frame: `Node row = co_await Instantiated(key,
/// list);` A null node when it could not be built.
class Instantiated {
 public:
  Instantiated(std::string key, Node parent);
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle caller);
  Node await_resume() const;

 private:
  struct Result;
  std::shared_ptr<Result> result;
  Wait wait;
};

/// Asked once a frame. The condition must be a named local: GCC 12 destroys a temporary lambda in a co_await twice.
template <class Condition>
Wait Until(Condition& condition) {
  return Wait(std::ref(condition));
}

}  // namespace engine
