// A weak handle to one item of the scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/scope.h"

namespace engine {

class Component;
struct NodeData;

/// A destroyed node tests false; using it logs an error and does nothing. Copies name the same node, so every
/// operation is const.
class Node {
 public:
  Node() = default;
  explicit Node(std::weak_ptr<NodeData> data) : data(std::move(data)) {}

  explicit operator bool() const;
  friend bool operator==(const Node& a, const Node& b) {
    return !a.data.owner_before(b.data) && !b.data.owner_before(a.data);
  }
  /// A node can own tweens, routines and subscriptions.
  operator Scope() const;

  std::string Name() const;
  void SetName(std::string_view name) const;
  /// Hides the node and its descendants and ends their components' scopes at once; memory goes at the frame's end.
  void Destroy() const;

  // ---- The tree ----

  /// The nearest descendant with this `objectName`, hidden ones included; "row/icon" searches in steps. A missing one
  /// is a logged error.
  Node Find(std::string_view path) const;
  /// The same, where absence is no fault.
  Node TryFind(std::string_view path) const;
  /// Every descendant with this name, in layout order. `FindAll<Button>("payBtn")` gives them as buttons.
  std::vector<Node> FindAll(std::string_view name) const;
  template <class Handle>
  std::vector<Handle> FindAll(std::string_view name) const {
    const std::vector<Node> nodes = FindAll(name);
    return {nodes.begin(), nodes.end()};
  }

  Node Parent() const;
  /// Direct children in sibling order, without templates and repeaters.
  std::vector<Node> Children() const;
  int ChildCount() const { return static_cast<int>(Children().size()); }

  /// Becomes the last child of `parent`: at its centre, or where a layout group puts it.
  void SetParent(const Node& parent) const;
  /// The same, but stays where it is on the screen.
  void SetParentInPlace(const Node& parent) const;

  // Sibling order is both drawing order and the order in a layout group.
  int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void MoveToFirst() const { SetSiblingIndex(0); }
  void MoveToLast() const;

  /// Draws the node, and lets it take taps, as if it were the last child of `layer`; it keeps its place in the tree
  /// and on the screen.
  void LiftInto(const Node& layer) const;
  /// Undoes the lift, if any.
  void Lower() const;

  // ---- Showing ----

  /// The node's own flag (`visible` in a layout).
  bool Active() const;
  void SetActive(bool active) const;
  /// Active together with all its parents.
  bool Shown() const;
  /// Applies to the descendants too.
  float Opacity() const;
  void SetOpacity(float opacity) const;
  /// Off: taps pass through the node and its descendants.
  void SetTouchable(bool touchable) const;

  // ---- Place, with y up. A node's pivot is its `transformOrigin`, the centre by default ----

  /// The pivot, measured from the anchor: the parent's centre, unless the layout gives the node an `anchorPoint`
  /// (`property point anchorPoint: Qt.point(0, 1)` is the parent's top left). Setting it works whatever the layout's
  /// anchors say.
  Vec2 Position() const;
  void SetPosition(Vec2 position) const;
  /// The displacement from where the layout puts the node; (0, 0) returns it there.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset) const;
  /// The pivot on the screen, in the pointer's units.
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position) const;
  Rect WorldRect() const;
  /// Between the screen and this node's own space, whose origin is its centre.
  Vec2 ToLocal(Vec2 world) const;
  Vec2 ToWorld(Vec2 local) const;

  Vec2 Size() const;
  void SetSize(Vec2 size) const;
  /// A negative x mirrors.
  Vec2 Scale() const;
  void SetScale(Vec2 scale) const;
  void SetScale(float scale) const { SetScale({scale, scale}); }
  /// Degrees, clockwise.
  float Rotation() const;
  void SetRotation(float degrees) const;
  /// Overrides the sibling order for drawing; larger is in front.
  void SetDepth(float depth) const;

  /// Lays out the groups in and above this node now instead of before the next drawing.
  void ForceLayout() const;

  // ---- Properties that the layout declares, for what no widget handle covers ----

  void SetFlag(const char* property, bool value) const;
  void SetNumber(const char* property, double value) const;
  /// Also for colours, as "#rrggbb".
  void SetString(const char* property, std::string_view value) const;
  bool GetFlag(const char* property) const;
  double GetNumber(const char* property) const;
  std::string GetString(const char* property) const;

  // ---- Components (see component.h) ----

  /// Builds `T(node, args...)`, which lives as long as the node.
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  /// The node's T, or null.
  template <class T>
  T* Get() const {
    for (Component* component : Components()) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  /// The node's T, added on first use: for pooled and repeated nodes.
  template <class T>
  T& Ensure() const {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// A T on every descendant of this name, in layout order.
  template <class T>
  std::vector<T*> EnsureAll(std::string_view name) const {
    std::vector<T*> components;
    for (const Node& node : FindAll(name)) components.push_back(&node.Ensure<T>());
    return components;
  }

  /// For the engine: the node's record, or null after logging that a dead node was used.
  NodeData* Live() const;

 private:
  void Attach(std::unique_ptr<Component> component) const;
  std::vector<Component*> Components() const;

  std::weak_ptr<NodeData> data;
};

}  // namespace engine
