#include "engine/art/picture.h"

#include <fmt/core.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImageReader>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/art/effects.h"
#include "engine/art/raster.h"
#include "engine/art/renderer.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// Downloaded pictures come from outside: their size is bounded before they are decoded.
constexpr size_t kMaxDownloadBytes = 8 << 20;
constexpr int kMaxDownloadSide = 2048;
constexpr int kMaxSide = 4096;
/// Drawn images that nothing shows any more are kept up to this, for the next that asks for them, the least recently
/// asked for going first. An image that is shown costs the cache nothing, since the picture shares its pixels.
constexpr qsizetype kMaxIdleBytes = 12 << 20;
/// What stays idle once windows have been unloaded: the pictures asked for last, which the next window to open is
/// the likeliest to share (its frame, its buttons), and not the closed windows' own.
constexpr qsizetype kIdleBytesAfterUnload = 1 << 20;

using ImageKey = std::tuple<std::string, int, int, QRgb, bool>;

/// Drawn images by key, with the order in which they were last asked for.
class ImageCache {
 public:
  bool Has(const ImageKey& key) const { return images.contains(key); }

  const QImage* Find(const ImageKey& key) {
    const auto found = images.find(key);
    if (found == images.end()) return nullptr;
    order.splice(order.begin(), order, found->second.used);
    return &found->second.image;
  }

  void Put(const ImageKey& key, const QImage& image) {
    if (images.contains(key)) return;
    order.push_front(key);
    images.emplace(key, Entry{image, order.begin()});
    bytes += image.sizeInBytes();
    if (bytes > kMaxIdleBytes) Trim(kMaxIdleBytes);
  }

  void Drop(const ImageKey& key) {
    const auto found = images.find(key);
    if (found == images.end()) return;
    bytes -= found->second.image.sizeInBytes();
    order.erase(found->second.used);
    images.erase(found);
  }

  void TrimTo(qsizetype allowance) { Trim(allowance); }

  /// Bytes of the images that only the cache holds, and of those that something shows too.
  std::pair<qsizetype, qsizetype> Bytes() const {
    qsizetype idle = 0;
    qsizetype shown = 0;
    for (const auto& [key, entry] : images) (entry.image.isDetached() ? idle : shown) += entry.image.sizeInBytes();
    return {idle, shown};
  }

  void Clear() {
    images.clear();
    order.clear();
    bytes = 0;
  }

 private:
  struct Entry {
    QImage image;
    std::list<ImageKey>::iterator used;
  };

  /// Drops the least recently asked for of the images that only the cache holds, until those fit in `allowance`.
  void Trim(qsizetype allowance) {
    qsizetype idle = 0;
    for (const auto& [key, entry] : images) {
      if (entry.image.isDetached()) idle += entry.image.sizeInBytes();
    }
    for (auto at = order.end(); idle > allowance && at != order.begin();) {
      --at;
      const auto found = images.find(*at);
      if (!found->second.image.isDetached()) continue;
      const qsizetype size = found->second.image.sizeInBytes();
      idle -= size;
      bytes -= size;
      images.erase(found);
      at = order.erase(at);
    }
  }

  std::map<ImageKey, Entry> images;
  std::list<ImageKey> order;
  qsizetype bytes = 0;
};

/// The pictures' whole state. The image provider may draw from its own thread, so one lock guards it all. It is never
/// destroyed, so that no image outlives the application object by being freed after it.
struct Pictures {
  std::mutex mutex;
  bool loaded = false;
  art::Catalogue catalogue;
  art::DrawCaches caches;
  std::map<std::string, QImage, std::less<>> downloads;
  ImageCache images;
  /// Counts the reloads of the recipes, so that a picture drawn ahead from older ones is thrown away.
  int generation = 0;

  void EnsureLoaded() {
    if (loaded) return;
    catalogue.Load();
    loaded = true;
  }

  bool Has(std::string_view key) {
    EnsureLoaded();
    return catalogue.Has(key);
  }
};

Pictures& State() {
  static auto* pictures = new Pictures();
  return *pictures;
}

