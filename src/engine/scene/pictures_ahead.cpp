#include "engine/scene/pictures_ahead.h"

#include <QQuickItem>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/art/raster.h"
#include "engine/scene/node_data.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using Wanted = std::vector<std::pair<std::string, QSize>>;

/// Whether the item is shown once its parent is: Qt tells it truly under a shown parent, the engine's record under a
/// hidden one. An item without a record under a hidden parent counts as shown.
bool OwnFlag(const QQuickItem* item) {
  const QQuickItem* parent = item->parentItem();
  if (!parent || parent->isVisible()) return item->isVisible();
  const auto record = ExistingData(item);
  return !record || record->active;
}

/// The picture's request as its image will make it once shown: its key at its size in the screen's pixels.
void AddPicture(const QQuickItem* picture, double scale, Wanted& wanted) {
  const QString key = picture->property("key").toString();
  if (key.isEmpty() || !picture->property("drawn").toBool() || picture->property("fill").toDouble() <= 0) return;
  const int width = static_cast<int>(std::ceil(picture->width() * scale));
  const int height = static_cast<int>(std::ceil(picture->height() * scale));
  // A picture without a size is drawn at its design size, which its image works out for itself.
  if (width <= 0 || height <= 0) return;
  wanted.emplace_back(key.toStdString(), QSize(width, height));
}

void Collect(const QQuickItem* item, double scale, Wanted& wanted) {
  for (const QQuickItem* child : item->childItems()) {
    if (!OwnFlag(child)) continue;
    const NodeKind kind = KindOf(child);
    if (kind == NodeKind::kPart) continue;
    if (kind == NodeKind::kPicture) AddPicture(child, scale, wanted);
    Collect(child, scale, wanted);
  }
}

void Prepare(const QQuickItem* root) {
  Wanted wanted;
  const double scale = DevicePixelsPerUnit();
  if (KindOf(root) == NodeKind::kPicture) AddPicture(root, scale, wanted);
  Collect(root, scale, wanted);
  PreparePicturesAt(wanted);
}

}  // namespace

void DrawShownPicturesAhead(const Node& root) {
  if (const QQuickItem* item = ItemOrNull(root)) Prepare(item);
}

void DrawShownPicturesAhead(QQuickItem* item) {
  if (item && item->isVisible()) Prepare(item);
}

}  // namespace engine
