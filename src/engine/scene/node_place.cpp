// Where nodes stand: the game's y-up positions from the anchor, world positions, sizes, scales and layout.
#include <QQmlComponent>
#include <QQmlListReference>
#include <QVector3D>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/node_data.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// In the item's own units and dependent on its size: the centre pivot of a 100 by 40 item is (50,
// 20), and it moves when the item is resized.
QPointF Pivot(const QQuickItem* item) { return item->transformOriginPoint(); }

/// The anchor in the parent's own (top-left, y-down) units: its centre unless the layout declares `anchorPoint`.
QPointF AnchorIn(const QQuickItem* item, const QQuickItem* parent) {
  QPointF share(0.5, 0.5);
  // `anchorPoint` counts y upwards, so y is turned over below: in a 200 by 100 parent, (0, 1)
  // gives (0, 0), the top left, and the default share gives (100, 50).
  if (item->metaObject()->indexOfProperty("anchorPoint") >= 0) share = item->property("anchorPoint").toPointF();
  return {share.x() * parent->width(), (1 - share.y()) * parent->height()};
}

/// Lets the game place the node itself: the layout's anchors stop holding it, and it keeps its present geometry.
void ReleaseAnchors(NodeData& data) {
  // Once per node: the flag is kept in the record, so later moves skip the walk over the anchor
  // lines.
  if (data.anchorsCleared) return;
  data.anchorsCleared = true;
  QObject* anchors = data.item->property("anchors").value<QObject*>();
  if (!anchors) return;
  const QMetaObject* meta = anchors->metaObject();
  for (const char* line :
       {"fill", "centerIn", "left", "right", "top", "bottom", "horizontalCenter", "verticalCenter", "baseline"}) {
    const int index = meta->indexOfProperty(line);
    // Resetting a line, unlike writing a value to it, removes the hold altogether; a line left in
    // place would pull the item back at the next change of what it is anchored to.
    if (index >= 0) meta->property(index).reset(anchors);
  }
}

// Makes a QML transform of the given type, or null without a layout engine. The result has no
// parent yet: the caller gives it to the item, so that it dies with it.
QObject* MakeTransform(const char* type) {
  QQmlEngine* engine = LayoutEngine();
  if (!engine) {
    LogError("a node was moved without a host");
    return nullptr;
  }
  // Each kind is compiled once for the layouts' engine and kept as its child: compiling it for every node that is
  // scaled or moved cost the town's start about a tenth of a millisecond a piece.
  const QString name = QStringLiteral("engine.transform.") + QLatin1String(type);
  auto* component = engine->findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
  if (!component) {
    component = new QQmlComponent(engine, engine);
    component->setObjectName(name);
    component->setData(QByteArray("import QtQuick\n") + type + " {}\n", QUrl());
  }
  return component->create();
}

/// Keeps the game's own transforms after those of the layout: the scale about the pivot, then the displacement.
void Restack(NodeData& data) {
  QQmlListReference list(data.item, "transform");
  std::vector<QObject*> theirs;
  for (qsizetype i = 0; i < list.count(); ++i) {
    QObject* transform = list.at(i);
    if (transform != data.translate && transform != data.scaleTransform) theirs.push_back(transform);
  }
  // Clearing only empties the list and deletes no transform, which is why the layout's own are
  // gathered first and can be appended again in their old order.
  list.clear();
  for (QObject* transform : theirs) list.append(transform);
  if (data.scaleTransform) list.append(data.scaleTransform);
  if (data.translate) list.append(data.translate);
}

// A Scale transform's origin is a plain point that does not follow the item's pivot, so it must be
// written again after each change of size.
void UpdateScaleOrigin(NodeData& data) {
  if (!data.scaleTransform) return;
  const QPointF pivot = Pivot(data.item);
  data.scaleTransform->setProperty(
      "origin", QVariant::fromValue(QVector3D(static_cast<float>(pivot.x()), static_cast<float>(pivot.y()), 0)));
}

// Stage points are design units with y down; `StageToWorld` turns them into the game's y-up units.
// Without a stage the point comes back unchanged.
QPointF ToStage(const QQuickItem* item, QPointF local) {
  QQuickItem* stage = StageItem();
  return stage ? item->mapToItem(stage, local) : local;
}

QPointF FromStage(const QQuickItem* item, QPointF stagePoint) {
  QQuickItem* stage = StageItem();
  return stage ? item->mapFromItem(stage, stagePoint) : stagePoint;
}

// Maps a unit step along each axis and measures its length on the stage. The parents' scales are
// thus included, rotation does not matter, and the sign of a mirrored axis is lost: a scale of
// (-2, 1) reads as (2, 1).
Vec2 WorldScaleOf(const QQuickItem* item) {
  const QPointF origin = ToStage(item, {0, 0});
  const QPointF x = ToStage(item, {1, 0}) - origin;
  const QPointF y = ToStage(item, {0, 1}) - origin;
  return {static_cast<float>(std::hypot(x.x(), x.y())), static_cast<float>(std::hypot(y.x(), y.y()))};
}

