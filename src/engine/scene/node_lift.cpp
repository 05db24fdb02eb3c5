// The lift: a node drawn, and tapped, above a layer (the tutorial's mask) while it keeps its place in the tree.
//
// Qt draws an item only among its siblings, so a lifted item moves into a holder at the top of the layer that copies
// its old parent's place on the screen, and a stand-in of its size keeps its slot among its siblings and in their
// layout. The walks of the tree put the lifted node back where its stand-in is.
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/node.h"
#include "engine/scene/node_data.h"

namespace engine {
namespace {

struct Lifts {
  std::vector<std::weak_ptr<NodeData>> lifted;
};

Lifts& LiftList() { return RunState<Lifts>(); }

double OpacityFromStage(const QQuickItem* item) {
  double opacity = 1;
  for (const QQuickItem* step = item; step && step != StageItem(); step = step->parentItem())
    opacity *= step->opacity();
  return opacity;
}

void Sync(NodeData& data) {
  QQuickItem* placeholder = data.placeholder;
  QQuickItem* holder = data.liftHolder;
  QQuickItem* item = data.item;
  if (!placeholder || !holder || !item) return;
  QQuickItem* parent = placeholder->parentItem();
  QQuickItem* layer = holder->parentItem();
  if (!parent || !layer) return;
  const QPointF origin = layer->mapFromItem(parent, QPointF(0, 0));
  const QPointF unit = layer->mapFromItem(parent, QPointF(1, 0)) - origin;
  holder->setPosition(origin);
  holder->setScale(std::hypot(unit.x(), unit.y()));
  holder->setRotation(std::atan2(unit.y(), unit.x()) * 180 / M_PI);
  holder->setSize(parent->size());
  const double layerOpacity = OpacityFromStage(layer);
  holder->setOpacity(layerOpacity > 0 ? OpacityFromStage(parent) / layerOpacity : 0);
  holder->setVisible(placeholder->isVisible());
  // A layout group places the stand-in, and the node follows it; elsewhere the game places the node.
  if (parent->inherits("QQuickBasePositioner")) {
    item->setPosition(placeholder->position());
  } else {
    placeholder->setPosition(item->position());
  }
  placeholder->setSize(item->size());
}

QQuickItem* MakeLiftItem(QQuickItem* parent) {
  auto* made = new QQuickItem();
  made->setObjectName(QStringLiteral("engine.lift"));
  made->setParent(parent);
  made->setParentItem(parent);
  return made;
}

}  // namespace

void Node::LiftInto(const Node& layer) const {
  NodeData* data = Live();
  QQuickItem* layerItem = ItemOf(layer);
  if (!data || !layerItem) return;
  if (data->placeholder) Lower();
  QQuickItem* item = data->item;
  QQuickItem* parent = item->parentItem();
  if (!parent) {
    LogError("{} has no place to be lifted from", Name());
    return;
  }
  for (QQuickItem* step = layerItem; step; step = step->parentItem()) {
    if (step == item) {
      LogError("{} cannot be lifted into its own descendant", Name());
      return;
    }
  }
  const bool active = Active();
  // Anchors to its siblings would not reach it in the layer; it keeps its present geometry instead.
  SetPosition(Position());

  QQuickItem* placeholder = MakeLiftItem(parent);
  placeholder->setProperty("engineLifted", QVariant::fromValue(item));
  placeholder->stackBefore(item);
  placeholder->setZ(item->z());
  placeholder->setPosition(item->position());
  placeholder->setSize(item->size());
  placeholder->setVisible(active);
  QQuickItem* holder = MakeLiftItem(layerItem);
  holder->setTransformOrigin(QQuickItem::TopLeft);
  data->placeholder = placeholder;
  data->liftHolder = holder;
  Sync(*data);
  {
    ComponentHooks::Batch quiet;
    item->setParent(holder);
    item->setParentItem(holder);
  }
  data->liftConnections.push_back(QObject::connect(placeholder, &QQuickItem::visibleChanged, holder,
                                                   [=] { holder->setVisible(placeholder->isVisible()); }));
  // Should the place itself go, the node goes with it.
  data->liftConnections.push_back(QObject::connect(placeholder, &QObject::destroyed, item, [item] {
    if (const auto record = ExistingData(item); record && !record->dying) Node(record).Destroy();
  }));
  LiftList().lifted.push_back(ExistingData(item));
  ComponentHooks::Sweep(item);
}

void Node::Lower() const {
  NodeData* data = Live();
  if (!data || !data->placeholder) return;
  QQuickItem* item = data->item;
  QQuickItem* placeholder = data->placeholder;
  QQuickItem* parent = placeholder->parentItem();
  for (const auto& connection : data->liftConnections) QObject::disconnect(connection);
  data->liftConnections.clear();
  Sync(*data);
  {
    ComponentHooks::Batch quiet;
    item->setParent(parent);
    item->setParentItem(parent);
    item->stackBefore(placeholder);
    item->setZ(placeholder->z());
  }
  data->placeholder = nullptr;
  delete placeholder;
  delete data->liftHolder.data();
  data->liftHolder = nullptr;
  std::erase_if(LiftList().lifted, [data](const std::weak_ptr<NodeData>& each) {
    const auto record = each.lock();
    return !record || record.get() == data;
  });
  ComponentHooks::Sweep(item);
}

/// Lifted nodes follow their places, which layouts and scrolling move, once a frame.
void SyncLifts() {
  for (const auto& each : LiftList().lifted) {
    if (const auto record = each.lock(); record && !record->dying) Sync(*record);
  }
}

}  // namespace engine
