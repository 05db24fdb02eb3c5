#include "engine/platform/layout_bridge.h"

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

#include "engine/art/picture.h"
#include "engine/art/raster.h"
#include "engine/scene/rich_text.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// No picture is rasterised larger than this on a side, whatever a layout asks.
constexpr int kLargestSide = 4096;

void Tint(QImage& image, QColor tint) {
  const float r = tint.redF(), g = tint.greenF(), b = tint.blueF();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(static_cast<int>(qRed(p) * r), static_cast<int>(qGreen(p) * g), static_cast<int>(qBlue(p) * b),
                      qAlpha(p));
    }
  }
}

void Grey(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      const int level = (qRed(p) * 30 + qGreen(p) * 59 + qBlue(p) * 11) / 100;
      line[x] = qRgba(level, level, level, qAlpha(p));
    }
  }
}

/// Keeps the share that a clock hand sweeps from the top, clockwise, through `degrees`.
void Sweep(QImage& image, double degrees) {
  const double cx = image.width() / 2.0, cy = image.height() / 2.0;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      double angle = std::atan2(x + 0.5 - cx, cy - (y + 0.5)) * 180 / M_PI;
      if (angle < 0) angle += 360;
      if (angle > degrees) line[x] = 0;
    }
  }
}

}  // namespace

QString LayoutBridge::format(const QString& text, qreal fontSize, const QString& outline) const {
  return QString::fromStdString(
      TagsToRichText(text.toStdString(), static_cast<float>(fontSize), outline.toStdString()));
}

bool LayoutBridge::isPlain(const QString& text) const {
  return !text.contains('<') && !text.contains('\n') && !text.contains('\t') && !text.contains(QLatin1String("\\n"));
}

QSizeF LayoutBridge::pictureSize(const QString& key) const {
  const Vec2 size = PictureSize(key.toStdString());
  return {size.x, size.y};
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const qsizetype question = id.indexOf('?');
  const std::string key = QUrl::fromPercentEncoding(id.left(question).toUtf8()).toStdString();
  const QUrlQuery query(question < 0 ? QString() : id.mid(question + 1));
  if (key == "engine.blank") {
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    *size = blank.size();
    return blank;
  }
  const Vec2 design = PictureSize(key);
  QSize pixels = requestedSize;
  if (pixels.width() <= 0 && pixels.height() <= 0) {
    pixels = QSize(static_cast<int>(std::ceil(design.x * DevicePixelsPerUnit())),
                   static_cast<int>(std::ceil(design.y * DevicePixelsPerUnit())));
  } else if (pixels.width() <= 0) {
    pixels.setWidth(design.y > 0 ? static_cast<int>(std::ceil(pixels.height() * design.x / design.y))
                                 : pixels.height());
  } else if (pixels.height() <= 0) {
    pixels.setHeight(design.x > 0 ? static_cast<int>(std::ceil(pixels.width() * design.y / design.x)) : pixels.width());
  }
  pixels = pixels.boundedTo(QSize(kLargestSide, kLargestSide)).expandedTo(QSize(1, 1));
  QImage image = Rasterise(key, pixels);
  if (image.isNull()) return image;
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (const QString tint = query.queryItemValue("tint");
      !tint.isEmpty() && tint.compare("ffffff", Qt::CaseInsensitive)) {
    Tint(image, QColor("#" + tint));
  }
  if (query.queryItemValue("grey") == "1") Grey(image);
  if (const QString radial = query.queryItemValue("radial"); !radial.isEmpty()) Sweep(image, radial.toDouble());
  *size = image.size();
  return image;
}

}  // namespace engine