float WorldRotationOf(const QQuickItem* item) {
  // With y down on the stage a positive angle is clockwise, as in `SetRotation`: an x axis that
  // maps to (0, 1) gives 90.
  const QPointF x = ToStage(item, {1, 0}) - ToStage(item, {0, 0});
  return static_cast<float>(std::atan2(x.y(), x.x()) * 180 / M_PI);
}

void Relayout(QQuickItem* item) {
  if (item->inherits("QQuickBasePositioner")) {
    QMetaObject::invokeMethod(item, "forceLayout");
  } else if (item->inherits("QQuickLayout")) {
    item->ensurePolished();
  }
}

void RelayoutBelow(QQuickItem* item) {
  // Children first, so that a group is laid out from the settled sizes of the groups inside it.
  for (QQuickItem* child : item->childItems()) RelayoutBelow(child);
  Relayout(item);
}

}  // namespace

Vec2 Node::Position() const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  const QPointF pivot = item->position() + Pivot(item);
  QQuickItem* parent = item->parentItem();
  if (!parent) return {static_cast<float>(pivot.x()), static_cast<float>(-pivot.y())};
  const QPointF anchor = AnchorIn(item, parent);
  // A 20 by 20 item at (150, 10) in a 200 by 100 parent has its pivot at (160, 20) and its anchor
  // at (100, 50), which gives (60, 30).
  return {static_cast<float>(pivot.x() - anchor.x()), static_cast<float>(anchor.y() - pivot.y())};
}

void Node::SetPosition(Vec2 position) const {
  NodeData* data = Live();
  if (!data) return;
  QQuickItem* item = data->item;
  ReleaseAnchors(*data);
  QQuickItem* parent = item->parentItem();
  const QPointF anchor = parent ? AnchorIn(item, parent) : QPointF();
  // The inverse of `Position`, so `SetPosition(Position())` moves nothing but still frees the node
  // from its anchors; `LiftInto` relies on that.
  item->setPosition(QPointF(anchor.x() + position.x, anchor.y() - position.y) - Pivot(item));
}

Vec2 Node::Offset() const {
  NodeData* data = Live();
  return data ? data->offset : Vec2{};
}

void Node::SetOffset(Vec2 offset) const {
  NodeData* data = Live();
  if (!data) return;
  data->offset = offset;
  if (!data->translate) {
    // A node that was never displaced needs no transform. Once made, the transform stays, and (0,
    // 0) merely sets it to zero.
    if (offset == Vec2{}) return;
    data->translate = MakeTransform("Translate");
    if (!data->translate) return;
    data->translate->setParent(data->item);
    Restack(*data);
  }
  data->translate->setProperty("x", offset.x);
  // The game's y points up and the item's down.
  data->translate->setProperty("y", -offset.y);
}

Vec2 Node::WorldPosition() const {
  QQuickItem* item = ItemOf(*this);
  // Mapping goes through the item's transforms, so the offset counts here, while `Position` leaves
  // it out.
  return item ? StageToWorld(ToStage(item, Pivot(item))) : Vec2{};
}

void Node::SetWorldPosition(Vec2 position) const {
  NodeData* data = Live();
  if (!data) return;
  QQuickItem* item = data->item;
  QQuickItem* parent = item->parentItem();
  if (!parent) {
    LogError("{} has no parent to be placed in", Name());
    return;
  }
  // Both points are in the parent's units, and only their difference is added to the position. The
  // offset is already part of `now`, so it is kept and the pivot still lands on the wanted point.
  const QPointF now = parent->mapFromItem(item, Pivot(item));
  const QPointF wanted = FromStage(parent, WorldToStage(position));
  ReleaseAnchors(*data);
  item->setPosition(item->position() + (wanted - now));
}

Rect Node::WorldRect() const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  // All four corners are needed because a rotated item's extremes may be any of them: a 100 by 100
  // item turned by 45 degrees spans about 141 each way.
  const QPointF corners[] = {ToStage(item, {0, 0}), ToStage(item, {item->width(), 0}),
                             ToStage(item, {0, item->height()}), ToStage(item, {item->width(), item->height()})};
  double left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
  for (const QPointF& corner : corners) {
    left = std::min(left, corner.x());
    right = std::max(right, corner.x());
    top = std::min(top, corner.y());
    bottom = std::max(bottom, corner.y());
  }
  // The larger stage y is the lower one in the world, so `bottom` goes with the first, lower left
  // corner.
  return {StageToWorld({left, bottom}), StageToWorld({right, top})};
}

Vec2 Node::ToLocal(Vec2 world) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  const QPointF local = FromStage(item, WorldToStage(world));
  // In a 200 by 100 item, the item's point (150, 25) becomes (50, 25): right of the centre and
  // above it.
  return {static_cast<float>(local.x() - item->width() / 2), static_cast<float>(item->height() / 2 - local.y())};
}

