#include "engine/platform/font_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

bool IsFontFile(std::string path) {
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const std::string_view ending : {".ttf", ".ttc", ".otf", ".otc"}) {
    if (path.ends_with(ending)) return true;
  }
  return false;
}

}  // namespace

void ReleaseFontPages() {
#if defined(__linux__)
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    // start-end perms offset device inode path
    std::istringstream fields(line);
    std::string range, perms, offset, device, inode, path;
    if (!(fields >> range >> perms >> offset >> device >> inode)) continue;
    std::getline(fields >> std::ws, path);
    // Only a private mapping that can be neither written nor run holds nothing but the file's own bytes: letting its
    // pages go loses nothing.
    if (perms != "r--p" || path.empty() || path.front() != '/' || !IsFontFile(path)) continue;
    const size_t dash = range.find('-');
    if (dash == std::string::npos) continue;
    const uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
    const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
#endif
}

}  // namespace engine
