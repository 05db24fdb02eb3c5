// Ownership of tweens, routines and subscriptions: each has a scope and ends with it.
#pragma once

#include <functional>
#include <memory>

namespace engine {

using Action = std::function<void()>;

/// Base of (or member for) anything that owns tweens, routines or subscriptions.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  /// Ends everything that was started in this owner's scope so far.
  void EndScope() { life = std::make_shared<char>(); }

 private:
  friend class Scope;
  std::shared_ptr<char> life = std::make_shared<char>();
};

/// A weak reference to an owner. Pass `this` from a component or another owner, a node, or `RunScope()`.
class Scope {
 public:
  Scope() = default;
  Scope(const Owner* owner) : life(owner->life) {}

  bool Alive() const { return !life.expired(); }
  friend bool operator==(const Scope& a, const Scope& b) {
    return !a.life.owner_before(b.life) && !b.life.owner_before(a.life);
  }

 private:
  std::weak_ptr<char> life;
};

/// Lasts until the run ends.
Scope RunScope();

/// A weak pointer to an owner (a component, for one): null once it is gone.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target(target), scope(target ? Scope(target) : Scope()) {}

  T* Get() const { return scope.Alive() ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  /// Throws when the target is gone, which ends the current handler with a logged error.
  T* operator->() const { return Get() ? target : throw std::bad_weak_ptr(); }
  T& operator*() const { return *operator->(); }

 private:
  T* target = nullptr;
  Scope scope;
};

/// `handler`, made a no-op once `scope` has ended. For callbacks that may outlive their owner.
template <class Handler>
auto Scoped(Scope scope, Handler handler) {
  return [scope, handler](auto&&... args) mutable {
    if (scope.Alive()) handler(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
