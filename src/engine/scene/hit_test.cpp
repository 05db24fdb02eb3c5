#include "engine/scene/hit_test.h"

#include <QMatrix4x4>
#include <QTransform>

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

/// An item's own coordinates to the stage's, from its parent's: the steps by which Qt places a child in its parent, so
/// that a walk down the tree maps the point once an item instead of once for every item above it.
QTransform ToStage(QQuickItem* item, const QTransform& parentToStage) {
  QTransform toStage = parentToStage;
  if (item->x() != 0 || item->y() != 0) toStage.translate(item->x(), item->y());
  QQmlListProperty<QQuickTransform> transforms = item->transform();
  if (const qsizetype count = transforms.count(&transforms); count > 0) {
    QMatrix4x4 matrix(toStage);
    for (qsizetype i = count - 1; i >= 0; --i) transforms.at(&transforms, i)->applyTo(&matrix);
    toStage = matrix.toTransform();
  }
  if (item->scale() != 1 || item->rotation() != 0) {
    const QPointF origin = item->transformOriginPoint();
    toStage.translate(origin.x(), origin.y());
    toStage.scale(item->scale(), item->scale());
    toStage.rotate(item->rotation());
    toStage.translate(-origin.x(), -origin.y());
  }
  return toStage;
}

/// `parentToStage` is null for the stage itself.
QQuickItem* Visit(QQuickItem* item, QPointF stagePoint, QQuickItem* stage, const QTransform* parentToStage) {
  if (!item->isVisible() || Untouchable(item)) return nullptr;
  const QTransform toStage = parentToStage ? ToStage(item, *parentToStage) : QTransform();
  bool invertible = false;
  const QTransform fromStage = toStage.inverted(&invertible);
  // An item scaled to nothing maps the point as Qt does.
  const QPointF local = invertible ? fromStage.map(stagePoint) : item->mapFromItem(stage, stagePoint);
  const bool inside = local.x() >= 0 && local.y() >= 0 && local.x() <= item->width() && local.y() <= item->height();
  if (item->clip() && !inside) return nullptr;
  const std::vector<QQuickItem*> children = PaintOrder(item);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // A hidden child catches nothing; asking that first spares reading its kind.
    if (!(*it)->isVisible() || KindOf(*it) == NodeKind::kPart) continue;
    if (QQuickItem* hit = Visit(*it, stagePoint, stage, &toStage)) return hit;
  }
  return inside && Catches(item) ? item : nullptr;
}

/// `Visit` for the points whose catcher is not found yet (`open`, indices into `points`): each child is asked only
/// about the points that the ones drawn above it did not catch, so every point meets what `Visit` would show it.
void VisitMany(QQuickItem* item, const std::vector<QPointF>& points, std::vector<size_t> open, QQuickItem* stage,
               std::vector<QQuickItem*>& found) {
  if (!item->isVisible() || Untouchable(item)) return;
  const QTransform toItem = stage->itemTransform(item, nullptr);
  std::vector<size_t> inside;
  const auto contains = [&](size_t index) {
    const QPointF local = toItem.map(points[index]);
    return local.x() >= 0 && local.y() >= 0 && local.x() <= item->width() && local.y() <= item->height();
  };
  if (item->clip()) {
    std::erase_if(open, [&](size_t index) { return !contains(index); });
    if (open.empty()) return;
  }
  const std::vector<QQuickItem*> children = PaintOrder(item);
  for (auto it = children.rbegin(); it != children.rend() && !open.empty(); ++it) {
    if (!(*it)->isVisible() || KindOf(*it) == NodeKind::kPart) continue;
    VisitMany(*it, points, open, stage, found);
    std::erase_if(open, [&](size_t index) { return found[index] != nullptr; });
  }
  if (open.empty() || !Catches(item)) return;
  for (const size_t index : open) {
    if (contains(index)) found[index] = item;
  }
}

}  // namespace

bool IsControl(const QQuickItem* item) {
  const NodeKind kind = KindOf(item);
  return kind == NodeKind::kTapArea || kind == NodeKind::kInputBox;
}

QQuickItem* CatcherAt(QPointF stagePoint) {
  QQuickItem* stage = StageItem();
  return stage ? Visit(stage, stagePoint, stage, nullptr) : nullptr;
}

std::vector<QQuickItem*> CatchersAt(const std::vector<QPointF>& stagePoints) {
  std::vector<QQuickItem*> found(stagePoints.size(), nullptr);
  QQuickItem* stage = StageItem();
  if (!stage || stagePoints.empty()) return found;
  std::vector<size_t> open(stagePoints.size());
  for (size_t i = 0; i < open.size(); ++i) open[i] = i;
  VisitMany(stage, stagePoints, std::move(open), stage, found);
  return found;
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
