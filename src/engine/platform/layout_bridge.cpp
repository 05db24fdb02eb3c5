/*
 * Turns the picture and outline addresses that layouts ask for into pixels, and answers the
 * layouts' questions about text and pictures. A picture request settles its size, is noted,
 * rasterised, tinted and greyed, and then is either cut to a radial fill or measured for its
 * visible part. The measurement goes into a table behind a mutex, which `pictureContent` reads
 * back. An outline address carries its whole description, so its provider needs no other state to
 * draw it.
 */
#include "engine/platform/layout_bridge.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/art/picture.h"
#include "engine/art/raster.h"
#include "engine/platform/noted_pictures.h"
#include "engine/platform/outline_pictures.h"
#include "engine/scene/rich_text.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// No picture is rasterised larger than this on a side, whatever a layout asks.
constexpr int kLargestSide = 4096;

// Works on premultiplied 32-bit pixels: factors of at most 1 keep each colour within its alpha.
// Results are cut down to whole numbers, so red 200 under tint 808080 gives 200 * 128 / 255 = 100.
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
      // The weights add up to 100, so the level never passes the largest channel and stays within
      // the alpha. Pure red 255 becomes 76.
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
      // With x as the first argument and y turned upwards, the angle is 0 at the top and grows
      // clockwise, measured at the pixel's centre. In a 4 x 4 image, pixel (3, 1) is at about 72
      // degrees, and (0, 0) comes out as -45, so 315; a sweep of 90 keeps the first and clears the
      // second.
      double angle = std::atan2(x + 0.5 - cx, cy - (y + 0.5)) * 180 / M_PI;
      if (angle < 0) angle += 360;
      if (angle > degrees) line[x] = 0;
    }
  }
}

/// What each picture holds, by key and the size it was asked at, once drawn; the provider may draw off the main thread.
struct Contents {
  QMutex mutex;
  // Keyed by the size as requested, not the size finally drawn. Tint and grey are left out of the
  // key because they don't move the visible part.
  std::map<std::pair<QString, std::pair<int, int>>, QRectF> shares;
};

Contents& PictureContents() {
  static Contents contents;
  return contents;
}

/// The rectangle of `image` that is not transparent, grown by a few pixels, as shares of its size. The margin keeps
/// the smoothed edge whole when the screen rounds a clip to its pixels, and the picture is drawn smaller.
QRectF ContentShares(const QImage& image) {
  const int w = image.width(), h = image.height();
  // For 200 x 100 pixels the margin is 3 + 200 / 50 = 7. Content in columns 50 to 149 and rows 20
  // to 79 then gives the shares 0.215, 0.13, 0.57 and 0.74.
  const int spare = 3 + std::max(w, h) / 50;
  const auto clear = [&](int y, int x0, int x1) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = x0; x < x1; ++x) {
      if (qAlpha(line[x]) != 0) return false;
    }
    return true;
  };
  int top = 0, bottom = h;
  while (top < bottom && clear(top, 0, w)) ++top;
  while (bottom > top && clear(bottom - 1, 0, w)) --bottom;
  // A wholly transparent image ends here, and so does one without pixels, before the divisions by
  // its size.
  if (top == bottom) return {0, 0, 0, 0};
  // Each row is searched only outside the edges found so far, so one wide row makes the rows after
  // it quick.
  int left = w, right = 0;
  for (int y = top; y < bottom; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int x = 0;
    while (x < left && qAlpha(line[x]) == 0) ++x;
    left = std::min(left, x);
    x = w;
    while (x > right && qAlpha(line[x - 1]) == 0) --x;
    right = std::max(right, x);
  }
  left = std::max(0, left - spare);
  top = std::max(0, top - spare);
  right = std::min(w, right + spare);
  bottom = std::min(h, bottom + spare);
  return {static_cast<qreal>(left) / w, static_cast<qreal>(top) / h, static_cast<qreal>(right - left) / w,
          static_cast<qreal>(bottom - top) / h};
}

}  // namespace

QString LayoutBridge::format(const QString& text, qreal fontSize, const QString& outline) const {
  return QString::fromStdString(
      TagsToRichText(text.toStdString(), static_cast<float>(fontSize), outline.toStdString()));
}

bool LayoutBridge::isPlain(const QString& text) const {
  // The last test finds a line break spelled as a backslash and the letter n, which a real newline
  // would not match.
  return !text.contains('<') && !text.contains('\n') && !text.contains('\t') && !text.contains(QLatin1String("\\n"));
}

QSizeF LayoutBridge::pictureSize(const QString& key) const {
  const Vec2 size = PictureSize(key.toStdString());
  return {size.x, size.y};
}

void LayoutBridge::preparePicture(const QString& key, const QSizeF& size) const {
  PreparePictures({key.toStdString()}, {static_cast<float>(size.width()), static_cast<float>(size.height())});
}

