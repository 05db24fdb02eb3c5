/*
 * Drives the settings store through opening, writing, committing, damage and sudden death, using a
 * real SQLite file in a temporary folder. Writes gather in memory until a commit; Abandon plays
 * the part of a kill and Close that of an orderly end, so opening the same path again shows what
 * had reached the disk. The store is one state for the whole process, so a test must abandon or
 * close it before it opens the path anew. Cases that need another process run this same program
 * again in a child, which learns its mode and path from the environment and answers by its exit
 * code.
 */
#include "engine/storage/stored_settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/log.h"

namespace {

namespace fs = std::filesystem;
namespace Settings = engine::StoredSettings;

// Serves as both user and group id: StartChild gives the folder to it and then runs the child
// under it.
constexpr uid_t kNobody = 65534;

// Binary mode keeps the bytes exact for comparison. A missing file reads as an empty string, like
// an empty one.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Matches a part of the text, and at warning level alone: the same words logged as an error give
// false.
bool HasWarning(std::string_view words) {
  for (const engine::LogLine& line : engine::TakeLogLines()) {
    if (line.level == engine::LogLevel::kWarning && line.text.find(words) != std::string::npos) return true;
  }
  return false;
}

class StoredSettings : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run side by side out of each other's folder. Tests
    // of one process share the name in turn, hence the removal before the folder is created.
    folder = fs::temp_directory_path() / ("stored_settings_" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = (folder / "save.db").string();
    engine::TakeLogLines();
  }
  void TearDown() override {
    // Tests leave the store open, by design or after a failed assertion. It has to let go of its
    // file before the folder is removed.
    Settings::Abandon();
    // A test that took the write permission away may have stopped before giving it back, and
    // entries of an unwritable folder cannot be deleted.
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
  }

