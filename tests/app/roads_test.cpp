// The recorded roads: each file of tests/roads is a playtest script, played by the program beside this test, with the
// answers that its commands must give. A road is a line of commands as playtest reads them; a line that begins with
// "?" checks the answer of the command above it:
//
//   tap SaltFishPage/btn_rule
//   screen
//   ? /windows has "SaltFishPage"
//   get player /Energy
//   ? . >= 25
//
// A check names a JSON pointer into the answer's value ("." for the value itself), then ==, !=, <, <=, >, >=, has
// (an array holds the item, or a text holds the words) or lacks, then a JSON value. "? fails" expects the command to
// be refused. A command without "? fails" must answer ok. Lines that begin with "#" are comments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

struct Step {
  std::string command;
  int line = 0;
  bool fails = false;
  std::vector<std::string> checks;
};

std::vector<Step> ReadRoad(const fs::path& file) {
  std::vector<Step> steps;
  std::ifstream in(file);
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') continue;
    text = text.substr(first);
    if (text[0] != '?') {
      steps.push_back({text, number});
      continue;
    }
    if (steps.empty()) throw std::runtime_error("line " + std::to_string(number) + ": a check before any command");
    const std::string check = text.substr(text.find_first_not_of(" \t", 1));
    if (check == "fails") {
      steps.back().fails = true;
    } else {
      steps.back().checks.push_back(check);
    }
  }
  return steps;
}

std::vector<fs::path> Roads() {
  std::vector<fs::path> roads;
  for (const fs::directory_entry& entry : fs::directory_iterator(SHELLBAY_ROADS_DIR)) {
    if (entry.path().extension() == ".road") roads.push_back(entry.path());
  }
  std::sort(roads.begin(), roads.end());
  return roads;
}

/// The node at a JSON pointer ("/windows/0"); a missing one reads as null.
Json At(const Json& value, const std::string& pointer) {
  Json node = value;
  std::istringstream parts(pointer.substr(1));
  for (std::string part; std::getline(parts, part, '/');) {
    if (node.IsArray()) {
      node =
          part.find_first_not_of("0123456789") == std::string::npos && !part.empty() ? node[std::stoi(part)] : Json();
    } else {
      node = node[part];
    }
  }
  return node;
}

/// Why the value fails the check, or empty when it holds.
std::string Check(const Json& value, const std::string& check) {
  std::istringstream words(check);
  std::string pointer, op;
  words >> pointer >> op;
  std::string expectedText;
  std::getline(words, expectedText);
  expectedText = expectedText.substr(std::min(expectedText.size(), expectedText.find_first_not_of(' ')));
  const Json expected = Json::TryParse(expectedText);
  if (expected.IsNull() && expectedText != "null") return "cannot read the expected value " + expectedText;
  const Json actual = pointer == "." ? value : At(value, pointer);
  const std::string shown = actual.Dump();
  if (op == "has" || op == "lacks") {
    bool found = false;
    if (actual.IsArray()) {
      for (const Json& item : actual.Items()) found = found || item.Dump() == expected.Dump();
    } else if (actual.IsString() && expected.IsString()) {
      found = actual.String().find(expected.String()) != std::string::npos;
    }
    return found == (op == "has") ? std::string() : shown + " " + op + " not " + expected.Dump();
  }
  if (op == "==") return actual.Dump() == expected.Dump() ? std::string() : shown;
  if (op == "!=") return actual.Dump() != expected.Dump() ? std::string() : shown;
  if (!actual.IsNumber() || !expected.IsNumber()) return shown + " is no number to compare";
  const double a = actual.Double(), b = expected.Double();
  const bool holds = op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : op == ">=" ? a >= b : false;
  return holds ? std::string() : shown;
}

class Road : public ::testing::TestWithParam<fs::path> {};

TEST_P(Road, GivesTheRecordedAnswers) {
  const fs::path road = GetParam();
  const std::vector<Step> steps = ReadRoad(road);
  const fs::path playtest = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
  ASSERT_TRUE(fs::exists(playtest)) << playtest;
  const fs::path folder = fs::temp_directory_path() / ("road_" + road.stem().string() + "_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    std::ofstream in(folder / "script");
    for (const Step& step : steps) in << step.command << "\n";
  }
  const std::string run = "TZ=Asia/Shanghai '" + playtest.string() + "' --home '" + (folder / "home").string() +
                          "' < '" + (folder / "script").string() + "' > '" + (folder / "answers").string() +
                          "' 2>/dev/null";
  ASSERT_EQ(std::system(run.c_str()), 0);
  std::ifstream out(folder / "answers");
  std::vector<std::string> answers;
  for (std::string line; std::getline(out, line);) answers.push_back(line);
  ASSERT_EQ(answers.size(), steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(road.filename().string() + ":" + std::to_string(step.line) + " " + step.command);
    const Json answer = Json::TryParse(answers[i]);
    ASSERT_TRUE(answer.IsObject()) << answers[i];
    ASSERT_EQ(answer["ok"].Bool(), !step.fails) << answers[i];
    for (const std::string& check : step.checks) {
      const std::string failed = Check(answer["value"], check);
      EXPECT_TRUE(failed.empty()) << check << ": " << failed << "\nin " << answers[i];
    }
  }
  // A failed road keeps its script and answers for a look.
  if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Recorded, Road, ::testing::ValuesIn(Roads()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