Vec2 Node::ToWorld(Vec2 local) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  return StageToWorld(ToStage(item, {item->width() / 2 + local.x, item->height() / 2 - local.y}));
}

// The unscaled size; `WorldRect` shows what the node covers on the screen.
Vec2 Node::Size() const {
  QQuickItem* item = ItemOf(*this);
  return item ? Vec2{static_cast<float>(item->width()), static_cast<float>(item->height())} : Vec2{};
}

void Node::SetSize(Vec2 size) const {
  NodeData* data = Live();
  if (!data) return;
  QQuickItem* item = data->item;
  ReleaseAnchors(*data);
  // The pivot stays where it is, as it would for a node that grows about it.
  const QPointF pivot = item->position() + Pivot(item);
  item->setSize(QSizeF(size.x, size.y));
  // Growing a centred item from 100 to 200 wide moves its pivot from 50 to 100 in its own units,
  // so its x goes back by 50.
  item->setPosition(pivot - Pivot(item));
  UpdateScaleOrigin(*data);
}

Vec2 Node::Scale() const {
  NodeData* data = Live();
  if (!data) return {};
  const auto own = static_cast<float>(data->item->scale());
  // The layout's `scale` and the game's own multiply; `SetScale` divides by the former so that
  // this returns what was set.
  return {own * data->scale.x, own * data->scale.y};
}

void Node::SetScale(Vec2 scale) const {
  NodeData* data = Live();
  if (!data) return;
  QQuickItem* item = data->item;
  // A layout scale of zero could not be divided by and would keep the node invisible at any scale
  // of the game's.
  if (item->scale() == 0) item->setScale(1);
  const auto own = static_cast<float>(item->scale());
  // With a layout scale of 0.5, asking for 1 stores 2.
  data->scale = {scale.x / own, scale.y / own};
  if (!data->scaleTransform) {
    if (data->scale == Vec2{1, 1}) return;
    data->scaleTransform = MakeTransform("Scale");
    if (!data->scaleTransform) return;
    data->scaleTransform->setParent(item);
    Restack(*data);
    // The pivot of a centred node moves when it is resized.
    const auto follow = [item] {
      if (const auto record = ExistingData(item)) UpdateScaleOrigin(*record);
    };
    // The transform is the context of both connections, so they end with it; they are made only
    // here, along with it.
    QObject::connect(item, &QQuickItem::widthChanged, data->scaleTransform, follow);
    QObject::connect(item, &QQuickItem::heightChanged, data->scaleTransform, follow);
  }
  UpdateScaleOrigin(*data);
  data->scaleTransform->setProperty("xScale", data->scale.x);
  data->scaleTransform->setProperty("yScale", data->scale.y);
}

float Node::Rotation() const {
  QQuickItem* item = ItemOf(*this);
  return item ? static_cast<float>(item->rotation()) : 0;
}

void Node::SetRotation(float degrees) const {
  if (QQuickItem* item = ItemOf(*this)) item->setRotation(degrees);
}

// Qt compares `z` among siblings only; drawing above another branch of the tree takes `LiftInto`.
void Node::SetDepth(float depth) const {
  if (QQuickItem* item = ItemOf(*this)) item->setZ(depth);
}

void Node::ForceLayout() const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  RelayoutBelow(item);
  // Then upwards, nearest first, since each group's size may change the layout of the one around
  // it.
  for (QQuickItem* step = item->parentItem(); step; step = step->parentItem()) Relayout(step);
}

void Node::SetParentInPlace(const Node& parent) const {
  QQuickItem* item = ItemOf(*this);
  QQuickItem* target = ItemOf(parent);
  if (!item || !target) return;
  // All of this is measured before `SetParent`, which changes what the node's place and scale are
  // relative to.
  const Vec2 world = WorldPosition();
  const Vec2 worldScale = WorldScaleOf(item);
  const Vec2 ownScale = Scale();
  const float worldRotation = WorldRotationOf(item);
  SetParent(parent);
  // Read back from the item, because the new parent may hold its children in an inner container
  // with a scale or rotation of its own.
  QQuickItem* container = item->parentItem();
  if (!container) return;
  const Vec2 parentScale = WorldScaleOf(container);
  // A container scaled to zero has nothing to divide by, so the scale is then left alone.
  // Otherwise a node of world scale 2 under a container of 0.5 gets 4.
  if (parentScale.x > 0 && parentScale.y > 0) {
    // Mirroring is the node's own; the world keeps only its size.
    SetScale({std::copysign(worldScale.x / parentScale.x, ownScale.x),
              std::copysign(worldScale.y / parentScale.y, ownScale.y)});
  }
  SetRotation(worldRotation - WorldRotationOf(container));
  // Last, because it corrects the pivot from wherever the new parent, scale and rotation have left
  // it.
  SetWorldPosition(world);
}

}  // namespace engine
