// Node handles: the tree, showing, properties and components. Places are in node_place.cpp, the lift in node_lift.cpp.
#include "engine/scene/node.h"

#include <QMetaProperty>
#include <deque>
#include <limits>

#include "engine/base/log.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/node_data.h"

namespace engine {
namespace {

// Turns calls on a node handle into work on the Qt Quick item behind it. The handle refers weakly
// to a shared record and the record points to the item, so the methods first check that both still
// exist and do nothing, or give an empty result, when they don't. Searches and child lists follow
// the logical tree, in which a lifted node keeps its place while a placeholder stands in its
// parent's list of children. Changes of parent or visibility are made inside a batch and followed
// by a sweep, so component hooks run once the change is complete.
std::string NameOf(const QQuickItem* item) { return item->objectName().toStdString(); }

/// The names from the stage down, for messages.
std::string Describe(QQuickItem* item) {
  std::string path;
  // Built from the item upwards, each name put in front: "ok" in an unnamed item in "menu" gives
  // "ok", "?/ok", then "menu/?/ok". The stage's own name is left out.
  for (QQuickItem* step = item; step && step != StageItem(); step = LogicalParent(step)) {
    const std::string name = step->objectName().isEmpty() ? "?" : NameOf(step);
    path = path.empty() ? name : name + "/" + path;
  }
  return path.empty() ? "the scene root" : path;
}

std::vector<QQuickItem*> ChildrenForSearch(QQuickItem* item) {
  std::vector<QQuickItem*> children;
  // The walk visits the start item too. Returning true lets it enter an item's children, false
  // keeps it out, so just one level is collected.
  WalkLogical(item, [&](QQuickItem* each) {
    if (each == item) return true;
    children.push_back(each);
    return false;
  });
  return children;
}

/// The nearest descendant by this name: breadth first, so a shallower one wins.
QQuickItem* Nearest(QQuickItem* from, const QString& name) {
  std::deque<QQuickItem*> queue;
  // The queue starts with the children, so a node never finds itself by its own name.
  for (QQuickItem* child : ChildrenForSearch(from)) queue.push_back(child);
  while (!queue.empty()) {
    QQuickItem* item = queue.front();
    queue.pop_front();
    if (item->objectName() == name) return item;
    for (QQuickItem* child : ChildrenForSearch(item)) queue.push_back(child);
  }
  return nullptr;
}

// Each step names the nearest descendant of the one before, at any depth, not a direct child.
// There is no backtracking: if the nearest "a" holds no "b", "a/b" fails even when another "a" has
// one. Empty steps are skipped, so "a//b/" equals "a/b" and an empty path gives `from` itself.
QQuickItem* FindPath(QQuickItem* from, std::string_view path) {
  QQuickItem* item = from;
  size_t start = 0;
  while (item && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view step = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (!step.empty()) item = Nearest(item, QString::fromUtf8(step.data(), static_cast<qsizetype>(step.size())));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return item;
}

/// The item that stands in the parent's list of children: a lifted node's stand-in.
QQuickItem* InPlace(QQuickItem* item) {
  const auto data = ExistingData(item);
  return data && data->placeholder ? data->placeholder.data() : item;
}

QMetaProperty PropertyOf(QQuickItem* item, const char* property) {
  const int index = item->metaObject()->indexOfProperty(property);
  if (index < 0) {
    LogError("{} has no property '{}'", Describe(item), property);
    // The invalid property tells callers to stop; the missing name is already logged here, so they
    // add no message.
    return {};
  }
  return item->metaObject()->property(index);
}

void Write(QQuickItem* item, const char* property, const QVariant& value) {
  const QMetaProperty meta = PropertyOf(item, property);
  if (meta.isValid() && !meta.write(item, value)) {
    LogError("{}: cannot set '{}' to {}", Describe(item), property, value.toString().toStdString());
  }
}

QVariant Read(QQuickItem* item, const char* property) {
  const QMetaProperty meta = PropertyOf(item, property);
  // An invalid variant converts to false, 0 or an empty string, which is what the getters return
  // for an unknown property.
  return meta.isValid() ? meta.read(item) : QVariant();
}

}  // namespace

// Tests a handle without logging, unlike `Live`.
Node::operator bool() const {
  const auto record = data.lock();
  return record && !record->dying && record->item;
}

NodeData* Node::Live() const {
  const auto record = data.lock();
  if (!record || record->dying || !record->item) {
    // A handle that never named a node is most often a look-up that found nothing.
    const bool empty = !data.owner_before(std::weak_ptr<NodeData>()) && !std::weak_ptr<NodeData>().owner_before(data);
    LogError("{}", empty ? "an empty node (found by no look-up) was used" : "a destroyed node was used");
    return nullptr;
  }
  // The lock ends on return, so this raw pointer does not keep the record alive. Use it within the
  // call and fetch it anew after anything that may destroy the node.
  return record.get();
}

Node::operator Scope() const {
  NodeData* record = Live();
  return record ? Scope(record) : Scope();
}

std::string Node::Name() const {
  QQuickItem* item = ItemOf(*this);
  return item ? NameOf(item) : std::string();
}

void Node::SetName(std::string_view name) const {
  if (QQuickItem* item = ItemOf(*this)) {
    item->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
}

// ---- The tree ----

Node Node::Find(std::string_view path) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  QQuickItem* found = FindPath(item, path);
  if (!found) {
    LogError("{} has no node '{}'", Describe(item), path);
    return {};
  }
  return NodeOf(found);
}

// The same search as `Find`, but a path that leads nowhere is not logged.
Node Node::TryFind(std::string_view path) const {
  QQuickItem* item = ItemOf(*this);
  QQuickItem* found = item ? FindPath(item, path) : nullptr;
  return found ? NodeOf(found) : Node();
}

std::vector<Node> Node::FindAll(std::string_view name) const {
  std::vector<Node> nodes;
  QQuickItem* item = ItemOf(*this);
  if (!item) return nodes;
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  WalkLogical(item, [&](QQuickItem* each) {
    if (each != item && each->objectName() == wanted) nodes.push_back(NodeOf(each));
    // Going on below a match also collects nodes of the same name nested inside it.
    return true;
  });
  return nodes;
}

Node Node::Parent() const {
  QQuickItem* item = ItemOf(*this);
  QQuickItem* parent = item ? LogicalParent(item) : nullptr;
  return parent ? NodeOf(parent) : Node();
}

std::vector<Node> Node::Children() const {
  std::vector<Node> nodes;
  if (QQuickItem* item = ItemOf(*this)) {
    for (QQuickItem* child : LogicalChildren(item)) nodes.push_back(NodeOf(child));
  }
  return nodes;
}

void Node::SetParent(const Node& parent) const {
  QQuickItem* item = ItemOf(*this);
  QQuickItem* target = ItemOf(parent);
  if (!item || !target) return;
  if (item == StageItem()) {
    LogError("the scene's root has no parent to change");
    return;
  }
  // The walk starts at the target itself, so making a node its own parent is refused too.
  for (QQuickItem* step = target; step; step = step->parentItem()) {
    if (step == item) {
      LogError("{} cannot become a child of its own descendant {}", Describe(item), Describe(target));
      return;
    }
  }
  if (Live()->placeholder) Lower();
  QQuickItem* container = ContainerOf(target);
  {
    ComponentHooks::Batch quiet;
    // The QObject parent owns the item and the visual parent draws it; both move together, so the
    // item lives and dies with its new container.
    item->setParent(container);
    item->setParentItem(container);
    // A positioner places its children itself; elsewhere the offset from the old parent would mean
    // nothing.
    if (!container->inherits("QQuickBasePositioner")) SetPosition({0, 0});
  }
  // Outside the block, since the batch must have ended and the item must be in its new place.
  ComponentHooks::Sweep(item);
}

int Node::SiblingIndex() const {
  QQuickItem* item = ItemOf(*this);
  QQuickItem* parent = item ? LogicalParent(item) : nullptr;
  if (!parent) return 0;
  const std::vector<QQuickItem*> siblings = LogicalChildren(parent);
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), item) - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
  QQuickItem* item = ItemOf(*this);
  QQuickItem* parent = item ? LogicalParent(item) : nullptr;
  if (!parent) return;
  std::vector<QQuickItem*> siblings = LogicalChildren(parent);
  // The index counts the siblings without the node itself: moving A to 2 in A B C D leaves B C D,
  // puts A before D and gives B C A D.
  std::erase(siblings, item);
  // An only child has nowhere to move, and `back()` below needs a sibling.
  if (siblings.empty()) return;
  QQuickItem* moving = InPlace(item);
  if (index < 0) index = 0;
  if (index < static_cast<int>(siblings.size())) {
    moving->stackBefore(InPlace(siblings[index]));
  } else {
    moving->stackAfter(InPlace(siblings.back()));
  }
}