std::string Where(Pictures& pictures, std::string_view key) {
  const std::string file = pictures.Has(key) ? pictures.catalogue.FileOf(key) : std::string();
  return file.empty() ? std::string(key) : fmt::format("{} ({})", key, file);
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

/// Threads that draw pictures ahead of their showing. Each keeps drawing caches of its own, and the recipes it draws
/// as values of its own, so that the game's thread never waits on the pictures' lock for a drawing that nothing shows
/// yet; a thread that has found nothing to draw for a while ends, and what it kept goes with it.
constexpr int kPreparingThreads = 3;
constexpr auto kPreparerIdleEnd = std::chrono::seconds(4);

/// Pictures waiting to be drawn ahead, those being drawn, and the threads that draw them. Never destroyed: the threads
/// are stopped and joined when the program ends, before the libraries' own state goes.
struct Preparer {
  std::mutex mutex;
  std::condition_variable wake;
  /// Told whenever a drawing ahead ends, for a showing that waits on it.
  std::condition_variable drawn;
  std::deque<ImageKey> waiting;
  std::set<ImageKey> queued;
  std::set<ImageKey> drawing;
  bool stopping = false;
  bool exitHooked = false;
  int running = 0;
  std::vector<std::thread> threads;
  /// Threads that have ended by themselves, to be joined by the next that starts one.
  std::vector<std::thread::id> ended;
};

Preparer& ThePreparer() {
  static auto* preparer = new Preparer();
  return *preparer;
}

/// Stops the drawing threads and waits for them. For good at the program's end; otherwise a later call for pictures
/// starts new ones, and what was waiting is drawn when it shows.
void StopPreparing(bool forGood) {
  Preparer& preparer = ThePreparer();
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(preparer.mutex);
    preparer.stopping = true;
    threads.swap(preparer.threads);
  }
  preparer.wake.notify_all();
  preparer.drawn.notify_all();
  for (std::thread& thread : threads) {
    if (thread.joinable()) thread.join();
  }
  std::lock_guard lock(preparer.mutex);
  preparer.waiting.clear();
  preparer.queued.clear();
  preparer.ended.clear();
  preparer.running = 0;
  preparer.stopping = forGood;
}

/// Draws one picture ahead and keeps it where `Rasterise` finds it.
void PrepareOne(const ImageKey& key, art::Catalogue& catalogue, art::DrawCaches& caches, int& generation) {
  Pictures& pictures = State();
  int current = 0;
  {
    std::lock_guard lock(pictures.mutex);
    if (pictures.images.Has(key)) return;
    current = pictures.generation;
    if (generation != current) {
      generation = current;
      caches.Clear();
      pictures.EnsureLoaded();
      catalogue.ShareFiles(pictures.catalogue);
    }
  }
  QImage image;
  try {
    image = art::Renderer(catalogue, caches).Draw(std::get<0>(key), QSize(std::get<1>(key), std::get<2>(key)));
  } catch (const std::exception&) {
    return;  // The same fault is logged when the picture is shown.
  }
  if (image.isNull()) return;
  art::Multiply(image, QColor::fromRgba(std::get<3>(key)));
  std::lock_guard lock(pictures.mutex);
  if (generation != pictures.generation) return;
  pictures.images.Put(key, image);
  // The size that the drawing found is handed over too, so that the layout that shows the picture does not read its
  // recipe again on the game's thread to size it.
  if (const auto size = caches.sizes.find(std::get<0>(key)); size != caches.sizes.end()) {
    pictures.caches.sizes.try_emplace(size->first, size->second);
  }
}

/// One drawing thread. It reads the recipes it draws from the same files' text as the game's thread, into values of
/// its own.
void PrepareWaiting() {
  Preparer& preparer = ThePreparer();
  art::Catalogue catalogue;
  art::DrawCaches caches;
  int generation = -1;
  for (;;) {
    ImageKey next;
    {
      std::unique_lock lock(preparer.mutex);
      const bool woken = preparer.wake.wait_for(lock, kPreparerIdleEnd,
                                                [&] { return preparer.stopping || !preparer.waiting.empty(); });
      if (preparer.stopping) return;
      if (!woken) {
        --preparer.running;
        preparer.ended.push_back(std::this_thread::get_id());
        return;
      }
      next = preparer.waiting.front();
      preparer.waiting.pop_front();
      preparer.drawing.insert(next);
    }
    PrepareOne(next, catalogue, caches, generation);
    {
      std::lock_guard lock(preparer.mutex);
      preparer.drawing.erase(next);
      preparer.queued.erase(next);
    }
    preparer.drawn.notify_all();
  }
}

/// Starts drawing threads up to `wanted` in all. Called holding the preparer's lock.
void StartPreparingThreads(Preparer& preparer, int wanted) {
  if (preparer.stopping) return;
  for (const std::thread::id id : preparer.ended) {
    const auto thread = std::find_if(preparer.threads.begin(), preparer.threads.end(),
                                     [&](const std::thread& t) { return t.get_id() == id; });
    if (thread == preparer.threads.end()) continue;
    thread->join();
    preparer.threads.erase(thread);
  }
  preparer.ended.clear();
  if (!preparer.exitHooked) {
    preparer.exitHooked = true;
    std::atexit([] { StopPreparing(true); });
  }
  for (; preparer.running < std::min(wanted, kPreparingThreads); ++preparer.running) {
    preparer.threads.emplace_back(PrepareWaiting);
  }
}

/// A picture about to be drawn for its showing: when a thread draws it ahead already, waits for that drawing; when it
/// still waits for one, it leaves the queue, since the caller draws it now.
void AwaitPrepared(const ImageKey& key) {
  Preparer& preparer = ThePreparer();
  std::unique_lock lock(preparer.mutex);
  if (!preparer.queued.contains(key)) return;
  if (const auto waiting = std::find(preparer.waiting.begin(), preparer.waiting.end(), key);
      waiting != preparer.waiting.end()) {
    preparer.waiting.erase(waiting);
    preparer.queued.erase(key);
    return;
  }
  preparer.drawn.wait(lock, [&] { return preparer.stopping || !preparer.drawing.contains(key); });
}

