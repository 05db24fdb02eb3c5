#include "engine/scene/hit_test.h"

#include "engine/scene/node_data.h"

namespace engine {
namespace {

bool Catches(QQuickItem* item) {
  switch (KindOf(item)) {
    case NodeKind::kTapArea:
    case NodeKind::kInputBox:
    case NodeKind::kTouchBlocker:
    case NodeKind::kScrollList:
      return true;
    case NodeKind::kPicture:
      return item->property("drawn").toBool();
    default:
      return false;
  }
}

bool Untouchable(const QQuickItem* item) {
  const auto data = ExistingData(item);
  return data && !data->touchable;
}

QQuickItem* Visit(QQuickItem* item, QPointF stagePoint, QQuickItem* stage) {
  if (!item->isVisible() || Untouchable(item)) return nullptr;
  const QPointF local = item->mapFromItem(stage, stagePoint);
  const bool inside = local.x() >= 0 && local.y() >= 0 && local.x() <= item->width() && local.y() <= item->height();
  if (item->clip() && !inside) return nullptr;
  const std::vector<QQuickItem*> children = PaintOrder(item);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (KindOf(*it) == NodeKind::kPart) continue;
    if (QQuickItem* hit = Visit(*it, stagePoint, stage)) return hit;
  }
  return inside && Catches(item) ? item : nullptr;
}

}  // namespace

bool IsControl(const QQuickItem* item) {
  const NodeKind kind = KindOf(item);
  return kind == NodeKind::kTapArea || kind == NodeKind::kInputBox;
}

QQuickItem* CatcherAt(QPointF stagePoint) {
  QQuickItem* stage = StageItem();
  return stage ? Visit(stage, stagePoint, stage) : nullptr;
}

QQuickItem* ControlOf(QQuickItem* catcher) {
  for (QQuickItem* step = catcher; step; step = LogicalParent(step)) {
    if (IsControl(step)) return step;
  }
  return nullptr;
}

QQuickItem* ScrollerOf(QQuickItem* catcher) {
  for (QQuickItem* step = catcher; step; step = LogicalParent(step)) {
    if (KindOf(step) == NodeKind::kScrollList && step->property("interactive").toBool()) return step;
  }
  return nullptr;
}

bool Touchable(QQuickItem* item) {
  for (QQuickItem* step = item; step; step = LogicalParent(step)) {
    if (Untouchable(step)) return false;
  }
  return true;
}

}  // namespace engine
