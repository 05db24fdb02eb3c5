/*
 * Collects the keys, pixel sizes and outline descriptions that the image providers report between
 * a begin and an end, and writes them out as JSON. Given such text later, it asks for the same
 * images ahead of need. One mutex guards the record, because providers may report from several
 * threads.
 */
#include "engine/platform/noted_pictures.h"

#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/art/picture.h"
#include "engine/json/json.h"
#include "engine/platform/outline_pictures.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// A list long enough for every picture of the main screen and the town's first view, and no longer.
constexpr size_t kMostNoted = 600;

struct Noting {
  std::mutex mutex;
  bool on = false;
  // The lists keep the order of first use; the sets beside them only keep out repeats, so each
  // pair must be filled and cleared together.
  std::vector<std::tuple<std::string, int, int>> pictures;
  std::set<std::tuple<std::string, int, int>> seen;
  std::vector<std::string> outlines;
  std::set<std::string, std::less<>> outlinesSeen;
};

Noting& TheNoting() {
  // Never freed, so a thread still drawing while the process exits can use it.
  static auto* noting = new Noting();
  return *noting;
}

}  // namespace

void BeginNotingPictures() {
  Noting& noting = TheNoting();
  const std::lock_guard lock(noting.mutex);
  noting.on = true;
  noting.pictures.clear();
  noting.seen.clear();
  noting.outlines.clear();
  noting.outlinesSeen.clear();
}

std::string EndNotingPictures() {
  Noting& noting = TheNoting();
  const std::lock_guard lock(noting.mutex);
  // Switches the noting off and tells whether it was on, so a second end in a row returns empty
  // text.
  if (!std::exchange(noting.on, false)) return "";
  Json list = Json::Array();
  for (const auto& [key, width, height] : noting.pictures) {
    list.Push(Json::Array({Json(key), Json(width), Json(height)}));
  }
  Json outlines = Json::Array();
  for (const std::string& spec : noting.outlines) outlines.Push(Json(spec));
  noting.pictures.clear();
  noting.seen.clear();
  noting.outlines.clear();
  noting.outlinesSeen.clear();
  return Json::Object({{"scale", Json(DevicePixelsPerUnit())}, {"pictures", list}, {"outlines", outlines}}).Dump();
}

void PrepareNotedPictures(std::string_view noted) {
  const Json read = Json::TryParse(noted);
  // The noted sizes are in device pixels, so at another scale they would prepare images that no
  // layout asks for.
  if (!read.IsObject() || read["scale"].Double() != DevicePixelsPerUnit() || DevicePixelsPerUnit() <= 0) return;
  // Half a pixel is taken off below so that a rounding error can't push the size up by one: 75
  // pixels at scale 1.5 become 74.5 / 1.5 = 49.67 units, which round up to 75 again.
  const double scale = DevicePixelsPerUnit();
  for (const Json& picture : read["pictures"].Items()) {
    const std::string key = picture[0].String();
    const int width = picture[1].Int(), height = picture[2].Int();
    if (key.empty() || width <= 0 || height <= 0 || !HasPicture(key)) continue;
    // The layout size whose pixels, rounded up, are these.
    PreparePictures({key}, {static_cast<float>((width - 0.5) / scale), static_cast<float>((height - 0.5) / scale)});
  }
}

void PrepareNotedOutlines(std::string_view noted) {
  const Json read = Json::TryParse(noted);
  if (!read.IsObject() || read["scale"].Double() != DevicePixelsPerUnit() || DevicePixelsPerUnit() <= 0) return;
  // Gathered first, because each call of `DrawOutlinesAhead` may start a thread.
  std::vector<QString> outlines;
  for (const Json& spec : read["outlines"].Items()) {
    if (spec.IsString() && !spec.String().empty()) outlines.push_back(QString::fromStdString(spec.String()));
  }
  DrawOutlinesAhead(outlines);
}

namespace detail {

void NotePicture(const std::string& key, int width, int height) {
  Noting& noting = TheNoting();
  const std::lock_guard lock(noting.mutex);
  if (!noting.on || noting.pictures.size() >= kMostNoted) return;
  // The same key at another size counts as another picture. Once the list is full, later ones are
  // dropped and the earliest stay.
  if (noting.seen.emplace(key, width, height).second) noting.pictures.emplace_back(key, width, height);
}

void NoteOutline(const std::string& spec) {
  Noting& noting = TheNoting();
  const std::lock_guard lock(noting.mutex);
  if (!noting.on || noting.outlines.size() >= kMostNoted) return;
  if (noting.outlinesSeen.emplace(spec).second) noting.outlines.push_back(spec);
}

}  // namespace detail
}  // namespace engine