void Node::MoveToLast() const { SetSiblingIndex(std::numeric_limits<int>::max()); }

// ---- Showing ----

bool Node::Active() const {
  NodeData* record = Live();
  if (!record) return false;
  QQuickItem* item = record->item;
  QQuickItem* parent = record->placeholder ? record->placeholder->parentItem() : item->parentItem();
  // Qt's `isVisible` is also false when an ancestor is hidden. The item's own setting can be read
  // from it only under a visible parent; under a hidden one the recorded value answers, so a node
  // set active there still reports true.
  if (!parent || parent->isVisible()) record->active = item->isVisible();
  return record->active;
}

void Node::SetActive(bool active) const {
  NodeData* record = Live();
  if (!record) return;
  record->active = active;
  QQuickItem* item = record->item;
  // The hooks below the node can only change where the node itself turns shown or hidden: under a hidden parent, or
  // set to what it already is, nothing beneath it changes and the subtree is left alone.
  const bool wasShown = item->isVisible();
  {
    ComponentHooks::Batch quiet;
    item->setVisible(active);
    if (record->placeholder) record->placeholder->setVisible(active);
  }
  if (item->isVisible() != wasShown) ComponentHooks::Sweep(item);
}

// Unlike `Active`, this is false under a hidden ancestor or outside a window.
bool Node::Shown() const {
  QQuickItem* item = ItemOf(*this);
  return item && item->window() && item->isVisible();
}

