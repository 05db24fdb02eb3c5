// The two bases of the game's services. A scene singleton is a component that lives on the scene and is only ever
// found, never made; a plain singleton is made on first use and lives for the rest of the run.
#pragma once

#include <memory>
#include <mutex>

#include "engine/base/run_state.h"
#include "engine/base/scope.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace detail {
/// The first node under `root`, in layout order, that carries a T.
template <class T>
T* FindInScene(const engine::Node& root) {
  if (T* found = root.Get<T>()) return found;
  for (const engine::Node& child : root.Children()) {
    if (T* found = FindInScene<T>(child)) return found;
  }
  return nullptr;
}
}  // namespace detail

/// T is a component class. Its instance is looked up in the scene on first use and remembered while it lives.
template <class T>
class MonoSingleton {
 public:
  /// Null when the scene has no T.
  static T* Instance() {
    engine::Ref<T>& cached = engine::RunState<Cache>().instance;
    if (!cached) cached = engine::Ref<T>(detail::FindInScene<T>(engine::SceneRoot()));
    return cached.Get();
  }

 private:
  struct Cache {
    engine::Ref<T> instance;
  };
};

/// T has a constructor without arguments. Made once per run, under a lock, so a first use from two threads still
/// makes one.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T& Instance() {
    Initialize();
    return *engine::RunState<Holder>().instance;
  }

  static void Initialize() {
    const std::lock_guard<std::mutex> lock(Mutex());
    Holder& holder = engine::RunState<Holder>();
    if (holder.instance) return;
    holder.instance = std::make_unique<T>();
    holder.instance->OnInstanceInitialized();
  }

 protected:
  virtual void OnInstanceInitialized() {}

 private:
  struct Holder {
    std::unique_ptr<T> instance;
  };
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};
