/*
 * Turns asset keys into text or parsed JSON, taking an override from memory before the file below
 * the data folder. Keys are checked before they reach the override map or a path on disk. The map
 * is shared between threads and locked for each access, while the data folder is found once and
 * then stays fixed.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/assets/json_ahead.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Pictures and sounds are loaded off the main thread, so the overrides are guarded.
struct Overrides {
  std::mutex mutex;
  // An entry without a text marks the asset as missing, even when its file exists.
  std::map<std::string, std::optional<std::string>, std::less<>> texts;
};

Overrides& TheOverrides() {
  // Never deleted, so a thread still loading at exit finds the mutex and the map whole.
  static Overrides* overrides = new Overrides();
  return *overrides;
}

// A key names a file below assets/ and nothing else: no way up, no way to the root, no second separator.
void CheckKey(std::string_view path) {
  const auto refuse = [&](std::string_view why) {
    throw AssetError(fmt::format("the asset path \"{}\" {}", path, why));
  };
  if (path.find('\\') != std::string_view::npos) refuse("holds a backslash");
  if (path.find('\0') != std::string_view::npos) refuse("holds a zero byte");
  if (path.starts_with('/')) refuse("is absolute");
  // Compares whole segments: "a/../b" gives "a", then ".." and is refused, while "a..b" is one
  // segment and passes.
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") refuse("leads out of the assets");
    start = end + 1;
  }
}

std::string Locate() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) throw AssetError(fmt::format("cannot find the program's own place: {}", error.message()));
  // Built from the executable's folder, so the working directory plays no part.
  const fs::path folder = (program.parent_path() / SHELLBAY_DATA_FROM_BIN).lexically_normal();
  const fs::path canonical = fs::weakly_canonical(folder, error);
  return (error ? folder : canonical).string();
}

// The outer optional is empty when the key has no override, the inner one when the override hides
// the asset. The text is copied out because the map may change once the lock is released.
std::optional<std::optional<std::string>> FindOverride(std::string_view path) {
  Overrides& overrides = TheOverrides();
  const std::lock_guard lock(overrides.mutex);
  const auto found = overrides.texts.find(path);
  if (found == overrides.texts.end()) return std::nullopt;
  return found->second;
}

}  // namespace

const std::string& DataFolder() {
  // If `Locate` throws, the static stays unset and the next call tries again.
  static const std::string folder = Locate();
  return folder;
}

std::string AssetPath(std::string_view path) {
  CheckKey(path);
  // Joining an absolute path would discard the data folder, hence the check first.
  return (fs::path(DataFolder()) / "assets" / path).string();
}

bool HasAsset(std::string_view path) {
  CheckKey(path);
  if (const auto text = FindOverride(path)) return text->has_value();
  std::error_code error;
  return fs::exists(AssetPath(path), error);
}

bool AssetOverridden(std::string_view path) {
  CheckKey(path);
  return FindOverride(path).has_value();
}

std::string ReadAsset(std::string_view path) {
  CheckKey(path);
  if (const auto text = FindOverride(path)) {
    if (!*text) throw AssetError(fmt::format("missing asset \"{}\"", path));
    return **text;
  }
  const std::string file = AssetPath(path);
  std::error_code error;
  if (!fs::is_regular_file(file, error)) throw AssetError(fmt::format("missing asset \"{}\" ({})", path, file));
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Copying through the buffer leaves the flags of `in` alone, so a file that did not open is
  // caught here, while an empty one is returned as an empty text.
  if (!in.good() && !in.eof()) throw AssetError(fmt::format("cannot read the asset \"{}\" ({})", path, file));
  return std::move(text).str();
}

Json ReadJsonAsset(std::string_view path) {
  if (std::optional<Json> parsed = TakeJsonAhead(path)) return std::move(*parsed);
  const std::string text = ReadAsset(path);
  try {
    return Json::Parse(text);
  } catch (const JsonError& error) {
    // Callers get the same error type as for a missing asset, with the path named.
    throw AssetError(fmt::format("the asset \"{}\" is no JSON: {}", path, error.what()));
  }
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix) {
  CheckKey(folder);
  std::string prefix(folder);
  // The slash keeps "art" from matching an override such as "artwork/x"; an empty folder stays
  // empty and matches every key.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> paths;
  const fs::path root = fs::path(DataFolder()) / "assets";
  std::error_code error;
  // A folder that is not on disk skips the loop, and overrides alone can still fill the list.
  for (auto at =
           fs::recursive_directory_iterator(root / prefix, fs::directory_options::follow_directory_symlink, error);
       !error && at != fs::recursive_directory_iterator(); at.increment(error)) {
    if (!at->is_regular_file(error)) continue;
    // Relative to the root, not to `folder`, so each result is itself a key for `ReadAsset`.
    std::string path = at->path().lexically_relative(root).generic_string();
    if (path.ends_with(suffix)) paths.push_back(std::move(path));
  }
  {
    Overrides& overrides = TheOverrides();
    const std::lock_guard lock(overrides.mutex);
    // With a.json and b.json on disk, hiding b.json and overriding c.json with a text lists a.json
    // and c.json.
    for (const auto& [path, text] : overrides.texts) {
      if (!path.starts_with(prefix) || !path.ends_with(suffix)) continue;
      const auto at = std::find(paths.begin(), paths.end(), path);
      if (text && at == paths.end()) paths.push_back(path);
      if (!text && at != paths.end()) paths.erase(at);
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// A later override replaces an earlier one; passing no text hides the asset rather than removing
// its entry.
void OverrideAsset(const std::string& path, std::optional<std::string> text) {
  CheckKey(path);
  Overrides& overrides = TheOverrides();
  const std::lock_guard lock(overrides.mutex);
  overrides.texts.insert_or_assign(path, std::move(text));
}

void ClearAssetOverrides() {
  Overrides& overrides = TheOverrides();
  const std::lock_guard lock(overrides.mutex);
  overrides.texts.clear();
}

}  // namespace engine