QRectF LayoutBridge::pictureContent(const QString& key, const QSize& pixels) const {
  Contents& contents = PictureContents();
  const QMutexLocker lock(&contents.mutex);
  // `pixels` must equal the size that the picture was requested at, or the entry is not found and
  // the whole picture is returned.
  const auto found = contents.shares.find({key, {pixels.width(), pixels.height()}});
  return found == contents.shares.end() ? QRectF(0, 0, 1, 1) : found->second;
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  // Split before decoding, so that an encoded question mark in a key stays part of the key.
  // Without a question mark, `left(-1)` gives the whole id.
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
  // Rich text asks for its inline pictures without a size: they say in their address the size that they show at.
  if (pixels.width() <= 0 && pixels.height() <= 0 && query.hasQueryItem("w") && query.hasQueryItem("h")) {
    pixels = QSize(static_cast<int>(std::ceil(query.queryItemValue("w").toDouble() * DevicePixelsPerUnit())),
                   static_cast<int>(std::ceil(query.queryItemValue("h").toDouble() * DevicePixelsPerUnit())));
  }
  // With no size at all the design size is used; with one side, the other follows the design's
  // shape. A 200 x 100 design asked for at width 50 gets height 25.
  if (pixels.width() <= 0 && pixels.height() <= 0) {
    pixels = QSize(static_cast<int>(std::ceil(design.x * DevicePixelsPerUnit())),
                   static_cast<int>(std::ceil(design.y * DevicePixelsPerUnit())));
  } else if (pixels.width() <= 0) {
    pixels.setWidth(design.y > 0 ? static_cast<int>(std::ceil(pixels.height() * design.x / design.y))
                                 : pixels.height());
  } else if (pixels.height() <= 0) {
    pixels.setHeight(design.x > 0 ? static_cast<int>(std::ceil(pixels.width() * design.y / design.x)) : pixels.width());
  }
  // The lower bound gives even a picture with no design size one pixel to draw into.
  pixels = pixels.boundedTo(QSize(kLargestSide, kLargestSide)).expandedTo(QSize(1, 1));
  detail::NotePicture(key, pixels.width(), pixels.height());
  QImage image = Rasterise(key, pixels);
  // A failed picture has already been noted, but leaves `size` and the table untouched.
  if (image.isNull()) return image;
  // The loops below read each pixel as 32 bits with premultiplied colour, so this must come first.
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (const QString tint = query.queryItemValue("tint");
      !tint.isEmpty() && tint.compare("ffffff", Qt::CaseInsensitive)) {
    Tint(image, QColor("#" + tint));
  }
  if (query.queryItemValue("grey") == "1") Grey(image);
  if (const QString radial = query.queryItemValue("radial"); !radial.isEmpty()) {
    Sweep(image, radial.toDouble());
  } else {
    // Neither the tint nor the grey changes what is transparent.
    const QRectF shares = ContentShares(image);
    Contents& contents = PictureContents();
    const QMutexLocker lock(&contents.mutex);
    // Must use the requested size, since `pictureContent` looks it up by that. A radial fill is
    // not stored, as its cut shape would replace the full picture's share.
    contents.shares[{QString::fromStdString(key), {requestedSize.width(), requestedSize.height()}}] = shares;
  }
  *size = image.size();
  return image;
}

}  // namespace engine

namespace engine {

QString LayoutBridge::outlineSource(const QString& text, const QFont& font, const QColor& colour, qreal shift,
                                    const QSizeF& size, const QPointF& pad, int horizontal, int vertical,
                                    qreal pixelScale) const {
  QUrlQuery query;
  const auto put = [&](const char* name, const QString& value) {
    // Encoded before joining the query, so that a label such as A&B can't end its own value early;
    // `DrawOutline` decodes it again.
    query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
  };
  put("t", text);
  put("family", font.family());
  put("px", QString::number(font.pixelSize()));
  put("bold", font.bold() ? "1" : "0");
  // Written in hexadecimal with its alpha, and `DrawOutline` reads it in the same base.
  put("c", QString::number(colour.rgba(), 16));
  put("s", QString::number(shift));
  put("w", QString::number(size.width()));
  put("h", QString::number(size.height()));
  put("padx", QString::number(pad.x()));
  put("pady", QString::number(pad.y()));
  put("ha", QString::number(horizontal));
  put("va", QString::number(vertical));
  put("k", QString::number(pixelScale));
  return "image://outline/" + query.toString(QUrl::FullyEncoded);
}

QImage OutlineProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  // Waits if this very outline is being drawn now, and otherwise withdraws it from the queue so
  // that it isn't drawn twice. The image is handed over, so a second request for the same id draws
  // it anew.
  std::optional<QImage> ahead = TakeOutlineAhead(id);
  QImage image = ahead ? std::move(*ahead) : DrawOutline(id);
  // Noted even when it was drawn ahead, or the list made for the next start would lose it.
  detail::NoteOutline(id.toStdString());
  *size = image.size();
  return image;
}

}  // namespace engine
