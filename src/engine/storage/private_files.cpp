/*
 * Creates files and folders with modes for their owner alone, tightens existing ones, and reads
 * and replaces whole files. Creation is tried first, and only a path that already exists leads on
 * to a look at what is there. Failures to create, protect or write end in a StorageError, while a
 * missing file is an ordinary case for TightenIfPresent and ReadFileText.
 */
#include "engine/storage/private_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw StorageError(fmt::format("cannot {} {}: {}", what, path, std::strerror(errno)));
}

/// Takes the group's and others' bits off `mode`, when it has any.
void Close(const std::string& path, mode_t mode) {
  // The owner's bits stay as they are: 0755 becomes 0700, 0640 becomes 0600, and 0600 needs no
  // call.
  if ((mode & 077) != 0 && chmod(path.c_str(), mode & 0700) != 0) Fail("protect", path);
}

}  // namespace

void MakePrivateFolder(const std::string& path, bool tighten) {
  const std::filesystem::path folder(path);
  std::error_code error;
  // A bare name has no parent to create. Missing parents get the ordinary default mode; only the
  // last folder is made private.
  if (folder.has_parent_path() && !folder.parent_path().empty()) {
    std::filesystem::create_directories(folder.parent_path(), error);
    if (error) throw StorageError(fmt::format("cannot create {}: {}", folder.parent_path().string(), error.message()));
  }
  if (mkdir(path.c_str(), kFolderMode) == 0) {
    // The umask may have taken bits away, never added any; the mode is set as it is meant all the same.
    if (chmod(path.c_str(), kFolderMode) != 0) Fail("protect", path);
    return;
  }
  if (errno != EEXIST) Fail("create", path);
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) Fail("look at", path);
  if (!S_ISDIR(status.st_mode)) throw StorageError(fmt::format("cannot use {}: it is no folder", path));
  if (tighten) Close(path, status.st_mode & 0777);
}

void MakePrivateFile(const std::string& path) {
  // O_EXCL makes an existing file fail with EEXIST, so its content is left alone and only its mode
  // is looked at.
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (file >= 0) {
    const int changed = fchmod(file, kFileMode);
    close(file);
    if (changed != 0) Fail("protect", path);
    return;
  }
  if (errno != EEXIST) Fail("create", path);
  TightenIfPresent(path);
}

void TightenIfPresent(const std::string& path) {
  struct stat status {};
  // lstat does not follow links, so links, folders and missing paths are left untouched.
  if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  Close(path, status.st_mode & 0777);
}

void WritePrivateFile(const std::string& path, const std::string& content) {
  const std::string next = path + ".new";
  // A `.new` file left by an interrupted write would make the exclusive open fail.
  unlink(next.c_str());
  const int file = open(next.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (file < 0) Fail("create", next);
  size_t written = 0;
  while (written < content.size()) {
    // write may take only part of the data, so the loop goes on from what was written.
    const ssize_t now = write(file, content.data() + written, content.size() - written);
    if (now < 0 && errno == EINTR) continue;
    if (now <= 0) {
      close(file);
      unlink(next.c_str());
      Fail("write", next);
    }
    written += static_cast<size_t>(now);
  }
  // Synced before the rename, so that the final name does not come to stand for data that never
  // reached the disk.
  if (fchmod(file, kFileMode) != 0 || fsync(file) != 0) {
    close(file);
    unlink(next.c_str());
    Fail("write", next);
  }
  close(file);
  // The rename swaps the file in one step: a reader finds the old content or the new, never a
  // half.
  if (rename(next.c_str(), path.c_str()) != 0) {
    unlink(next.c_str());
    Fail("replace", path);
  }
}

std::optional<std::string> ReadFileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  // An empty file sets the fail bit on `text`, not on `file`, so it yields an empty string rather
  // than nullopt.
  if (file.bad()) return std::nullopt;
  return text.str();
}

}  // namespace engine
