/*
 * Checks the event calendar at three levels: hand-made rules at chosen moments, the packaged
 * configuration through a simulated year, and the configuration parser on broken input. The first
 * tests pass rules, the list of built features and a time to CalendarEntries, and compare the JSON
 * it returns with windows worked out by hand. The year test samples the same function hour by
 * hour, gathers what it sees by entry id and only then judges whole editions. It changes the
 * process's time zone while it runs and puts it back at the end.
 */
#include "local_services/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "local_services/local_services.h"

namespace local_services {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

// Six days of running in a period of seven, announced twelve hours ahead, leave a gap of half a
// day in which nothing is listed: from day 6 to day 6 and 12 hours.
CalendarRule Week() {
  return {.codes = {"Bingo_1", "Floor_1", "Hamburger_1"},
          .epoch = 1800000000,
          .everyDays = 7,
          .lengthSeconds = 6 * kDay,
          .noticeSeconds = 12 * kHour,
          .feature = "week",
          .idBase = 500};
}

// Without a notice but with keepEnded, an edition stays listed from its start until the next one
// begins, although it runs for only three of the seven days.
CalendarRule Fishing() {
  return {.code = "FishActivity_0",
          .epoch = 1800000000,
          .everyDays = 7,
          .lengthSeconds = 3 * kDay,
          .keepEnded = true,
          .feature = "fishing",
          .idBase = 600};
}

TEST(Calendar, EachRuleGivesTheRunningWindowTheAnnouncedOneOrTheLastEnded) {
  const int64_t epoch = 1800000000;
  struct Case {
    const char* what;
    CalendarRule rule;
    int64_t now;
    const char* code;  ///< None: nothing listed.
    int64_t start;
    bool hasNotice;
  };
  // The cases sit on the edges: a notice counts from its first second, and a kept edition gives
  // way exactly when the next one starts. Editions also extend backwards from the epoch. The one a
  // week before it is number -1, which must wrap round to the last of three codes, Hamburger_1,
  // while edition 3 at day 21 wraps forward to Bingo_1.
  const Case cases[] = {
      {"before the first notice", Week(), epoch - 13 * kHour, nullptr, 0, false},
      {"the first, announced", Week(), epoch - 12 * kHour, "Bingo_1", epoch, true},
      {"the first, running", Week(), epoch + kDay, "Bingo_1", epoch, true},
      {"between two, before the notice", Week(), epoch + 6 * kDay + kHour, nullptr, 0, false},
      {"the second, announced", Week(), epoch + 7 * kDay - kHour, "Floor_1", epoch + 7 * kDay, true},
      {"codes cycle", Week(), epoch + 21 * kDay, "Bingo_1", epoch + 21 * kDay, true},
      {"running at its start", Fishing(), epoch + 7 * kDay, "FishActivity_0", epoch + 7 * kDay, false},
      {"kept after its end", Fishing(), epoch + 7 * kDay + 3 * kDay, "FishActivity_0", epoch + 7 * kDay, false},
      {"kept until the next", Fishing(), epoch + 14 * kDay - 1, "FishActivity_0", epoch + 7 * kDay, false},
      {"running before the epoch", Week(), epoch - 7 * kDay + kHour, "Hamburger_1", epoch - 7 * kDay, true},
      {"kept before the epoch", Fishing(), epoch - kDay, "FishActivity_0", epoch - 7 * kDay, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Json entries = CalendarEntries({c.rule}, {c.rule.feature}, c.now);
    // A null code marks the moments at which the list must be empty, so there is no entry to look
    // into.
    if (!c.code) {
      EXPECT_EQ(entries.Size(), 0);
      continue;
    }
    ASSERT_EQ(entries.Size(), 1);
    const engine::Json entry = entries[0];
    EXPECT_EQ(entry["code"].String(), c.code);
    EXPECT_EQ(engine::ParseDateTime(entry["startTime"].String()), c.start);
    EXPECT_EQ(engine::ParseDateTime(entry["endTime"].String()), c.start + c.rule.lengthSeconds);
    EXPECT_EQ(entry["noticeTime"].IsNull(), !c.hasNotice);
    if (c.hasNotice) {
      EXPECT_EQ(engine::ParseDateTime(entry["noticeTime"].String()), c.start - c.rule.noticeSeconds);
    }
    // The id follows from the edition's number, not from the code: for the week rule the first
    // edition is 500, the second 501 and the one before the epoch 499. The division is exact
    // because the starts in the table lie whole periods from the epoch.
    EXPECT_EQ(entry["id"].Long(), c.rule.idBase + (c.start - epoch) / (c.rule.everyDays * kDay));
  }
  // The epoch plus one day falls inside a window of both rules, so only the empty list of built
  // features can leave the result empty.
  EXPECT_EQ(CalendarEntries({Week(), Fishing()}, {}, epoch + kDay).Size(), 0) << "nothing is built";
}

// The year that the packaged rules give a player who comes every day, feature by feature: how often each begins,
// on which weekday, for how long, how early it is announced and how many editions the year holds. Successive editions
// are told apart by their ids, and by their codes wherever the code carries a number.
TEST(Calendar, ThePackagedYearGivesEveryFeatureItsWindows) {
  // In a zone with summer time, so that windows are seen to keep their time of day across the change.
  const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
  // The old value is already copied into a string, because setenv may invalidate the pointer that
  // getenv returned. tzset then makes the C library take up the new zone.
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // The destructor restores the zone even when a failed ASSERT returns early from the test, so
  // later tests in the process don't run in Berlin time. An empty string stands for a variable
  // that wasn't set.
  struct RestoreZone {
    std::string zone;
    ~RestoreZone() {
      zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
      tzset();
    }
  } restore{zone};
  constexpr int kMonday = 1;
  constexpr int kWednesday = 3;
  constexpr int kThursday = 4;
  constexpr int kFriday = 5;
  struct Expected {
    const char* feature;
    int everyDays;  ///< 0: a single edition.
    int64_t length;
    int64_t notice;
    int weekday;
    int editions;  ///< Beginning within the year.
    bool keptAfterEnd;
  };
  // The counts fit a year of 364 days, which is 52 whole weeks: 13 editions of 28 days, 26 of 14
  // or 52 of 7. A change to a packaged rule's period, length, notice or weekday has to be repeated
  // here.
  const Expected year[] = {
      {"season", 28, 28 * kDay, 0, kMonday, 13, false},
      {"cardSeason", 0, 42 * kDay, 0, kMonday, 1, false},
      {"decoration", 14, 13 * kDay, 24 * kHour, kMonday, 26, false},
      {"week", 7, 6 * kDay, 0, kMonday, 52, false},
      {"fishing", 14, 3 * kDay, 0, kMonday, 26, true},
      {"bake", 14, 3 * kDay, 0, kMonday, 26, true},
      {"race", 14, 2 * kDay, 0, kWednesday, 26, false},
      {"dig", 14, 3 * kDay, 24 * kHour, kThursday, 26, false},
      {"ladder", 14, 3 * kDay, 0, kFriday, 26, false},
      {"keyTreasure", 14, 3 * kDay, 24 * kHour, kFriday, 26, true},
  };
  const Config config = ReadConfig(PackagedConfigFile());
  // The two loops compare the names in both directions: a built feature needs a rule, and a
  // feature expected here has to be built, or its rule would list nothing.
  for (const std::string& built : config.built) {
    EXPECT_TRUE(std::any_of(config.calendar.begin(), config.calendar.end(),
                            [&](const CalendarRule& rule) { return rule.feature == built; }))
        << built << " is built but has no rule";
  }
  for (const Expected& e : year) {
    EXPECT_NE(std::find(config.built.begin(), config.built.end(), e.feature), config.built.end()) << e.feature;
  }

  struct Seen {
    std::string feature;
    std::string code;
    int64_t start = 0;
    int64_t end = 0;
    int64_t notice = 0;
    int64_t first = 0;
    int64_t last = 0;
  };
  std::map<int64_t, Seen> seen;
  // Hour by hour through the year, from a week before it so that what runs into the year is known.
  const int64_t from = engine::ParseDateTime("2027-01-04 00:00").value();
  // Counted in local days, the year ends at midnight even though the clocks change within it.
  const int64_t to = engine::AddLocalDays(from, 364);
  for (int64_t now = from - 7 * kDay; now < to; now += kHour) {
    std::map<std::string, int> listed;
    for (const CalendarRule& rule : config.calendar) {
      // Passing one rule at a time ties the entry to its feature and allows at most one entry. A
      // rule whose feature isn't built gives none and is skipped.
      const engine::Json entries = CalendarEntries({rule}, config.built, now);
      if (entries.Size() == 0) continue;
      ASSERT_EQ(entries.Size(), 1);
      const engine::Json entry = entries[0];
      Seen row{.feature = rule.feature,
               .code = entry["code"].String(),
               .start = engine::ParseDateTime(entry["startTime"].String()).value(),
               .end = engine::ParseDateTime(entry["endTime"].String()).value(),
               .notice = entry["noticeTime"].IsNull() ? 0 : engine::ParseDateTime(entry["noticeTime"].String()).value(),
               .first = now,
               .last = now};
      // The id identifies an edition across the samples. Its first sighting stores the row; later
      // ones must agree with it on feature, code, start and end, and only move the last hour
      // forward.
      auto [at, added] = seen.emplace(entry["id"].Long(), row);
      if (!added) {
        ASSERT_EQ(at->second.feature, row.feature) << "two features share the id " << at->first;
        ASSERT_EQ(at->second.code, row.code) << at->first;
        ASSERT_EQ(at->second.start, row.start) << at->first;
        ASSERT_EQ(at->second.end, row.end) << at->first;
        at->second.last = now;
      }
      ++listed[rule.feature];
    }
    // Several rules may share a feature, but their windows, notices and kept editions must not
    // overlap: two entries in the same hour make the count 2.
    for (const auto& [feature, count] : listed) ASSERT_EQ(count, 1) << feature << " twice at " << now;
  }

  for (const Expected& e : year) {
    SCOPED_TRACE(e.feature);
    std::vector<const Seen*> editions;
    for (const auto& [id, row] : seen) {
      // An edition that was already running when the year began, or one announced in its last days
      // for a start after it, may have been seen as well but isn't counted.
      if (row.feature == e.feature && row.start >= from && row.start < to) editions.push_back(&row);
    }
    std::sort(editions.begin(), editions.end(), [](const Seen* a, const Seen* b) { return a->start < b->start; });
    ASSERT_EQ(static_cast<int>(editions.size()), e.editions);
    std::map<std::string, int> lastNumber;
    for (size_t i = 0; i < editions.size(); ++i) {
      const Seen& row = *editions[i];
      SCOPED_TRACE(row.code + " from " + engine::FormatLocalTime(row.start, "yyyy-MM-dd HH:mm"));
      const engine::DateTime local = engine::ToLocalTime(row.start);
      EXPECT_EQ(local.weekday, e.weekday);
      EXPECT_EQ(local.hour, 0);
      // Whole days are local days: a window ends at the time of day it began, across a change of summer time.
      EXPECT_EQ(row.end, engine::AddLocalDays(row.start, static_cast<int>(e.length / kDay)) + e.length % kDay);
      // The division keeps whole days only, so the notices in the table must be multiples of a
      // day. With 0 the expected notice is the start itself, which is also what an entry without a
      // notice time is taken to have.
      const int64_t notice = engine::AddLocalDays(row.start, -static_cast<int>(e.notice / kDay));
      EXPECT_EQ(row.notice ? row.notice : row.start, notice);
      // A player who comes at any hour of its notice or its run finds it.
      EXPECT_EQ(row.first, notice);
      // The samples are an hour apart and an ended edition may vanish at its end, so the last
      // sighting can be one hour before it.
      EXPECT_GE(row.last, row.end - kHour);
      // The last edition of the year has no successor in the list to measure against. For the
      // others the listing must reach the next one's notice, less the hour between samples; a
      // stored notice of 0 would make this bound far too low to catch anything but applies only
      // where none is expected.
      if (e.keptAfterEnd && i + 1 < editions.size()) {
        EXPECT_GE(row.last, editions[i + 1]->start - editions[i + 1]->notice - kHour) << "kept until the next";
      }
      // The first edition has nothing before it to compare with. This also keeps the period of 0
      // of a single edition out of the comparison below.
      if (i == 0) continue;
      const Seen& before = *editions[i - 1];
      EXPECT_EQ(engine::ToLocalTime(before.start).weekday, local.weekday);
      EXPECT_EQ(row.start, engine::AddLocalDays(before.start, e.everyDays));
      // Codes without a number of their own (the board events) are told apart by their windows and ids alone.
      const std::set<std::string> fixed = {"FishActivity_0", "BakeActivity_0", "SlatFishActivity_0",
                                           "DigSandTwo_0",   "StarTrek_1",     "SubjectActivity_5"};
      if (!fixed.contains(row.code)) {
        EXPECT_NE(row.code, before.code) << "successive editions need different codes";
      }
    }
    // The week events number their editions, one kind after the other: Bingo_1, then Bingo_2 when bingo comes again.
    if (std::string(e.feature) == "week") {
      for (const Seen* row : editions) {
        // Bingo_2 splits into the kind Bingo and the number 2. A kind not met before starts from
        // the map's default of 0, so its first edition in the year must carry number 1.
        const size_t cut = row->code.find('_');
        const std::string kind = row->code.substr(0, cut);
        const int number = std::stoi(row->code.substr(cut + 1));
        EXPECT_EQ(number, lastNumber[kind] + 1) << row->code;
        lastNumber[kind] = number;
      }
      // The map gains a key for each kind met, so its size shows that five kinds took their turn.
      EXPECT_EQ(lastNumber.size(), 5u);
    }
  }
  // The shops of the bake, the key event and the dig open after two days and close two hours before the end.
  for (const CalendarRule& rule : config.calendar) {
    if (rule.code == "BakeActivity_0" || rule.code == "SlatFishActivity_0" || rule.code == "DigSandTwo_0") {
      // The comparison is strict because at exactly 50 hours the shop would close the moment it
      // opens. With three days it opens at hour 48 and closes at hour 70, which leaves 22 hours.
      EXPECT_GT(rule.lengthSeconds, 2 * kDay + 2 * kHour) << rule.code;
    }
  }
}

// The series has two editions, on day 0 and day 7, and {n} takes 2 for the first and 3 for the
// second. Day 15 would belong to a third edition in an endless series; here the second stays
// listed, even on day 100. Before the epoch there is nothing, unlike the endless fishing rule
// above.
TEST(Calendar, ASeriesWithACountHasNothingBeforeItAndKeepsOnlyItsLast) {
  const int64_t epoch = 1800000000;
  CalendarRule once = Fishing();
  once.code = "newCard_{n}";
  once.numbers = {2, 3};
  once.editions = 2;
  struct Case {
    int64_t now;
    const char* code;  ///< None: nothing listed.
    int64_t start;
  };
  const Case cases[] = {
      {epoch - kDay, nullptr, 0},
      {epoch, "newCard_2", epoch},
      {epoch + 10 * kDay, "newCard_3", epoch + 7 * kDay},
      {epoch + 15 * kDay, "newCard_3", epoch + 7 * kDay},
      {epoch + 100 * kDay, "newCard_3", epoch + 7 * kDay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now - epoch);
    const engine::Json entries = CalendarEntries({once}, {once.feature}, c.now);
    if (!c.code) {
      EXPECT_EQ(entries.Size(), 0);
      continue;
    }
    ASSERT_EQ(entries.Size(), 1);
    EXPECT_EQ(entries[0]["code"].String(), c.code);
    EXPECT_EQ(engine::ParseDateTime(entries[0]["startTime"].String()), c.start);
  }
  once.keepEnded = false;
  EXPECT_EQ(CalendarEntries({once}, {once.feature}, epoch + 15 * kDay).Size(), 0) << "over, and not kept";
}

TEST(Config, MistakesInTheFileAreNamed) {
  const engine::Json good = engine::ReadJsonAsset("config/local_backend.json");
  struct Case {
    const char* pointer;
    engine::Json value;
    const char* named;
  };
  // Each case breaks one value of the good file and names the text that the error must contain,
  // mostly the place, so that whoever edits the file can find the mistake.
  const Case cases[] = {
      {"/rankKey", "short", "rankKey"},
      {"/nicknames", engine::Json::Array({"a"}), "nicknames"},
      {"/switches", engine::Json::Array(), "switches"},
      {"/answers", engine::Json::Object({{"pay", "sure"}}), "answers"},
      {"/mails/0/to", "nobody", "mails[0]"},
      {"/mails/0/reward", engine::Json::Array({engine::Json::Object({{"id", "x"}})}), "mails[0].reward"},
      {"/calendar/rules/0/lengthDays", 40, "calendar.rules[0]"},
      {"/calendar/rules/0/epoch", "soon", "soon"},
      {"/giftCodes/0/code", "", "giftCodes[0]"},
  };
  for (const Case& c : cases) {
    // The copy is needed because Set writes through the handle into the shared document. Without
    // it the mistakes would pile up and the good file would fail at the end.
    engine::Json broken = good.Clone();
    const std::string pointer = c.pointer;
    const size_t slash = pointer.rfind('/');
    // The pointer is cut at its last slash: /mails/0/to gives the parent /mails/0 and the key
    // "to". With /rankKey the only slash is at 0, so the parent is the document itself.
    const engine::Json parent = slash == 0 ? broken : broken.At(pointer.substr(0, slash));
    const std::string key = pointer.substr(slash + 1);
    if (parent.IsArray()) {
      parent.Set(std::stoi(key), c.value);
    } else {
      parent.Set(key, c.value);
    }
    try {
      ParseConfig(broken);
      // This records a failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << c.pointer << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
  // The unchanged file must parse, which shows that the refusals above came from the single
  // changed value.
  EXPECT_NO_THROW(ParseConfig(good));
}

}  // namespace
}  // namespace local_services
