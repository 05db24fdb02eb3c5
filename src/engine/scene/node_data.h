// The engine's record of one scene item, behind every `Node` handle, and the walks over the tree as the game sees it.
// Internal to the engine.
#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/scope.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

/// What an item is to the engine: the types of the `engine` layout module, and the items the engine adds itself.
enum class NodeKind {
  kPlain,
  kPicture,
  kLabel,
  kTapArea,
  kTemplate,
  kScrollList,
  kSkeleton,
  kTouchBlocker,
  kWorldLayer,
  kInputBox,
  kProgressBar,
  kRepeater,
  kFlickable,
  kPart,  ///< Inside an engine type; no layout declared it.
  kLift,  ///< A stand-in that keeps a lifted node's place, or the holder that draws it in its layer.
};

NodeKind KindOf(const QQuickItem* item);

struct NodeData : Owner {
  QPointer<QQuickItem> item;
  NodeKind kind = NodeKind::kPlain;
  /// The node's own flag; read only where the parent is hidden, since Qt's `visible` then reads false.
  bool active = true;
  bool touchable = true;
  bool dying = false;
  bool anchorsCleared = false;
  /// Built by `Instantiate`: a layout's root, which names the start of a control's path.
  bool layoutRoot = false;
  /// Built by the engine (a layout or a template's copy), so that it can be deleted alone: the items that a layout
  /// declares inside go only with the whole, since their neighbours' bindings may name them.
  bool built = false;

  std::vector<std::unique_ptr<Component>> components;

  // A tap area's listeners.
  std::vector<Action> clickListeners;
  std::vector<Action> pressListeners;
  std::vector<Action> releaseListeners;
  std::vector<std::function<void(bool)>> changeListeners;
  std::vector<std::function<void(Vec2)>> dragBeginListeners;
  std::vector<std::function<void(Vec2, Vec2)>> dragListeners;
  std::vector<std::function<void(Vec2)>> dragEndListeners;

  // A scroll list's listeners.
  std::vector<Action> scrollDragBeginListeners;
  std::vector<Action> scrollDragEndListeners;

  // The displacement and the scale that the game sets, kept in transforms of their own so that layouts and
  // positioners keep theirs. Made on first use.
  QPointer<QObject> translate;
  QPointer<QObject> scaleTransform;
  Vec2 offset;
  Vec2 scale{1, 1};

  // While lifted: the stand-in in the node's own place, and the holder in the layer that draws it.
  QPointer<QQuickItem> placeholder;
  QPointer<QQuickItem> liftHolder;
  std::vector<QMetaObject::Connection> liftConnections;

  QMetaObject::Connection destroyedConnection;
  std::vector<QMetaObject::Connection> hookConnections;

  ~NodeData() {
    QObject::disconnect(destroyedConnection);
    for (const auto& connection : hookConnections) QObject::disconnect(connection);
    for (const auto& connection : liftConnections) QObject::disconnect(connection);
  }
};

// ---- The records ----

/// The item's record, made on first use; null for a null item.
std::shared_ptr<NodeData> DataFor(QQuickItem* item);
/// The record if there is one, without making it.
std::shared_ptr<NodeData> ExistingData(const QQuickItem* item);
Node NodeOf(QQuickItem* item);
/// The live item behind a node, or null (after logging, like `Node::Live`).
QQuickItem* ItemOf(const Node& node);
/// The same, silently.
QQuickItem* ItemOrNull(const Node& node);

// ---- The tree as the game sees it: without the engine's own parts, templates and repeaters, lifted nodes in their
// own places ----

std::vector<QQuickItem*> LogicalChildren(QQuickItem* item);
QQuickItem* LogicalParent(QQuickItem* item);
/// Where new children of `item` go: a list's rows group, a flickable's content.
QQuickItem* ContainerOf(QQuickItem* item);
/// Calls `visit` on `item` and every logical descendant, parents first, in sibling order; `visit` returns false to
/// skip an item's descendants.
void WalkLogical(QQuickItem* item, const std::function<bool(QQuickItem*)>& visit);
/// The children in the order they are drawn, back to front (by `z`, then sibling order).
std::vector<QQuickItem*> PaintOrder(QQuickItem* item);

// ---- The layer that the engine's hosts provide ----

/// The item that fills the design size; null without a host.
QQuickItem* StageItem();
/// Design units from the top left to the world's y-up units and back.
inline Vec2 StageToWorld(QPointF p) { return {static_cast<float>(p.x()), kScreenSize.y - static_cast<float>(p.y())}; }
inline QPointF WorldToStage(Vec2 p) { return {p.x, kScreenSize.y - p.y}; }

// ---- Life ----

/// Records the own flags of a freshly built tree, whose hidden parents would hide them from Qt's `visible`.
void RecordOwnFlags(QQuickItem* root);
/// Builds an instance of a layout or a template under `container`, with the own flags recorded; null after logging.
/// A `hidden` one enters with its own flag off.
QQuickItem* Build(QQmlComponent& component, QQmlContext* context, QQuickItem* container, std::string_view what,
                  bool hidden = false);
/// Lifted nodes follow their places.
void SyncLifts();
/// Destroys the scene's items at the end of the frame, and the components of destroyed nodes.
void FinishSceneFrame();
/// What `ReturnFreedMemory` asked for during the frame, once its items have been deleted.
void ReturnDueFreedMemory();
/// Destroys every node of the scene at once: the end of a run.
void ClearScene();

}  // namespace engine
