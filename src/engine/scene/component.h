// The base of every class that gives a node its behaviour.
#pragma once

#include <string_view>

#include "engine/base/scope.h"
#include "engine/scene/node.h"

namespace engine {

/// Made by `Node::Add`. Members find their nodes in their initialisers (`Button payBtn = Find("payBtn");`) and the
/// constructor binds the handlers. Pass `this` as the scope of routines, tweens and subscriptions; hold a component
/// that may be destroyed before its holder as a `Ref`.
class Component : public Owner {
 public:
  explicit Component(Node root) : root(std::move(root)) {}
  virtual ~Component() = default;

  const Node& Root() const { return root; }

 protected:
  Node Find(std::string_view path) const { return root.Find(path); }

  /// Once, at the moment the node is first shown, before `OnShown`.
  virtual void OnStart() {}
  /// At the moment the node is shown or hidden, also through a parent. Destruction does not count.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  /// Every frame and every one-second tick, only while shown.
  virtual void OnFrame() { wantsFrames = false; }
  virtual void OnTick() {}
  /// Once, when the node (or a parent) is destroyed, also as the run ends, before the component's scope ends.
  virtual void OnDestroy() {}

  const Node root;

 private:
  friend class ComponentHooks;
  bool started = false;
  bool shown = false;
  bool wantsFrames = true;
};

}  // namespace engine
