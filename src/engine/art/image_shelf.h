// A shelf of images kept for drawing, bounded by their bytes. Internal to the engine.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine::art {

/// Images kept up to a number of bytes: past it, those used longest ago go until half of it is left.
template <typename Key>
struct ImageShelf {
  /// Each image with the moment it was last used.
  std::map<Key, std::pair<QImage, uint64_t>, std::less<>> images;
  qsizetype bytes = 0;
  uint64_t clock = 0;

  template <typename Look>
  const QImage* Find(const Look& key) {
    const auto found = images.find(key);
    if (found == images.end()) return nullptr;
    found->second.second = ++clock;
    return &found->second.first;
  }
  /// Keeps `image` under `key`, making room within `most` bytes first.
  const QImage& Put(Key key, QImage image, qsizetype most) {
    if (bytes + image.sizeInBytes() > most) Shrink(most / 2);
    bytes += image.sizeInBytes();
    return images.insert_or_assign(std::move(key), std::pair{std::move(image), ++clock}).first->second.first;
  }
  void Shrink(qsizetype to) {
    std::vector<std::pair<uint64_t, Key>> byUse;
    byUse.reserve(images.size());
    for (const auto& [key, kept] : images) byUse.emplace_back(kept.second, key);
    std::sort(byUse.begin(), byUse.end());
    for (const auto& [used, key] : byUse) {
      if (bytes <= to) break;
      const auto found = images.find(key);
      bytes -= found->second.first.sizeInBytes();
      images.erase(found);
    }
  }
  void Clear() {
    images.clear();
    bytes = 0;
  }
};

}  // namespace engine::art
