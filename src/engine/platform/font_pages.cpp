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

bool IsFontFile(std::string_view path) {
  if (path.size() < 4) return false;
  std::string ending(path.substr(path.size() - 4));
  std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
  return ending == ".ttf" || ending == ".ttc" || ending == ".otf" || ending == ".otc";
}

}  // namespace

void ReleaseFontPages() {
#if defined(__linux__)
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    // Most lines are the program's libraries, heaps and stacks: only those of fonts are read further.
    if (!IsFontFile(line)) continue;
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
