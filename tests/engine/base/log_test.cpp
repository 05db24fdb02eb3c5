/*
 * Checks that a handler's exception ends up as a log line instead of spreading, and that the log
 * file is kept over two runs. Taking the log lines empties the list, so tests take them once
 * beforehand and once after the step they check. The file test works in a temporary folder and
 * removes it at the end.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Log, GuardedKeepsAnExceptionInsideOneHandler) {
  engine::TakeLogLines();
  EXPECT_TRUE(engine::Guarded("quiet", [] {}));
  EXPECT_FALSE(engine::Guarded("tap on shopBtn", [] { throw std::runtime_error("no stock"); }));
  // An int carries no message, so only the handler's name can be looked for in the line.
  EXPECT_FALSE(engine::Guarded("odd", [] { throw 3; }));
  const auto lines = engine::TakeLogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::kError);
  EXPECT_EQ(lines[0].text, "tap on shopBtn: no stock");
  EXPECT_NE(lines[1].text.find("odd"), std::string::npos);
  EXPECT_TRUE(engine::TakeLogLines().empty());
}

TEST(Log, FileKeepsThePreviousRunBesideIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("log_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "game.log").string();

  engine::SetLogFile(path);
  engine::LogInfo("first run {}", 1);
  // Naming the same path again stands for a new run: the file so far becomes game.log.old and a
  // fresh one starts.
  engine::SetLogFile(path);
  engine::LogWarning("second run");
  engine::SetLogFile("");
  engine::LogInfo("after closing");

  EXPECT_NE(ReadFile(path + ".old").find("info: first run 1"), std::string::npos);
  const std::string current = ReadFile(path);
  EXPECT_NE(current.find("warning: second run"), std::string::npos);
  EXPECT_EQ(current.find("first run"), std::string::npos);
  EXPECT_EQ(current.find("after closing"), std::string::npos);

  // A log that cannot be written is only a warning.
  engine::TakeLogLines();
  // The folder named missing was not created, so the file cannot be opened.
  engine::SetLogFile((folder / "missing" / "game.log").string());
  const auto lines = engine::TakeLogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().level, engine::LogLevel::kWarning);
  engine::SetLogFile("");
  std::filesystem::remove_all(folder);
}

}  // namespace
