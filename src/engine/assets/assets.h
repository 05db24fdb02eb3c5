// Packaged files, by their case-sensitive path below assets/ ("tables/Task.json").
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace engine {

/// The message names the asset.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The installed data folder, found from the program's own place. It holds assets/ and what the build generates.
const std::string& DataFolder();

/// The file or folder on disk. Throws `AssetError` for a path that would leave the assets.
std::string AssetPath(std::string_view path);
bool HasAsset(std::string_view path);
/// Both throw `AssetError`.
std::string ReadAsset(std::string_view path);
Json ReadJsonAsset(std::string_view path);
/// The paths of all files below `folder` that end in `suffix`, sorted.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix);

/// True when reads of `path` are overridden, so that its file on disk is not what they give.
bool AssetOverridden(std::string_view path);
/// For tests: reads of `path` give `text`, or fail when there is none, until `ClearAssetOverrides`.
void OverrideAsset(const std::string& path, std::optional<std::string> text);
void ClearAssetOverrides();

}  // namespace engine
