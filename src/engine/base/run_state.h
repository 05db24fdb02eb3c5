// The one home of all state that belongs to a run of the game, so that a logout or a restart begins clean.
#pragma once

namespace engine {

namespace detail {
void AtRunEnd(void (*reset)());
}

/// The run's only T: built on first use, destroyed when the run ends. Use it in place of every mutable static.
template <class T>
T& RunState() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::AtRunEnd([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// Destroys all run state, the newest first. Called by the host.
void ResetRunState();

}  // namespace engine
