/*
 * Runs the playtest program as a child process, feeds it a script on standard input and compares
 * its standard output with a table. The table is one continuous session, so its order matters:
 * entries depend on whether earlier ones started or stopped the game and on what they set. Answers
 * are matched to commands by position, which is why the line count is checked before any answer is
 * read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// One command of a script, and what its answer must say: ok or not, and words found in the value or the error.
struct Exchange {
  std::string command;
  bool ok;
  std::string says;
};

// The program beside this test, run on a script: every command gets one line of JSON, errors included.
TEST(Playtest, AnswersEveryCommandWithOneLineOfJson) {
  const fs::path playtest = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
  ASSERT_TRUE(fs::exists(playtest)) << playtest;
  // The process id keeps test runs going on side by side apart; a leftover folder under the same
  // id is cleared first.
  const fs::path folder = fs::temp_directory_path() / ("playtest_protocol_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);

  // For example, Level is set to 3 before the start and must read 3 again after the stop.
  const std::vector<Exchange> script = {
      {"clock 1798700000", true, "null"},
      {"new", true, "null"},
      {"store", false, "needs a key"},
      {"store Marker", true, "null"},
      {"set player /Level 3", true, "null"},
      {"set player Level 3", false, "no JSON pointer"},
      {"get player /Level", true, "3"},
      {"get nothing", false, "say player or board"},
      {"wait 1", false, "start first"},
      {"start", true, "true"},
      {"clock 5", false, "stopped"},
      {"new", false, "stopped"},
      {"wait 1", true, "null"},
      {"tap 9999,9999", false, "outside the screen"},
      {"tap noSuchControl", false, "no shown control"},
      {"tap payBtn#x", false, "bad index"},
      {"open NoSuchWindow", false, "no window"},
      {"screen", true, "\"area\""},
      {"check", true, "null"},
      {"requests", true, "["},
      {"server {\"nonsense\": 1}", false, "nonsense"},
      {"bogus", false, "unknown command"},
      {"stop", true, "null"},
      {"stop", false, "start first"},
      {"get player /Level", true, "3"},
      // A balance below zero is a promise broken, whoever wrote it.
      {"set player /Coin -5", true, "null"},
      {"start", true, "true"},
      {"check", false, "/Coin is -5"},
  };
  {
    // The inner block closes the stream, so the script is fully written before the shell opens it.
    std::ofstream in(folder / "script");
    for (const Exchange& exchange : script) in << exchange.command << "\n";
  }
  const std::string run = "TZ=UTC '" + playtest.string() + "' --home '" + (folder / "home").string() + "' < '" +
                          (folder / "script").string() + "' > '" + (folder / "answers").string() + "' 2>/dev/null";
  // The exit code must be 0 although the script holds refused commands and ends with the game
  // still running.
  ASSERT_EQ(std::system(run.c_str()), 0);

  std::ifstream out(folder / "answers");
  std::vector<std::string> answers;
  for (std::string line; std::getline(out, line);) answers.push_back(line);
  ASSERT_EQ(answers.size(), script.size());
  for (size_t i = 0; i < script.size(); ++i) {
    SCOPED_TRACE(script[i].command);
    const Json answer = Json::TryParse(answers[i]);
    ASSERT_TRUE(answer.IsObject()) << answers[i];
    EXPECT_EQ(answer["ok"].Bool(), script[i].ok) << answers[i];
    // A value can be of any JSON kind, so its dump is searched: an empty result reads "null".
    const std::string said = script[i].ok ? answer["value"].Dump() : answer["error"].String();
    EXPECT_NE(said.find(script[i].says), std::string::npos) << answers[i];
  }
  fs::remove_all(folder);
}

}  // namespace
