// playtest: the whole game headless on the stepped clock, driven one command a line. Each command is answered with one
// line of JSON: {"ok": true, "value": ...} or {"ok": false, "error": "..."}. `help` lists the commands.
#include <fmt/core.h>

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/text.h"
#include "engine/json/json.h"
#include "support/harness.h"
#include "support/promises.h"

namespace {

// Commands arrive one a line on standard input: main splits off the first word, Run turns it into
// a call on the harness, and the result or the thrown error's text goes back as one line of JSON.
// One harness lives through the whole loop, so a command acts on the state that the ones before it
// left, and a refused command does not end the session. Blank lines, lines that start with # and
// quit get no answer, which a caller that pairs answers with commands must allow for.
constexpr const char* kHelp =
    "new | set player|board POINTER JSON | store KEY TEXT | clock UNIX_SECOND | start | stop | wait SECONDS | "
    "tap TARGET | drag TARGET TARGET | type TEXT | open WINDOW | get player|board [POINTER] | screen | pictures | shot "
    "FILE | "
    "server JSON | requests | check | quit";

struct Line {
  std::string command;
  std::string rest;
};

// Splits at the first space only, so the rest keeps its inner spaces: "store KEY two words" gives
// "store" and "KEY two words". A single word leaves the rest empty, and a blank line leaves both
// empty.
Line SplitCommand(std::string_view text) {
  text = engine::Trim(text);
  const size_t space = text.find(' ');
  if (space == std::string_view::npos) return {std::string(text), ""};
  return {std::string(text.substr(0, space)), std::string(engine::Trim(text.substr(space + 1)))};
}

/// The first word of `rest`, and what follows it.
Line NextWord(std::string_view rest) { return SplitCommand(rest); }

int64_t NeedInt(std::string_view text, std::string_view what) {
  const std::optional<int64_t> value = engine::ParseInt(engine::Trim(text));
  if (!value) throw test::HarnessError(fmt::format("{} must be a whole number", what));
  return *value;
}

// Calls that yield nothing stand before a comma: the call runs first, then the null after it
// becomes the answer's value. Errors are thrown from here and from the harness, and main alone
// turns them into answers.
Json Run(test::Harness& harness, const Line& line) {
  const std::string& c = line.command;
  if (c == "help") return kHelp;
  if (c == "new") return harness.NewSave(), Json(nullptr);
  if (c == "set") {
    const Line which = NextWord(line.rest);
    // Words are peeled off one at a time, and what is left is the JSON, spaces included: "set
    // player /a [1, 2]" gives "player", "/a" and "[1, 2]".
    const Line pointer = NextWord(which.rest);
    harness.SetDocument(which.command, pointer.command, Json::Parse(pointer.rest));
    return nullptr;
  }
  if (c == "store") {
    const Line key = NextWord(line.rest);
    harness.Store(key.command, key.rest);
    return nullptr;
  }
  if (c == "clock") return harness.SetClock(NeedInt(line.rest, "the time")), Json(nullptr);
  if (c == "start") return harness.Start();
  if (c == "stop") return harness.Stop(), Json(nullptr);
  if (c == "wait") {
    const std::optional<double> seconds = engine::ParseFloat(line.rest);
    if (!seconds) throw test::HarnessError("wait takes a number of seconds");
    return harness.Wait(*seconds), Json(nullptr);
  }
  if (c == "tap") return harness.Tap(line.rest), Json(nullptr);
  if (c == "drag") {
    // The first target ends at the first space, so only the second may hold spaces.
    const Line from = NextWord(line.rest);
    return harness.Drag(from.command, from.rest), Json(nullptr);
  }
  if (c == "type") return harness.Type(line.rest), Json(nullptr);
  if (c == "open") return harness.Open(line.rest), Json(nullptr);
  if (c == "get") {
    const Line which = NextWord(line.rest);
    return harness.Get(which.command, which.rest);
  }
  if (c == "screen") return harness.Screen();
  if (c == "pictures") return harness.Pictures();
  if (c == "shot") return harness.Shot(line.rest), Json(nullptr);
  if (c == "server") return harness.Server(Json::Parse(line.rest)), Json(nullptr);
  if (c == "requests") return harness.Requests();
  if (c == "check") {
    std::vector<std::string> problems = test::PromiseProblems(harness);
    if (test::InputHeld()) problems.insert(problems.begin(), "input is held: a full-screen block and nothing to tap");
    if (problems.empty()) return nullptr;
    std::string text = "broken promises:";
    for (const std::string& problem : problems) text += "\n  " + problem;
    throw test::HarnessError(text);
  }
  throw test::HarnessError(fmt::format("unknown command '{}'; say help", c));
}

// The loop stops one short of the end, so that a value can be read after every name it matches; a
// flag that comes last counts as not given. The first of two equal flags wins.
std::optional<std::string> Flag(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) return argv[i + 1];
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // The game as it ships, its rolling calendar included.
  test::Harness::Options options{.rollingCalendar = true};
  try {
    if (auto home = Flag(argc, argv, "--home")) options.home = *home;
    if (auto seed = Flag(argc, argv, "--seed")) options.seed = static_cast<uint64_t>(NeedInt(*seed, "--seed"));
    if (auto at = Flag(argc, argv, "--at")) options.at = NeedInt(*at, "--at");
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\nUsage: playtest [--home DIR] [--seed N] [--at UNIX_SECOND]\n", error.what());
    return 2;
  }
  // Held as an optional so that it can be built inside the try and still outlive it. A harness
  // that cannot be built exits with 1, bad flags with 2.
  std::optional<test::Harness> harness;
  try {
    harness.emplace(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
  std::string text;
  while (std::getline(std::cin, text)) {
    const Line line = SplitCommand(text);
    if (line.command.empty() || line.command.starts_with('#')) continue;
    if (line.command == "quit") break;
    Json answer = Json::Object();
    try {
      const Json value = Run(*harness, line);
      answer.Set("ok", true);
      answer.Set("value", value);
    } catch (const std::exception& error) {
      answer.Set("ok", false);
      answer.Set("error", error.what());
    }
    // endl flushes, so a program that drives this through a pipe has each answer before it sends
    // its next command.
    std::cout << answer.Dump() << std::endl;
  }
  return 0;
}