  // Runs the test program again as a second process, in one of the modes of `StoredSettingsChild` below. As root, the
  // child runs as nobody, so that file permissions mean something to it.
  pid_t StartChild(const std::string& mode, bool dropRoot = false) {
    // For a user other than root the flag changes nothing, since file permissions bind that user
    // already.
    if (dropRoot && geteuid() == 0) {
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << "chown";
      }
      // The iterator above visits what is in the folder but not the folder itself, which the child
      // must own to rename files in it.
      if (chown(folder.c_str(), kNobody, kNobody) != 0) ADD_FAILURE() << "chown";
    }
    const pid_t child = fork();
    if (child == 0) {
      // The group goes first: once setuid has given up root, setgid would be refused. The codes 90
      // and 91 differ from those of the child's own test, so a failed start cannot pass for an
      // answer.
      if (dropRoot && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(90);
      const std::string modeVar = "STORE_CHILD_MODE=" + mode;
      const std::string pathVar = "STORE_CHILD_PATH=" + path;
      // The child gets these two variables and nothing else of the parent's environment.
      char* const env[] = {const_cast<char*>(modeVar.c_str()), const_cast<char*>(pathVar.c_str()), nullptr};
      char* const argv[] = {const_cast<char*>("engine_tests"),
                            const_cast<char*>("--gtest_filter=StoredSettingsChild.DISABLED_Run"),
                            const_cast<char*>("--gtest_also_run_disabled_tests"), nullptr};
      // This link names the running program itself, whatever its path. execve returns only when it
      // fails, and _exit then ends the copy without running the parent's exit handlers or flushing
      // its buffers twice.
      execve("/proc/self/exe", argv, env);
      _exit(91);
    }
    return child;
  }
  // Waits for the child to end and gives its exit code, or -1 if a signal ended it.
  int RunChild(const std::string& mode, bool dropRoot = false) {
    const pid_t child = StartChild(mode, dropRoot);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path folder;
  std::string path;
};

TEST_F(StoredSettings, WritesAreSeenAtOnceAndStoredByCommit) {
  Settings::Open(path);
  EXPECT_TRUE(Settings::MovedAside().empty());
  Settings::Set("PlayerData_1", R"({"Coin":5})");
  Settings::Set("Empty", "");
  Settings::Set("Player_2", "x");
  EXPECT_TRUE(Settings::Has("Empty"));
  // An empty value is a stored value: Find gives an empty string for it and nullopt for a missing
  // key.
  EXPECT_EQ(Settings::Find("Empty"), "");
  EXPECT_FALSE(Settings::Has("Nothing"));
  EXPECT_EQ(Settings::Find("Nothing"), std::nullopt);
  EXPECT_EQ(Settings::Get("Nothing", "none"), "none");
  EXPECT_EQ(Settings::Get("PlayerData_1"), R"({"Coin":5})");
  // Keys come sorted by bytes, not in the order of writing: 'D' comes before '_', so PlayerData_1
  // precedes Player_2.
  EXPECT_EQ(Settings::Keys("Player"), (std::vector<std::string>{"PlayerData_1", "Player_2"}));
  EXPECT_TRUE(Settings::HasPending());
  EXPECT_TRUE(Settings::Commit());
  EXPECT_FALSE(Settings::HasPending());

  // A frame's writes that were never committed are lost whole at a kill.
  Settings::Set("PlayerData_1", "frame 2");
  Settings::Delete("Player_2");
  EXPECT_FALSE(Settings::Has("Player_2"));
  Settings::Abandon();
  EXPECT_FALSE(Settings::IsOpen());
  EXPECT_THROW(Settings::Set("a", "b"), engine::StorageError);

  Settings::Open(path);
  EXPECT_EQ(Settings::Get("PlayerData_1"), R"({"Coin":5})");
  // Player_2 is back, because its deletion was pending too when the store was abandoned.
  EXPECT_EQ(Settings::Keys(), (std::vector<std::string>{"Empty", "PlayerData_1", "Player_2"}));
  Settings::Delete("Player_2");
  Settings::Set("big", std::string(1 << 20, 'x'));
  // No Commit comes before this: Close itself must store the pending deletion and the large value.
  Settings::Close();
  Settings::Open(path);
  EXPECT_FALSE(Settings::Has("Player_2"));
  EXPECT_EQ(Settings::Get("big").size(), 1u << 20);
  EXPECT_FALSE(engine::StoredSettings::HasPending());
}

TEST_F(StoredSettings, AValueWrittenLaterIsMadeOnceWhenFirstNeeded) {
  Settings::Open(path);
  int made = 0;
  std::string text = "v1";
  // Captures by reference, so the text is the one at the time of the call, not at the time of
  // SetLater; the counter shows how often that happens.
  const auto later = [&] {
    ++made;
    return text;
  };
  // Three writes in a frame make one text, from the state at the commit.
  Settings::SetLater("doc", later);
  Settings::SetLater("doc", later);
  text = "v2";
  Settings::SetLater("doc", later);
  EXPECT_TRUE(Settings::Has("doc"));
  EXPECT_TRUE(Settings::HasPending());
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(Settings::Commit());
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(Settings::HasPending());

  // A read before the commit makes it then; the commit makes it no more.
  text = "v3";
  Settings::SetLater("doc", later);
  EXPECT_EQ(Settings::Get("doc"), "v3");
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(Settings::Commit());
  EXPECT_EQ(made, 2);

  // A plain write or a deletion takes the place of one that is waiting; a kill drops it.
  Settings::SetLater("doc", later);
  Settings::Set("doc", "plain");
  Settings::SetLater("new", later);
  // A key whose text is still waiting is listed already.
  EXPECT_EQ(Settings::Keys("n"), std::vector<std::string>{"new"});
  Settings::SetLater("gone", later);
  Settings::Delete("gone");
  EXPECT_FALSE(Settings::Has("gone"));
  EXPECT_TRUE(Settings::Commit());
  // Were the waiting text made by Abandon or by the next opening, "killed" would show up below in
  // place of "plain".
  Settings::SetLater("doc", [] { return std::string("killed"); });
  Settings::Abandon();
  Settings::Open(path);
  EXPECT_EQ(Settings::Get("doc"), "plain");
  EXPECT_EQ(Settings::Get("new"), "v3");
  EXPECT_FALSE(Settings::Has("gone"));

  // A text that cannot be made keeps the stored one and is reported.
  Settings::SetLater("doc", []() -> std::string { throw std::runtime_error("no text"); });
  // The commit still succeeds: one text that cannot be made does not hold back the frame.
  EXPECT_TRUE(Settings::Commit());
  EXPECT_EQ(Settings::Get("doc"), "plain");
  bool reported = false;
  for (const engine::LogLine& line : engine::TakeLogLines())
    reported = reported || line.text.find("no text") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(StoredSettings, TheJournalIsFoldedIntoTheFileByTheFramesCommitOnly) {
  Settings::Open(path);
  ASSERT_TRUE(Settings::Commit());
  const auto fileSize = [&] { return fs::file_size(path); };
  // The baseline is taken after a commit, so that what the opening itself wrote does not count as
  // growth.
  const uintmax_t empty = fileSize();
  // An input's commits fill the journal past its limit without waiting for the fold.
  for (int i = 0; i < 6; ++i) {
    // Each round replaces the same key with another letter, so the last value is all 'f' and an
    // older one would be noticed.
    Settings::Set("big", std::string(1 << 20, static_cast<char>('a' + i)));
    ASSERT_TRUE(Settings::CommitWrites());
  }
  EXPECT_EQ(fileSize(), empty);
  // The frame's commit folds it, with or without writes of its own.
  EXPECT_TRUE(Settings::Commit());
  // The file now holds the last value of 1 MiB, so it must be larger than that.
  EXPECT_GT(fileSize(), uintmax_t{1} << 20);
  Settings::Abandon();
  Settings::Open(path);
  EXPECT_EQ(Settings::Get("big"), std::string(1 << 20, 'f'));
}

TEST_F(StoredSettings, AFailedCommitIsLoggedAndTriedAgain) {
  Settings::Open(path);
  Settings::Set("coins", "1");
  ASSERT_TRUE(Settings::Commit());
  // Another connection that holds the write lock makes the next commit fail.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and block
  // nobody.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Settings::Set("coins", "2");
  EXPECT_FALSE(Settings::Commit());
  EXPECT_TRUE(HasWarning("trying again"));
  EXPECT_TRUE(Settings::HasPending());
  EXPECT_EQ(Settings::Get("coins"), "2");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(Settings::Commit());
  // Abandon and not Close, so that the "2" read below can only come from the second commit.
  Settings::Abandon();
  Settings::Open(path);
  EXPECT_EQ(Settings::Get("coins"), "2");
}

TEST_F(StoredSettings, ADamagedFileIsMovedAsideAndNeverOverwritten) {
  // A SQLite file begins with a fixed header string, which this text lacks.
  const std::string garbage = "this is no store\n" + std::string(5000, '\x7f');
  std::ofstream(path, std::ios::binary) << garbage;
  Settings::Open(path);
  const std::string aside = Settings::MovedAside();
  ASSERT_FALSE(aside.empty());
  // A search from the end that may start no later than position 0 matches only there, so this is a
  // test for the prefix.
  EXPECT_EQ(aside.rfind(path + ".broken-", 0), 0u) << aside;
  EXPECT_EQ(ReadFile(aside), garbage);
  EXPECT_TRUE(HasWarning(aside));
  EXPECT_TRUE(Settings::Keys().empty());
  Settings::Set("coins", "3");
  Settings::Close();

  // A store cut short, and one with a table of another shape, are no stores either; an earlier copy is kept too.
  {
    std::string store = ReadFile(path);
    // Half the file plus 100 bytes keeps the header whole and puts the damage further on: 8192
    // bytes would become 4196, no whole number of pages.
    store.resize(store.size() / 2 + 100);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << store;
  }
  Settings::Open(path);
  ASSERT_FALSE(Settings::MovedAside().empty());
  EXPECT_NE(Settings::MovedAside(), aside);
  EXPECT_EQ(ReadFile(aside), garbage);
  Settings::Close();

  fs::remove(path);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // A sound database whose table has the right name but not the key and value columns.
  sqlite3_exec(other, "CREATE TABLE settings (name TEXT)", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Settings::Open(path);
  EXPECT_FALSE(Settings::MovedAside().empty());
  Settings::Set("coins", "4");
  Settings::Close();
  Settings::Open(path);
  // MovedAside tells of the latest opening: it is empty again after one that found a good store.
  EXPECT_TRUE(Settings::MovedAside().empty());
  EXPECT_EQ(Settings::Get("coins"), "4");
}

TEST_F(StoredSettings, ASecondProcessIsRefused) {
  Settings::Open(path);
  // 3 is the child's code for an error that says the file is in use. The same call gives 0 once
  // this process has closed the store.
  EXPECT_EQ(RunChild("open"), 3);
  Settings::Close();
  EXPECT_EQ(RunChild("open"), 0);
}

TEST_F(StoredSettings, AKillLeavesEveryKeyFromOneWholeFrame) {
  for (int round = 0; round < 4; ++round) {
    const fs::path ready = path + ".ready";
    // The marker of the round before would end the wait below at once.
    fs::remove(ready);
    const pid_t writer = StartChild("writer");
    // The kill must fall among the writer's frames, not before its first one, however slowly it starts.
    for (int wait = 0; wait < 1000 && !fs::exists(ready); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(ready));
    // The four rounds wait 20, 57, 94 and 131 ms, so the kills fall at different points of the
    // writer's work.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 37 * round));
    kill(writer, SIGKILL);
    // Waits until the writer is really gone, since its hold on the store would make the opening
    // below fail.
    waitpid(writer, nullptr, 0);
    Settings::Open(path);
    EXPECT_TRUE(Settings::MovedAside().empty());
    const std::string player = Settings::Get("PlayerData");
    ASSERT_FALSE(player.empty());
    // The writer puts the same frame number before the space in one key and alone in the other.
    // "12 ppp" beside "11" would mean that half a frame was stored.
    EXPECT_EQ(player.substr(0, player.find(' ')), Settings::Get("ChessBoard"));
    Settings::Close();
  }
}

TEST_F(StoredSettings, AnUnwritableFileIsMovedAsideWithItsSettingsKept) {
  Settings::Open(path);
  Settings::Set("coins", "5");
  Settings::Close();
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(RunChild("unwritable file", true), 0);
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // SQLite's side files may have been moved along with the store; the count below is of main
    // files.
    if (entry.path().string().find(".broken-") != std::string::npos && !entry.path().string().ends_with("-wal") &&
        !entry.path().string().ends_with("-shm")) {
      aside.push_back(entry.path());
    }
  }
  ASSERT_EQ(aside.size(), 1u);
  // The file moved aside still holds the value.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(aside[0].c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* read = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT value FROM settings WHERE key = 'coins'", -1, &read, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
  // The child wrote "7" after opening, so "5" here shows that its write went to the new file. The
  // text belongs to the statement and must be compared before it is finalized.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)), "5");
  sqlite3_finalize(read);
  sqlite3_close(other);
}

TEST_F(StoredSettings, AnUnwritableFolderIsAClearError) {
  Settings::Open(path);
  Settings::Set("coins", "6");
  Settings::Close();
  // Reading and entering stay allowed, so the store can be found, but nothing in the folder can be
  // created, renamed or removed.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EQ(RunChild("unwritable folder", true), 4);
  fs::permissions(folder, fs::perms::owner_all);
  Settings::Open(path);
  EXPECT_EQ(Settings::Get("coins"), "6");
}

// The second process of the tests above; its exit code tells what it saw.
TEST(StoredSettingsChild, DISABLED_Run) {
  // Both variables must be set, as StartChild does. The DISABLED_ prefix keeps an ordinary run of
  // the tests out of here.
  const std::string mode = std::getenv("STORE_CHILD_MODE");
  const std::string path = std::getenv("STORE_CHILD_PATH");
  engine::SetConsoleLevel(engine::LogLevel::kError);
  if (mode == "writer") {
    Settings::Open(path);
    // Has no end of its own: the parent's kill stops it.
    for (int frame = 1;; ++frame) {
      Settings::Set("PlayerData", std::to_string(frame) + " " + std::string(20000, 'p'));
      Settings::Set("ChessBoard", std::to_string(frame));
      Settings::Commit();
      // Written after the first commit has returned, so a parent that sees the marker can count on
      // one stored frame.
      if (frame == 1) std::ofstream(path + ".ready").put('1');
    }
  }
  try {
    Settings::Open(path);
  } catch (const engine::StorageError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    _exit(std::string(error.what()).find("in use") != std::string::npos ? 3 : 4);
  }
  if (mode == "unwritable file") {
    // Read before the write below, which replaces the value.
    const bool kept = !Settings::MovedAside().empty() && Settings::Get("coins") == "5";
    Settings::Set("coins", "7");
    const bool stored = Settings::Commit();
    Settings::Close();
    _exit(kept && stored && access(path.c_str(), W_OK) == 0 ? 0 : 5);
  }
  // An opening that should have been refused also ends here, and its 0 then fails the parent's
  // check for 3 or 4.
  Settings::Close();
  _exit(0);
}

}  // namespace