/// The pixels that a picture of this layout size asks for when it shows.
QSize PixelsFor(Vec2 designSize) {
  return QSize(static_cast<int>(std::ceil(designSize.x * DevicePixelsPerUnit())),
               static_cast<int>(std::ceil(designSize.y * DevicePixelsPerUnit())))
      .boundedTo(QSize(kMaxSide, kMaxSide))
      .expandedTo(QSize(1, 1));
}

}  // namespace

void PreparePictures(const std::vector<Sprite>& keys, Vec2 designSize) {
  if (keys.empty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  const QSize size = PixelsFor(designSize);
  const QRgb plain = ToQColor(Color{}).rgba();
  std::vector<ImageKey> wanted;
  {
    Pictures& pictures = State();
    std::lock_guard lock(pictures.mutex);
    for (const Sprite& key : keys) {
      if (key.empty() || pictures.downloads.contains(key) || !pictures.Has(key)) continue;
      ImageKey cacheKey{key, size.width(), size.height(), plain, false};
      if (!pictures.images.Has(cacheKey)) wanted.push_back(std::move(cacheKey));
    }
  }
  if (wanted.empty()) return;
  Preparer& preparer = ThePreparer();
  {
    std::lock_guard lock(preparer.mutex);
    if (preparer.stopping) return;
    for (ImageKey& key : wanted) {
      if (preparer.queued.insert(key).second) preparer.waiting.push_back(std::move(key));
    }
    StartPreparingThreads(preparer, static_cast<int>(preparer.waiting.size()));
  }
  preparer.wake.notify_all();
}

void EndPictureThreads() { StopPreparing(false); }

void BeginLoadingPictures() {
  static std::thread* reader = nullptr;
  if (reader) return;
  // Holding the lock, the reading makes every other use of the pictures wait for it.
  reader = new std::thread([] {
    Pictures& pictures = State();
    std::lock_guard lock(pictures.mutex);
    pictures.EnsureLoaded();
  });
  std::atexit([] {
    if (reader->joinable()) reader->join();
  });
}

void ForgetPictureAt(std::string_view key, Vec2 designSize) {
  const QSize size = PixelsFor(designSize);
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  pictures.images.Drop({std::string(key), size.width(), size.height(), ToQColor(Color{}).rgba(), false});
}

bool HasPicture(std::string_view key) {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  return pictures.downloads.contains(key) || pictures.Has(key);
}

Vec2 PictureSize(std::string_view key) {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  if (auto download = pictures.downloads.find(key); download != pictures.downloads.end()) {
    return {static_cast<float>(download->second.width()), static_cast<float>(download->second.height())};
  }
  if (!pictures.Has(key)) {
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
  std::unique_lock lock(pictures.mutex);
  if (!pictures.downloads.contains(key) && !pictures.Has(key)) {
    LogError("no picture \"{}\"", key);
    return {};
  }
  if (size.width() <= 0 || size.height() <= 0) {
    const Vec2 design = art::Renderer(pictures.catalogue, pictures.caches).SizeOf(key);
    size = QSize(static_cast<int>(design.x), static_cast<int>(design.y));
  }
  size = size.boundedTo(QSize(kMaxSide, kMaxSide)).expandedTo(QSize(1, 1));
  const QColor colour = ToQColor(tint);
  if (!pictures.images.Has({std::string(key), size.width(), size.height(), colour.rgba(), grey})) {
    // A drawing ahead of the same picture is waited for, outside the lock that it needs to keep its picture.
    lock.unlock();
    AwaitPrepared({std::string(key), size.width(), size.height(), QColor(Qt::white).rgba(), false});
    lock.lock();
  }
  const ImageKey cacheKey{std::string(key), size.width(), size.height(), colour.rgba(), grey};
  if (const QImage* cached = pictures.images.Find(cacheKey)) return *cached;

  QImage image;
  const ImageKey plainKey{std::string(key), size.width(), size.height(), QColor(Qt::white).rgba(), false};
  if (const QImage* plain = pictures.images.Find(plainKey)) {
    image = plain->copy();
  } else {
    image = Draw(pictures, key, size);
    if (image.isNull()) return image;
  }
  if (grey) art::Grey(image, 1);
  art::Multiply(image, colour);
  pictures.images.Put(cacheKey, image);
  return image;
}

void TrimIdlePictures() {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  pictures.images.TrimTo(kIdleBytesAfterUnload);
  // The shapes read for the closed windows' pictures go too: they are only a shortcut. The emoji stay within their
  // caps, since the next window to open mostly shows the same ones.
  pictures.caches.ClearShapes();
}

PictureCacheBytes MeasurePictureCaches() {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  PictureCacheBytes bytes;
  std::tie(bytes.idle, bytes.shown) = pictures.images.Bytes();
  bytes.glyphs = pictures.caches.glyphs.bytes;
  bytes.scaledGlyphs = pictures.caches.scaledGlyphs.bytes;
  return bytes;
}

void ReloadPictures() {
  Pictures& pictures = State();
  std::lock_guard lock(pictures.mutex);
  pictures.loaded = false;
  pictures.caches.Clear();
  pictures.images.Clear();
  ++pictures.generation;
}

}  // namespace engine
