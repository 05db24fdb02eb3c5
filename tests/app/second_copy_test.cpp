/*
 * Forks a child that opens the save and keeps it open, then checks in the parent that a
 * GameSession on the same home throws and leaves the log as it was. Two pipes order the processes:
 * the child writes a byte once the save is open, then blocks on the second pipe until the parent
 * has made its checks.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "engine/storage/stored_settings.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of the game started on a home that a running copy holds is refused and leaves that copy's files alone.
TEST(SecondCopy, IsRefusedAndLeavesTheRunningCopysLogAlone) {
  const fs::path home = fs::temp_directory_path() / ("second_copy_" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  // The temporary stream closes at the end of the statement, so the text is in the file before
  // anything else touches the home.
  std::ofstream(home / "shellbay.log") << "the running copy's log\n";

  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t running = fork();
  ASSERT_GE(running, 0);
  if (running == 0) {
    engine::StoredSettings::Open((home / "save.db").string());
    char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(2);
    if (read(release[0], &byte, 1) < 0) _exit(2);
    // _exit ends the child without the exit handlers and test runner state that it inherited
    // through fork.
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);

  try {
    GameSession second({.home = home.string(), .display = engine::Display::kHeadless});
    ADD_FAILURE() << "a second copy was let in";
  } catch (const engine::StorageError& error) {
    EXPECT_NE(std::string(error.what()).find("in use"), std::string::npos) << error.what();
  }
  EXPECT_EQ(ReadFile(home / "shellbay.log"), "the running copy's log\n");
  EXPECT_FALSE(fs::exists(home / "shellbay.log.old"));

  byte = 1;
  EXPECT_EQ(write(release[1], &byte, 1), 1);
  int status = 0;
  waitpid(running, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const int end : {ready[0], ready[1], release[0], release[1]}) close(end);
  fs::remove_all(home);
}

}  // namespace
}  // namespace app
