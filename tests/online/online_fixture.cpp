/*
 * Steps the harness frame by frame until the main load ends, and runs a shell command over given
 * bytes by way of a temporary file.
 */
#include "online_fixture.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <memory>

#include "support/game_probe.h"

namespace online_test {

bool WaitForEntry(test::Harness& harness, double seconds) {
  for (int frame = 0; frame < seconds * 60 && !test::game::MainLoadFinished(); ++frame) harness.Frames(1);
  return test::game::MainLoadFinished();
}

std::string RunOnFile(const std::string& bytes, const std::string& command) {
  const TempFolder folder;
  const std::string file = folder.path + "/input";
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the command opens the file.
  std::ofstream(file, std::ios::binary) << bytes;
  const std::string line = fmt::format(fmt::runtime(command), file);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string output;
  std::array<char, 4096> buffer;
  while (const size_t read = fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), read);
  return output;
}

}  // namespace online_test
