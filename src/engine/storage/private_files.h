// Files that only the player's own user may read: the save, the log, the local backend's database and its secret.
// What is created here is 0700 (folders) or 0600 (files), whatever the process's umask; what an older build left open
// to the group or to others loses those bits, and keeps its owner's. Failures throw `StorageError`
// (engine/storage/stored_settings.h), a std::runtime_error.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// Creates the folder (and its parents) when missing; the folder itself is created 0700. With `tighten`, an existing
/// folder is closed to the group and to others as well (for a folder that only the game uses).
void MakePrivateFolder(const std::string& path, bool tighten);
/// Creates the file empty (0600) when missing, or closes an existing one to the group and to others.
void MakePrivateFile(const std::string& path);
/// Closes the file to the group and to others when it exists; a missing file is no fault.
void TightenIfPresent(const std::string& path);
/// Replaces the file's content at once (a file of mode 0600 written beside it, then renamed over it).
void WritePrivateFile(const std::string& path, const std::string& content);
/// The file's content; none when it cannot be read.
std::optional<std::string> ReadFileText(const std::string& path);

}  // namespace engine