float Node::Opacity() const {
  QQuickItem* item = ItemOf(*this);
  return item ? static_cast<float>(item->opacity()) : 0;
}

void Node::SetOpacity(float opacity) const {
  if (QQuickItem* item = ItemOf(*this)) item->setOpacity(opacity);
}

void Node::SetTouchable(bool touchable) const {
  // Hit tests read this flag as they walk, and an untouchable node takes its whole subtree out of
  // them.
  if (NodeData* record = Live()) record->touchable = touchable;
}

// ---- Properties ----

void Node::SetFlag(const char* property, bool value) const {
  if (QQuickItem* item = ItemOf(*this)) Write(item, property, value);
}

void Node::SetNumber(const char* property, double value) const {
  if (QQuickItem* item = ItemOf(*this)) Write(item, property, value);
}

void Node::SetString(const char* property, std::string_view value) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  const QMetaProperty meta = PropertyOf(item, property);
  if (!meta.isValid()) return;
  const QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
  // A layout's own string property makes a new script string at every write, though it tells its listeners only of
  // a change; a clip that poses a picture's key every frame would keep the script collector busy for nothing.
  if (const QVariant current = meta.read(item);
      current.metaType() == QMetaType::fromType<QString>() && current == text) {
    return;
  }
  // Properties of other types always get here, as their current value is no string; Qt converts
  // the text, and a failed conversion is logged.
  if (!meta.write(item, text)) LogError("{}: cannot set '{}' to {}", Describe(item), property, text.toStdString());
}

bool Node::GetFlag(const char* property) const {
  QQuickItem* item = ItemOf(*this);
  return item && Read(item, property).toBool();
}

double Node::GetNumber(const char* property) const {
  QQuickItem* item = ItemOf(*this);
  return item ? Read(item, property).toDouble() : 0;
}

std::string Node::GetString(const char* property) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  const QVariant value = Read(item, property);
  if (value.metaType() == QMetaType::fromType<QColor>()) {
    const QColor color = value.value<QColor>();
    // Opaque colors read as "#rrggbb", others with alpha first: red at alpha 128 gives
    // "#80ff0000".
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
  }
  return value.toString().toStdString();
}

// ---- Components ----

void Node::Attach(std::unique_ptr<Component> component) const {
  // Locks the record itself instead of calling `Live`, because the hooks take the shared pointer.
  // On failure the component is destroyed with the argument.
  const auto record = data.lock();
  if (!record || record->dying || !record->item) {
    LogError("a component was added to a destroyed node");
    return;
  }
  ComponentHooks::Attach(record, std::move(component));
}

// The list is a copy, but its pointers own nothing and last only as long as the record keeps the
// components.
std::vector<Component*> Node::Components() const {
  std::vector<Component*> components;
  if (NodeData* record = Live()) {
    for (const auto& component : record->components) components.push_back(component.get());
  }
  return components;
}

}  // namespace engine
