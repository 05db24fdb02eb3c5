// The timed features of the game (events, seasons, activities) plug in here from their own folders, each with one
// registration beside its code, as windows do with `SHELLBAY_WINDOW`. The shared game asks the registry instead of
// naming a feature: the calendar hands out its entries by code, the grant path routes reward ids, the goods
// catalogue takes the features' packs at start-up, the daily and weekly renewals and the main screen's tick call
// every feature, and the module loader loads them in rank order.
//
//   // events/kite_festival/kite_feature.cpp
//   SHELLBAY_FEATURE(KiteFestival, {
//       .rank = 340,
//       .calendar = {{.code = "KiteActivity_0", .always = [](const auto& entry) { ... }}},
//       .loadModule = [] { ... },
//       .registerGoods = [] { ... },
//   });
//
// What a feature adds to the main screen and the board registers in ui/main_screen/side_entries.h and
// board/event_bar.h; what it hears of the board, in board/board_hooks.h and core/currency/currency_hooks.h.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace features {

/// One entry of the live-event calendar, its times in Unix seconds. A missing notice time is the start.
struct CalendarEntry {
  int id = 0;
  std::string code;
  int64_t noticeT = 0;
  int64_t startT = 0;
  int64_t endT = 0;
};

/// How a feature claims calendar codes. Entries in their notice period or running go to the first rule, over all
/// features in rank order, whose code matches (`inWindow`, which may be empty: the code is claimed and nothing else
/// happens); an in-window entry that no rule claims fills the week slot. `always` runs for every matching entry,
/// in its window or not, after the in-window step.
struct CalendarRule {
  std::string code;
  bool prefix = false;  ///< `code` is a prefix rather than the whole code.
  std::function<void(const CalendarEntry& entry, int64_t now)> inWindow;
  std::function<void(const CalendarEntry& entry)> always;

  bool Matches(std::string_view entryCode) const { return prefix ? entryCode.starts_with(code) : entryCode == code; }
};

/// Reward ids from `first` to `last` (both included) that the feature grants itself.
struct RewardRange {
  int first = 0;
  int last = 0;
  std::function<void(int id, int count, int source)> grant;
  /// The id that a granted entry is shown and reported as afterwards (event points take their event's own id); by
  /// default the id itself. `kNotGiven` for an entry that the feature cannot give now: the reward window skips it.
  std::function<int(int id)> shownAs;
  static constexpr int kNotGiven = -1;
};

/// One of a feature's own steps of the save migration: it runs once, when the save's "Version" sorts before
/// `version`, after the shared steps of that version (core/migration/migration_steps.h), and first writes the version
/// when `writesVersion` is set. A step keeps the stored keys of the saves it mends, however old.
struct VersionStep {
  std::string version;
  bool writesVersion = true;
  std::function<void()> run;
};

struct Feature {
  std::string name;
  /// Order among the features for the calendar's rules, the module loader, the steps after the calendar, the
  /// renewals and the tick. Each feature keeps its own number beside its registration, in these bands: the season
  /// pass 100 and the card album 200; the card season and the board events 400-1099, in the order the module loader
  /// takes them (each board event keeps its place in that order beside its registration);
  /// the board activities' and decoration events' ticks 600-699 (the decoration events at 620, after the activities'
  /// checks); the week events 2000-2099, in the order the week switch tests their prefixes; the activities that
  /// settle after the modules from 3000.
  int rank = 0;
  std::vector<CalendarRule> calendar;
  /// A week event: the code prefix that the week slot's code starts with, and its start (true) or end.
  std::string weekPrefix;
  std::function<void(const std::string& code, bool active)> weekSwitch;
  /// After the calendar's entries, before the week switch (the season pass, the decoration events).
  std::function<void()> afterEntries;
  /// The main screen's module loader, after every calendar answer and every level-up.
  std::function<void()> loadModule;
  /// After the calendar's modules have loaded (a race's first settlement).
  std::function<void()> afterModules;
  /// When a returning player enters the game (not a new save's first entry), from the board activities' level on,
  /// before the board activity's dates are worked out: the feature's own start or end of its window.
  std::function<void()> atLogin;
  /// When the main screen sets its buttons from the stored level at start-up, after the shop's and the special
  /// offers' own: the feature's entry, which tests its own level and dates.
  std::function<void()> mainScreenSetup;
  /// Once at start-up, after the fixed goods: the feature's packs, so that a purchase delivered in a later run finds
  /// its goods whether or not the feature runs then.
  std::function<void()> registerGoods;
  /// The packaged tables (JSON objects) that the main load reads for the feature into `GameConfig::FeatureTable`,
  /// before the goods catalogue is built.
  std::vector<std::string> tables;
  std::vector<RewardRange> rewards;
  /// The renewals at the first start of a new day and of a new week; they change the player document and leave the
  /// writing to the renewal.
  std::function<void()> dailyReset;
  std::function<void()> weeklyReset;
  /// Once a second on the main screen, after the shared countdowns: the feature's own ends and expiries.
  std::function<void()> tick;
  /// When a save too old to migrate begins again from the templates, for a player who keeps their progress: what the
  /// feature carries over from the old player document (`oldPlayer`, of version `oldVersion`) into the new one.
  std::function<void(const Json& oldPlayer, const Json& player, const std::string& oldVersion)> keepFromOldSave;
  /// The feature's own steps of the save migration, by version.
  std::vector<VersionStep> versionSteps;
};

/// Adds a feature; a second feature of the same name is a programming error and throws. Returns true, for a static.
bool RegisterFeature(Feature feature);

/// Every registered feature, in rank order (equal ranks by name).
const std::vector<Feature>& AllFeatures();
const Feature* FindFeature(std::string_view name);

// ---- What the shared game asks ----

/// The first rule, in rank order, that claims this code.
const CalendarRule* MatchCalendar(std::string_view code);
/// Every rule that matches this code, in rank order.
std::vector<const CalendarRule*> MatchingCalendarRules(std::string_view code);
/// The week event whose prefix the code starts with, or null.
const Feature* FindWeekEvent(std::string_view code);
/// The range that holds this reward id, or null: the id is then a board piece.
const RewardRange* FindRewardRange(int id);

/// Runs one step of every feature that has it, in rank order. A handler that throws is logged; the others still run.
void RunEach(std::function<void()> Feature::*step);

}  // namespace features

#define SHELLBAY_FEATURE(Name, ...)                                                              \
  [[maybe_unused]] static const bool kFeatureRegistered##Name = ::features::RegisterFeature([] { \
    ::features::Feature feature __VA_ARGS__;                                                     \
    feature.name = #Name;                                                                        \
    return feature;                                                                              \
  }())
