#include "engine/platform/font_pages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr size_t kBytes = 64 * 4096;

/// A file of `kBytes` whose every byte tells its place, mapped whole.
struct Mapped {
  fs::path path;
  char* bytes = nullptr;

  Mapped(const fs::path& where, int protection) : path(where) {
    std::vector<char> content(kBytes);
    for (size_t i = 0; i < kBytes; ++i) content[i] = static_cast<char>(i * 7);
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    const int fd = open(path.c_str(), O_RDONLY);
    bytes = static_cast<char*>(mmap(nullptr, kBytes, protection, MAP_PRIVATE, fd, 0));
    close(fd);
  }
  ~Mapped() {
    munmap(bytes, kBytes);
    fs::remove(path);
  }

  /// Reads every page, so that all of them are resident.
  void Touch() const {
    const volatile char* pages = bytes;
    for (size_t i = 0; i < kBytes; i += 4096) static_cast<void>(pages[i]);
  }

  bool Intact() const {
    for (size_t i = 0; i < kBytes; ++i) {
      if (bytes[i] != static_cast<char>(i * 7)) return false;
    }
    return true;
  }

  /// The resident kilobytes of this mapping, as the system counts them.
  int ResidentKb() const {
    std::ifstream smaps("/proc/self/smaps");
    const std::string start = fmt(reinterpret_cast<uintptr_t>(bytes));
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
      if (line.find('-') != std::string::npos && line.find(' ') > line.find('-') && !line.ends_with(" kB")) {
        inside = line.starts_with(start + "-");
      } else if (inside && line.starts_with("Rss:")) {
        return std::stoi(line.substr(4));
      }
    }
    return -1;
  }

  static std::string fmt(uintptr_t address) {
    char text[32];
    std::snprintf(text, sizeof text, "%lx", static_cast<unsigned long>(address));
    return text;
  }
};

TEST(FontPages, ReadOnlyFontFilesLetTheirPagesGoAndReadTheSameAfterwards) {
  const fs::path folder = fs::temp_directory_path() / ("font-pages-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const Mapped font(folder / "Letters.TTC", PROT_READ);
  const Mapped other(folder / "letters.dat", PROT_READ);
  // A private mapping that was written holds bytes of its own that only it has: they must stay.
  Mapped written(folder / "written.ttf", PROT_READ | PROT_WRITE);
  written.bytes[5] = 42;
  font.Touch();
  other.Touch();
  ASSERT_GE(font.ResidentKb(), 200);

  engine::ReleaseFontPages();

  EXPECT_LT(font.ResidentKb(), 16);
  EXPECT_GE(other.ResidentKb(), 200);
  EXPECT_TRUE(font.Intact());
  EXPECT_TRUE(other.Intact());
  EXPECT_EQ(written.bytes[5], 42);
  fs::remove_all(folder);
}

}  // namespace
