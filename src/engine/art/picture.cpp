#include "engine/art/picture.h"

#include <fmt/core.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImageReader>
#include <mutex>
#include <tuple>

#include "engine/art/effects.h"
#include "engine/art/raster.h"
#include "engine/art/renderer.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// Downloaded pictures come from outside: their size is bounded before they are decoded.
constexpr size_t kMaxDownloadBytes = 8 << 20;
constexpr int kMaxDownloadSide = 2048;
constexpr int kMaxSide = 4096;
/// Past this, the cache of drawn images starts again from empty.
constexpr qsizetype kMaxCachedBytes = 192 << 20;

using ImageKey = std::tuple<std::string, int, int, QRgb, bool>;

/// The pictures' whole state. The image provider may draw from its own thread, so one lock guards it all. It is never
/// destroyed, so that no image outlives the application object by being freed after it.
struct Pictures {
  std::mutex mutex;
  bool loaded = false;
  art::Catalogue catalogue;
  art::DrawCaches caches;
  std::map<std::string, QImage, std::less<>> downloads;
  std::map<ImageKey, QImage> images;
  qsizetype cachedBytes = 0;

  void EnsureLoaded() {
    if (loaded) return;
    catalogue.Load();
    loaded = true;
  }

  const art::Recipe* Find(std::string_view key) {
    EnsureLoaded();
    return catalogue.Find(key);
  }
};

Pictures& State() {
  static auto* pictures = new Pictures();
  return *pictures;
}

std::string Where(Pictures& pictures, std::string_view key) {
  const art::Recipe* recipe = pictures.Find(key);
  return recipe ? fmt::format("{} ({})", key, recipe->file) : std::string(key);
}

QColor ToQColor(Color color) { return QColor::fromRgbF(color.r, color.g, color.b, color.a); }

QImage Draw(Pictures& pictures, std::string_view key, QSize size) {
  if (auto download = pictures.downloads.find(key); download != pictures.downloads.end()) {
    return download->second.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  art::Renderer renderer(pictures.catalogue, pictures.caches);
  try {
    return renderer.Draw(key, size);
  } catch (const std::exception& error) {
    LogError("picture {}: {}", Where(pictures, key), error.what());
    return {};
  }
}

}  // namespace

bool HasPicture(std::string_view key) {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  return pictures.downloads.contains(key) || pictures.Find(key);
}

Vec2 PictureSize(std::string_view key) {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  if (auto download = pictures.downloads.find(key); download != pictures.downloads.end()) {
    return {static_cast<float>(download->second.width()), static_cast<float>(download->second.height())};
  }
  if (!pictures.Find(key)) {
    if (!key.empty()) LogError("no picture \"{}\"", key);
    return {};
  }
  try {
    return art::Renderer(pictures.catalogue, pictures.caches).SizeOf(key);
  } catch (const std::exception& error) {
    LogError("picture {}: {}", Where(pictures, key), error.what());
    return {};
  }
}

std::vector<Sprite> PictureKeys(std::string_view prefix) {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  pictures.EnsureLoaded();
  return pictures.catalogue.Keys(prefix);
}

Sprite PictureFromBytes(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxDownloadBytes) {
    LogWarning("a downloaded picture of {} bytes is refused", bytes.size());
    return {};
  }
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(64);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxDownloadSide || size.height() > kMaxDownloadSide) {
    LogWarning("a downloaded picture is no image or too large ({} x {})", size.width(), size.height());
    return {};
  }
  QImage image = reader.read();
  if (image.isNull()) {
    LogWarning("a downloaded picture does not decode: {}", reader.errorString().toStdString());
    return {};
  }
  // Named by its content, so that the same picture downloaded twice is the same sprite.
  const Sprite key =
      "Download/" + QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex().left(24).toStdString();
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  pictures.downloads.emplace(key, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  return key;
}

QImage Rasterise(std::string_view key, QSize size) { return Rasterise(key, size, Color{}, false); }

QImage Rasterise(std::string_view key, QSize size, Color tint, bool grey) {
  if (key.empty()) return {};
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    LogError("picture {}: drawing needs the application object", key);
    return {};
  }
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  if (!pictures.downloads.contains(key) && !pictures.Find(key)) {
    LogError("no picture \"{}\"", key);
    return {};
  }
  if (size.width() <= 0 || size.height() <= 0) {
    const Vec2 design = art::Renderer(pictures.catalogue, pictures.caches).SizeOf(key);
    size = QSize(static_cast<int>(design.x), static_cast<int>(design.y));
  }
  size = size.boundedTo(QSize(kMaxSide, kMaxSide)).expandedTo(QSize(1, 1));
  const QColor colour = ToQColor(tint);
  const ImageKey cacheKey{std::string(key), size.width(), size.height(), colour.rgba(), grey};
  if (auto cached = pictures.images.find(cacheKey); cached != pictures.images.end()) return cached->second;

  QImage image;
  const ImageKey plainKey{std::string(key), size.width(), size.height(), QColor(Qt::white).rgba(), false};
  if (auto plain = pictures.images.find(plainKey); plain != pictures.images.end()) {
    image = plain->second.copy();
  } else {
    image = Draw(pictures, key, size);
    if (image.isNull()) return image;
  }
  if (grey) art::Grey(image, 1);
  art::Multiply(image, colour);
  if (pictures.cachedBytes > kMaxCachedBytes) {
    pictures.images.clear();
    pictures.cachedBytes = 0;
  }
  pictures.cachedBytes += image.sizeInBytes();
  pictures.images.emplace(cacheKey, image);
  return image;
}

void ReloadPictures() {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  pictures.loaded = false;
  pictures.caches.Clear();
  pictures.images.clear();
  pictures.cachedBytes = 0;
}

}  // namespace engine
