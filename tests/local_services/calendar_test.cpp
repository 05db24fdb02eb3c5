#include "local_services/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>

#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "local_services/local_services.h"

namespace local_services {
namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

CalendarRule Week() {
  return {.codes = {"Bingo_1", "Floor_1", "Hamburger_1"},
          .epoch = 1800000000,
          .everyDays = 7,
          .lengthSeconds = 6 * kDay,
          .noticeSeconds = 12 * kHour,
          .feature = "week",
          .idBase = 500};
}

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
    EXPECT_EQ(entry["id"].Long(), c.rule.idBase + (c.start - epoch) / (c.rule.everyDays * kDay));
  }
  EXPECT_EQ(CalendarEntries({Week(), Fishing()}, {}, epoch + kDay).Size(), 0) << "nothing is built";
}

// The packaged rules: with every feature built, a player always finds each kind listed once, the week events change
// code from one week to the next, and the shops of bake, key and dig have time to open.
TEST(Calendar, ThePackagedRulesAlwaysListSomethingOfEachKind) {
  // In a zone with summer time, so that windows are seen to keep their time of day across the change.
  const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  struct RestoreZone {
    std::string zone;
    ~RestoreZone() {
      zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
      tzset();
    }
  } restore{zone};
  const Config config = ReadConfig(PackagedConfigFile());
  for (const std::string& built : config.built) {
    EXPECT_TRUE(std::any_of(config.calendar.begin(), config.calendar.end(),
                            [&](const CalendarRule& rule) { return rule.feature == built; }))
        << built << " is built but has no rule";
  }
  std::vector<std::string> everything;
  for (const CalendarRule& rule : config.calendar) {
    everything.push_back(rule.feature);
    if (rule.code == "BakeActivity_0" || rule.code == "SlatFishActivity_0" || rule.code == "DigSandTwo_0") {
      EXPECT_GT(rule.lengthSeconds, 2 * kDay + 2 * kHour) << rule.code;
    }
  }
  // From well before the file's epochs, which a device's clock may be set to.
  const int64_t from = engine::ParseDateTime("2026-10-01 00:00").value();
  std::string lastWeekCode;
  int64_t lastWeekStart = 0;
  for (int64_t now = from; now < from + 220 * kDay; now += 5 * kHour) {
    const engine::Json entries = CalendarEntries(config.calendar, everything, now);
    std::set<std::string> kinds;
    for (const engine::Json& entry : entries.Items()) {
      const std::string code = entry["code"].String();
      kinds.insert(code.substr(0, code.find('_')));
      const auto start = engine::ParseDateTime(entry["startTime"].String());
      const auto end = engine::ParseDateTime(entry["endTime"].String());
      ASSERT_TRUE(start && end) << entry.Dump();
      EXPECT_EQ(engine::ToLocalTime(*start).hour, 0) << entry.Dump();
      for (const char* week : {"Hamburger", "TreasureHunt", "Floor", "Bingo", "LotteryActivity"}) {
        if (!code.starts_with(week) || *start == lastWeekStart) continue;
        EXPECT_NE(code, lastWeekCode) << "successive week events need different codes";
        lastWeekCode = code;
        lastWeekStart = *start;
      }
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(entries.Size())) << "one entry per kind at " << now;
    EXPECT_GE(entries.Size(), 6) << "something of nearly every kind at " << now;
  }
  EXPECT_FALSE(lastWeekCode.empty());
}

TEST(Config, MistakesInTheFileAreNamed) {
  const engine::Json good = engine::ReadJsonAsset("config/local_backend.json");
  struct Case {
    const char* pointer;
    engine::Json value;
    const char* named;
  };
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
    engine::Json broken = good.Clone();
    const std::string pointer = c.pointer;
    const size_t slash = pointer.rfind('/');
    const engine::Json parent = slash == 0 ? broken : broken.At(pointer.substr(0, slash));
    const std::string key = pointer.substr(slash + 1);
    if (parent.IsArray()) {
      parent.Set(std::stoi(key), c.value);
    } else {
      parent.Set(key, c.value);
    }
    try {
      ParseConfig(broken);
      ADD_FAILURE() << c.pointer << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
  EXPECT_NO_THROW(ParseConfig(good));
}

}  // namespace
}  // namespace local_services
