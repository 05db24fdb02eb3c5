#include "monkey.h"

#include <fmt/core.h>

#include <random>

#include "engine/platform/probe.h"
#include "screen_view.h"
#include "support/board_check.h"
#include "support/game_probe.h"

namespace autoplay {
namespace {

using engine::Json;

/// Longer than any fade, flight or load: input held for longer than this is a fault.
constexpr double kLongestBlock = 30;

/// A save of the given stage, by the fixture of the harness: a new player's documents moved on to a level and a task.
void PrepareSave(Actor& actor, SaveStage stage) {
  if (stage == SaveStage::kNew) return;
  actor.NewSave();
  const bool late = stage == SaveStage::kLate;
  const std::pair<const char*, Json> values[] = {
      {"/Level", late ? 40 : 15}, {"/Task", late ? 80 : 30}, {"/Coin", late ? 5000 : 800}, {"/Energy", 100}};
  for (const auto& [pointer, value] : values) {
    actor.Harness().SetDocument("player", pointer, value);
    actor.Note(fmt::format("set player {} {}", pointer, value.Dump()));
  }
}

/// A fault of the backend for every request, or none.
Json RandomFault(std::mt19937_64& random) {
  switch (random() % 6) {
    case 0:
      return Json::Object({{"faults", Json::Array({Json::Object({{"path", "/"}, {"status", 500}})})}});
    case 1:
      return Json::Object({{"faults", Json::Array({Json::Object({{"path", "/"}, {"drop", true}})})}});
    case 2:
      return Json::Object({{"faults", Json::Array({Json::Object({{"path", "/"}, {"delay", 2000}})})}});
    case 3:
      return Json::Object({{"faults", Json::Array({Json::Object({{"path", "/"}, {"code", 1}})})}});
    case 4:
      return Json::Object({{"faults", Json::Array({Json::Object({{"path", "/"}, {"body", "<html>"}})})}});
    default:
      return Json::Object({{"faults", Json::Array()}});
  }
}

class Monkey {
 public:
  Monkey(Actor& actor, const MonkeyOptions& options) : actor(actor), options(options), random(options.seed) {}

  MonkeyResult Run() {
    try {
      PrepareSave(actor, options.stage);
      actor.Start();
    } catch (const std::exception& error) {
      result.fault = fmt::format("before the first step: {}", error.what());
      return result;
    }
    for (result.steps = 1; result.steps <= options.steps; ++result.steps) {
      try {
        Act();
        if (!actor.Running()) actor.Start();
        const std::string broken = Check();
        if (!broken.empty()) {
          result.fault = broken;
          return result;
        }
      } catch (const std::exception& error) {
        result.fault = error.what();
        return result;
      }
    }
    result.steps = options.steps;
    return result;
  }

 private:
  int Pick(size_t count) { return static_cast<int>(random() % count); }

  void Act() {
    const ScreenView view = ReadScreen();
    const int roll = Pick(100);
    if (roll < 40 && !view.controls.empty()) {
      actor.Tap(view.controls[static_cast<size_t>(Pick(view.controls.size()))]);
    } else if (roll < 60 && view.cells.size() >= 2) {
      std::vector<int> cells;
      for (const auto& entry : view.cells) cells.push_back(entry.first);
      const int from = cells[static_cast<size_t>(Pick(cells.size()))];
      // Most drags aim at an equal piece, as a player's do.
      std::vector<int> equal;
      const auto piece = view.cells.at(from);
      for (const auto& [cell, other] : view.cells) {
        if (cell != from && piece && other && other->id == piece->id) equal.push_back(cell);
      }
      const int to = !equal.empty() && Pick(3) ? equal[static_cast<size_t>(Pick(equal.size()))]
                                               : cells[static_cast<size_t>(Pick(cells.size()))];
      actor.Drag(fmt::format("cell:{}", from), fmt::format("cell:{}", to));
    } else if (roll < 68) {
      actor.Tap(fmt::format("{},{}", Pick(750), Pick(1500)));
    } else if (roll < 86) {
      actor.Wait(static_cast<double>(Pick(40)) / 10);
    } else if (roll < 91) {
      actor.Wait(static_cast<double>(30 + Pick(300)));
    } else if (roll < 96) {
      // Closing the game, at any moment, and coming back after a while.
      actor.Stop();
      ++result.restarts;
      actor.SetClock(actor.Now() + (Pick(4) ? Pick(3600) : Pick(3 * 86400)));
      actor.Start();
    } else {
      ++result.faults;
      actor.Server(RandomFault(random));
      faultSteps = 1 + Pick(8);
    }
    // A fault of the network lasts a few steps. A login that failed meanwhile is not tried again by the game, so the
    // player closes it and starts again once the network is back, as a person would.
    if (faultSteps > 0 && --faultSteps == 0) {
      actor.Server(Json::Object({{"faults", Json::Array()}}));
      if (test::game::CurrentArea() == "login" && actor.Running()) {
        actor.Stop();
        actor.Start();
      }
    }
  }

  /// Input is held when a block covers the screen and no control lies above it (a window's backdrop has its window's
  /// controls above).
  static bool Held() { return engine::probe::InputBlocked() && ReadScreen().controls.empty(); }

  /// The promises kept after every step; the first broken one, or empty.
  std::string Check() {
    if (faultSteps == 0 && Held()) {
      // The monkey waits, as a person would, for at most the bound.
      double waited = 0;
      while (Held() && waited < kLongestBlock) {
        actor.Wait(0.5);
        waited += 0.5;
      }
      if (Held())
        return fmt::format("input held for more than {} s: a full-screen block and nothing to tap", kLongestBlock);
    }
    const Json player = actor.Harness().Get("player");
    if (player.IsObject()) {
      for (const char* currency : {"Coin", "Gem", "Energy", "Exp"}) {
        if (player[currency].Exists() && player[currency].Int() < 0) {
          return fmt::format("{} is {}", currency, player[currency].Int());
        }
      }
    }
    const std::vector<std::string> problems = test::BoardProblems(actor.Harness());
    if (!problems.empty()) {
      std::string text = "the board's records and views disagree:";
      for (const std::string& problem : problems) text += "\n  " + problem;
      return text;
    }
    return {};
  }

  Actor& actor;
  MonkeyOptions options;
  std::mt19937_64 random;
  MonkeyResult result;
  int faultSteps = 0;
};

}  // namespace

MonkeyResult RunMonkey(Actor& actor, const MonkeyOptions& options) { return Monkey(actor, options).Run(); }

}  // namespace autoplay
