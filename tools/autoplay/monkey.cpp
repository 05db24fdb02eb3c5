#include "monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "activities/chest_ladder/chest_ladder_game.h"
#include "activities/chest_ladder/chest_ladder_schedule.h"
#include "board/event_bar.h"
#include "core/databases/piece_ids.h"
#include "engine/base/calendar.h"
#include "engine/platform/probe.h"
#include "events/fishing/fish_rules.h"
#include "monkey_calendar.h"
#include "monkey_crash.h"
#include "screen_view.h"
#include "support/feature_promises.h"
#include "support/game_probe.h"
#include "support/promises.h"
#include "support/story_save.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/tutorial/guide_page.h"

namespace autoplay {
namespace {

using engine::Json;
namespace game = test::game;

/// Longer than any fade, flight or load: input held for longer than this is a fault.
constexpr double kLongestBlock = 30;

constexpr int kCells = 63;

Json Piece(int id) {
  return Json::Object({{"id", id}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}, {"pt", false}});
}

/// What a player further on holds: a level, the story's tasks before a day and task built in their first look, some
/// coins and energy, and a board of producers in its corners and middle, pairs of products above and room below, with a
/// full card box among the room (a level's reward, whose tap reveals a card of the album).
struct Stage {
  int level;
  int day;
  int task;
  int coin;
  int energy;
  std::vector<std::pair<int, int>> producers;  ///< Cell and piece: the producers, and the card box.
  std::vector<int> pairs;
};

const Stage& StageOf(SaveStage stage) {
  static const Stage middle{15,
                            7,
                            2,
                            800,
                            100,
                            {{0, 9}, {6, 308}, {38, 607}, {50, PieceId::kTopCardBox}},
                            {103, 105, 202, 203, 402, 404, 702}};
  static const Stage late{
      40,
      17,
      3,
      5000,
      300,
      {{0, 9}, {6, 308}, {24, 607}, {31, 1107}, {38, 1803}, {56, 1403}, {58, PieceId::kTopCardBox}, {62, 1607}},
      {103, 105, 107, 202, 203, 402, 404, 406, 502, 702, 704, 802, 1002, 1202, 1302, 1502}};
  return stage == SaveStage::kLate ? late : middle;
}

Json Board(const Stage& stage) {
  Json slots = Json::Array();
  size_t next = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    const auto producer = std::find_if(stage.producers.begin(), stage.producers.end(),
                                       [cell](const auto& entry) { return entry.first == cell; });
    if (producer != stage.producers.end()) {
      slots.Push(Piece(producer->second));
    } else if (next < stage.pairs.size() * 2) {
      slots.Push(Piece(stage.pairs[next++ / 2]));
    } else {
      slots.Push(Json::Object());
    }
  }
  return slots;
}

/// The running entry of `code` that the monkey's calendar answers at `now`; null when none runs.
Json RunningEntry(const std::string& code, int64_t now) {
  const Json entries = CalendarAnswer(now);
  for (int i = 0; i < entries.Size(); ++i) {
    const Json entry = entries[i];
    const auto start = engine::ParseDateTime(entry["startTime"].String());
    const auto end = engine::ParseDateTime(entry["endTime"].String());
    if (entry["code"].String() == code && start && end && *start <= now && now < *end) return entry;
  }
  return Json(nullptr);
}

/// What a player further on may hold of the features that no tap reaches from a fresh start: a fishing passport for the
/// running fishing event (granted from outside the event, as a bought pass would be), a chest ladder left with its cat
/// out and keys to go on, and, late, a bought monthly card and membership. The stage's player document takes them.
std::vector<std::pair<std::string, Json>> FeatureHoldings(SaveStage kind, int64_t now) {
  std::vector<std::pair<std::string, Json>> held;
  if (const Json fishing = RunningEntry(fishing::kCalendarCode, now); fishing.IsObject()) {
    const auto none = [] { return Json::Object({{"achieve", 0}, {"num", 0}}); };
    const int64_t start = engine::ParseDateTime(fishing["startTime"].String()).value_or(now);
    const int64_t end = engine::ParseDateTime(fishing["endTime"].String()).value_or(now);
    held.emplace_back("/FishSaveData", Json::Object({{"className", "FishSaveData"},
                                                     {"startT", start},
                                                     {"endT", end},
                                                     {"state", 0},
                                                     {"noUse", false},
                                                     {"bait", 12},
                                                     {"fishDrawItems", Json::Array({none(), none(), none(), none()})},
                                                     {"pass", Json::Object({{"point", 40},
                                                                            {"step", 2},
                                                                            {"receive", Json::Array({1, 0, 0})},
                                                                            {"unlock", false},
                                                                            {"unLocks", Json::Array({false, false})},
                                                                            {"finalGain", false}})}}));
  }
  if (ChestLadder::InWindow(now)) {
    held.emplace_back(
        "/ChestActivity",
        Json::Object(
            {{"endT", ChestLadder::EndOfWindow(now)},
             {"round", 0},
             {"level", 1},
             {"point", 10 * ChestLadder::kPointsPerKey},
             {"cat", 2},
             {"revive", false},
             {"payCount", 0},
             {"reward", Json::Array()},
             {"pass",
              Json::Object({{"point", 0}, {"step", 0}, {"receive", Json::Array({0, 0})}, {"unlock", false}})}}));
  }
  if (kind == SaveStage::kLate) {
    constexpr int64_t kDay = 86400;
    held.emplace_back("/Weekly", Json::Object({{"start", now - kDay}, {"end", now + 6 * kDay}, {"receive", 0}}));
    held.emplace_back("/VipPack", now + 20 * kDay);
  }
  return held;
}

