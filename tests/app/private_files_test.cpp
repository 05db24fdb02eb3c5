// The game's own files are the player's alone: the home that it makes, the save, the log and the local backend's
// data, also when an older build left them open to everyone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/harness.h"

namespace app {
namespace {

mode_t Mode(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 07777;
  return status.st_mode & 0777;
}

struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shellbay-private-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

TEST(PrivateFiles, TheHomeThatTheGameMakesAndItsFilesAreThePlayersAlone) {
  const Folder parent;
  ASSERT_FALSE(parent.path.empty());
  const std::string home = parent.path + "/shellbay";
  const mode_t umaskWas = umask(022);
  {
    test::Harness harness({.home = home});
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    harness.Stop();
  }
  umask(umaskWas);
  EXPECT_EQ(Mode(home), 0700u) << "made by the game";
  for (const char* file :
       {"/save.db", "/save.db.lock", "/shellbay.log", "/backend/backend.db", "/backend/platform_secret"}) {
    EXPECT_EQ(Mode(home + file), 0600u) << file;
  }
  EXPECT_EQ(Mode(home + "/backend"), 0700u);

  // An older build's files, open to everyone, are closed at the next start; the home that the player made stays.
  chmod(home.c_str(), 0755);
  for (const char* file : {"/save.db", "/shellbay.log", "/backend/backend.db"}) chmod((home + file).c_str(), 0644);
  chmod((home + "/backend").c_str(), 0755);
  {
    test::Harness harness({.home = home});
    ASSERT_TRUE(harness.Start());
    harness.Stop();
  }
  EXPECT_EQ(Mode(home), 0755u) << "a folder that the game did not make is left as it is";
  for (const char* file : {"/save.db", "/shellbay.log", "/shellbay.log.old", "/backend/backend.db"}) {
    EXPECT_EQ(Mode(home + file), 0600u) << file;
  }
  EXPECT_EQ(Mode(home + "/backend"), 0700u) << "the backend's folder is its own";
}

}  // namespace
}  // namespace app