/// A save of the given stage, written as the playtest lines that write it again.
void PrepareSave(Actor& actor, SaveStage kind) {
  if (kind == SaveStage::kNew) return;
  actor.NewSave();
  const Stage& stage = StageOf(kind);
  const auto set = [&](const char* which, const char* pointer, const Json& value) {
    actor.Harness().SetDocument(which, pointer, value);
    actor.Note(fmt::format("set {} {} {}", which, pointer, value.Dump()));
  };
  set("player", "/Level", stage.level);
  set("player", "/Day", stage.day);
  set("player", "/Task", stage.task);
  set("player", "/Renovate",
      test::StoryBuiltTo(actor.Harness().Get("player", "/Renovate"), stage.day, stage.task, test::BuiltLooks::kFirst));
  set("player", "/Coin", stage.coin);
  set("player", "/Energy", stage.energy);
  set("board", "/Slot", Board(stage));
  for (const auto& [pointer, value] : FeatureHoldings(kind, actor.Now())) set("player", pointer.c_str(), value);
  // The first orders ask for goods that the board holds, so that serving, paying out and the next orders come soon.
  const std::pair<const char*, std::vector<int>> orders[] = {{"Dario", {103}}, {"SuQing", {202, 105}}, {"Hai", {402}}};
  for (size_t slot = 0; slot < std::size(orders); ++slot) {
    set("board", fmt::format("/Order/{}", slot).c_str(),
        Json::Object({{"customer", orders[slot].first},
                      {"goods", Json::ArrayOf(orders[slot].second)},
                      {"reward", Json::Array()},
                      {"poolIndex", 0},
                      {"cardBag", -1}}));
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
      // The stepped clock waits for every answer before the next frame, so a slow answer lands where a quick one
      // would: any delay under the request's timeout plays the same game, and a short one keeps the run fast.
      return Json::Object({{"faults", Json::Array({Json::Object({{"path", "/"}, {"delay", 50}})})}});
    case 3:
      return Json::Object({{"faults", Json::Array({Json::Object({{"path", "/"}, {"code", 1}})})}});
    case 4:
      return Json::Object({{"faults", Json::Array({Json::Object({{"path", "/"}, {"body", "<html>"}})})}});
    default:
      return Json::Object({{"faults", Json::Array()}});
  }
}

const char* StageWord(SaveStage stage) {
  switch (stage) {
    case SaveStage::kNew:
      return "new";
    case SaveStage::kMiddle:
      return "middle";
    case SaveStage::kLate:
      return "late";
  }
  return "";
}

class Monkey {
 public:
  Monkey(Actor& actor, const MonkeyOptions& options) : actor(actor), options(options), random(options.seed) {}

  MonkeyResult Run() {
    CrashWatch watch(options.seed, StageWord(options.stage), actor.Now(), actor.Lines());
    try {
      actor.Server(MonkeyDeployment());
      PrepareSave(actor, options.stage);
      Enter();
    } catch (const std::exception& error) {
      result.fault = fmt::format("before the first step: {}", error.what());
      return result;
    }
    for (result.steps = 1; result.steps <= options.steps; ++result.steps) {
      watch.Step(result.steps);
      try {
        Act();
        if (!actor.Running()) Enter();
        for (const std::string& window : test::game::OpenWindows()) result.windows.insert(window);
        result.areas.insert(test::game::CurrentArea());
        NoteWarnings();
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

  void NoteWarnings() {
    for (const std::string& text : actor.Harness().TakeWarnings()) {
      std::string kind;
      for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit) {
          kind += c;
        } else if (kind.empty() || kind.back() != '#') {
          kind += '#';
        }
      }
      MonkeyResult::Warning& warning = result.warnings[kind];
      if (warning.count++ == 0) {
        warning.text = text;
        warning.firstStep = result.steps;
      }
    }
  }

  /// Any control, but the cells are most of them: half the taps go to the buttons alone, and a complete order is
  /// served as often as not, so that the taps reach the windows and the orders move on as a person's would.
  std::string PickControl(const ScreenView& view) {
    if (const auto serve = view.Find("serveButton"); serve && Pick(2)) return *serve;
    std::vector<std::string> buttons;
    for (const std::string& control : view.controls) {
      if (control.find("ChessBoard/") == std::string::npos || control.find("/cell") == std::string::npos) {
        buttons.push_back(control);
      }
    }
    const std::vector<std::string>& from = !buttons.empty() && Pick(2) ? buttons : view.controls;
    return from[static_cast<size_t>(Pick(from.size()))];
  }

  /// A shown side entry, main or board copy, or a control of a shown board widget: the ways into the timed features,
  /// as their registries list them. Empty when none shows.
  std::string PickFeatureControl(const ScreenView& view, bool widgets) {
    std::vector<std::pair<std::string, std::string>> found;  // The control and what it belongs to.
    if (!widgets) {
      for (const ui::SideEntry& entry : ui::AllSideEntries()) {
        for (const std::string& name : {entry.name, entry.boardName}) {
          if (name.empty()) continue;
          if (const auto control = view.Find(name)) found.emplace_back(*control, name);
        }
      }
    } else {
      for (const EventBar::BoardWidget& widget : EventBar::AllBoardWidgets()) {
        const std::string inside = "/" + widget.name + "/";
        for (const std::string& control : view.controls) {
          if (control.find(inside) != std::string::npos || control.ends_with("/" + widget.name))
            found.emplace_back(control, widget.name);
        }
      }
    }
    if (found.empty()) return {};
    const auto& [control, owner] = found[static_cast<size_t>(Pick(found.size()))];
    result.entries.insert(owner);
    return control;
  }

  /// Now and then a page is opened by its registered name, as a link in a mail or a notice would open it: pages that
  /// no entry leads to today (the card album's and the dice board's, whose checks nothing calls, with their notices,
  /// countdown and end; the daily offers) or that lie a few taps deep inside another (the pass's purchase and end, the
  /// shops, the race's and the ladder's pages). Taps go on from there as from any window. Only pages the game queues
  /// itself and that need nothing from their opener are listed (a notice without its argument is the start's).
  /// Not from a new save, whose first tutorials come before any of these pages unlocks; false when the game is not at
  /// its main screen, or while a tutorial holds the screen, where no link reaches.
  bool OpenDeepPage() {
    static const std::vector<std::string> pages = [] {
      const std::vector<std::string> registered = ui::RegisteredWindowClasses();
      std::vector<std::string> found;
      for (const char* page :
           {"CardPage", "MonopolyPage", "MonopolyShopPage", "ButterFlyPage", "PuggsyPage", "ActivityEndPassBuyPage",
            "SeasonFinalChoicePage", "SeasonRewardPage", "SeasonPointPage", "CardSeasonPage", "TreasureHousePackPage",
            "ChestActivityPage", "OneDayTaskPage", "MonopolyNoticePage", "CardNoticePage", "CardCountDownWindow",
            "CardEndWindow", "DailyPage"}) {
        if (std::binary_search(registered.begin(), registered.end(), page)) found.emplace_back(page);
      }
      return found;
    }();
    if (options.stage == SaveStage::kNew || pages.empty() || !actor.Running() || !game::MainLoadFinished() ||
        GuidePage::isGuiding())
      return false;
    const std::string& page = pages[static_cast<size_t>(Pick(pages.size()))];
    actor.Note("open " + page);
    actor.Harness().Open(page);
    return true;
  }

  /// A calendar fault begins, or the one that runs ends. Half the time the player closes the game and comes back at
  /// once, so that the next start asks the spoiled calendar; otherwise the next start or level-up does.
  void CalendarStep() {
    if (calendarSteps > 0) return;
    CalendarFaultCommand fault = SpoilCalendar(random, actor.Now());
    if (fault.commands.IsNull()) return;
    ++result.calendarFaults[FaultName(fault.kind)];
    result.calendarLog.push_back(fmt::format("step {}: {}", result.steps, fault.what));
    actor.Server(fault.commands);
    calendarSteps = 10 + Pick(150);
    if (Pick(2)) Restart(0);
  }

  void Restart(int64_t after) {
    Leave();
    ++result.restarts;
    if (after > 0) actor.SetClock(actor.Now() + after);
    Enter();
  }

  void Act() {
    const ScreenView view = ReadScreen();
    const int roll = Pick(1000);
    // The taps into the features fall back to any control when none shows.
    const std::string feature = roll >= 360 && roll < 460 ? PickFeatureControl(view, roll >= 425) : std::string();
    if (!feature.empty()) {
      actor.Tap(feature);
    } else if (roll >= 460 && roll < 470 && OpenDeepPage()) {
      // The page that opened is this step's act.
    } else if (roll < 470 && !view.controls.empty()) {
      const std::string control = PickControl(view);
      actor.Tap(control);
      // A selected piece is used by a second tap (a producer makes, a box opens): a third of the cells tapped get one,
      // when the cell still shows after the first.
      if (control.find("/cell") != std::string::npos && Pick(3) == 0) {
        actor.Wait(0.2);
        const ScreenView after = ReadScreen();
        if (std::find(after.controls.begin(), after.controls.end(), control) != after.controls.end())
          actor.Tap(control);
      }
    } else if (roll < 650 && view.cells.size() >= 2) {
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
    } else if (roll < 710) {
      actor.Tap(fmt::format("{},{}", Pick(750), Pick(1500)));
    } else if (roll < 860) {
      actor.Wait(static_cast<double>(Pick(40)) / 10);
    } else if (roll < 910) {
      actor.Wait(static_cast<double>(30 + Pick(300)));
    } else if (roll < 960) {
      // Closing the game, at any moment, and coming back after a while.
      Restart(Pick(4) ? Pick(3600) : Pick(3 * 86400));
    } else if (roll < 985) {
      ++result.faults;
      actor.Server(RandomFault(random));
      faultSteps = 1 + Pick(8);
    } else {
      CalendarStep();
    }
    if (calendarSteps > 0 && --calendarSteps == 0) {
      actor.Server(HealCalendar());
      if (Pick(2)) Restart(0);
    }
    // A fault of the network lasts a few steps. A login that failed meanwhile is not tried again by the game, so the
    // player closes it and starts again once the network is back, as a person would.
    if (faultSteps > 0 && --faultSteps == 0) {
      actor.Server(Json::Object({{"faults", Json::Array()}}));
      if (test::game::CurrentArea() == "login" && actor.Running()) {
        Leave();
        Enter();
      }
    }
  }

  /// Starts the game. With the backend sound it must enter; while a fault lasts a start may stay at the login.
  void Enter() {
    const bool backendSound = faultSteps == 0;
    if (!actor.Start() && backendSound) throw std::runtime_error("the game did not enter, with the backend sound");
  }

  /// Closes the game as a kill would: what the ending logs is checked as any step's log is.
  void Leave() {
    // The game may have ended its own run within the step (a deleted account quits it): nothing is left to close.
    if (!actor.Running()) return;
    actor.Stop();
    if (const std::vector<std::string>& errors = actor.Harness().StopErrors(); !errors.empty()) {
      std::string text = "errors logged while the game was closed:";
      for (const std::string& error : errors) text += "\n  " + error;
      throw std::runtime_error(text);
    }
  }

  /// The promises kept after every step; the first broken one, or empty.
  std::string Check() {
    if (faultSteps == 0 && test::InputHeld()) {
      // The monkey waits, as a person would, for at most the bound.
      double waited = 0;
      while (test::InputHeld() && waited < kLongestBlock) {
        actor.Wait(0.5);
        waited += 0.5;
      }
      if (test::InputHeld())
        return fmt::format("input held for more than {} s: a full-screen block and nothing to tap", kLongestBlock);
    }
    std::vector<std::string> problems = test::PromiseProblems(actor.Harness());
    if (problems.empty() && game::MainLoadFinished() && !test::SideEntryProblems().empty()) {
      // The entries are written once a second: a view behind its feature is given that second to catch up.
      actor.Wait(1.1);
      problems = test::SideEntryProblems();
    }
    if (!problems.empty()) {
      std::string text = "broken promises:";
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
  /// Steps left of the calendar's fault; 0 while it answers by its rules.
  int calendarSteps = 0;
};

}  // namespace

MonkeyResult RunMonkey(Actor& actor, const MonkeyOptions& options) { return Monkey(actor, options).Run(); }

std::vector<std::string> WindowsNeverMet(const std::set<std::string>& met) {
  const std::vector<std::string> registered = ui::RegisteredWindowClasses();
  std::set<std::string> classes;
  for (const std::string& name : met) {
    std::string owner;
    for (const std::string& window : registered) {
      if (window == name) {
        owner = window;
        break;
      }
      // A variant belongs to the longest family that it starts with.
      if (window.ends_with('_') && name.starts_with(window) && window.size() > owner.size()) owner = window;
    }
    if (!owner.empty()) classes.insert(owner);
  }
  std::vector<std::string> never;
  for (const std::string& window : registered) {
    if (!classes.contains(window)) never.push_back(window);
  }
  return never;
}

}  // namespace autoplay
