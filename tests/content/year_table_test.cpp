// The year of events as docs/content.md tells it, against the local backend's calendar that the default deployment
// runs: every rule that the calendar lists has its row, and each row says the rule's codes, weekday, length, notice
// and editions. And every code the calendar can hand out is claimed by a registered feature, so that no window of the
// year falls on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/features/feature_registry.h"
#include "engine/assets/assets.h"
#include "engine/base/calendar.h"
#include "local_services/config.h"
#include "local_services/local_services.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;
using local_services::CalendarRule;

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;

struct Row {
  std::string feature;
  std::vector<std::string> codes;  ///< The backticked names of the code column, in order.
  std::string codeText;
  std::string when;
  std::string length;
  std::string notice;
  std::string editions;
};

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line.substr(1));
  for (std::string cell; std::getline(stream, cell, '|');) cells.push_back(Trim(cell));
  return cells;
}

std::vector<std::string> Backticked(const std::string& text) {
  std::vector<std::string> names;
  const std::regex tick("`([^`]+)`");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tick); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

/// The section of docs/content.md on the year: its text, and its table's rows below the heading line.
struct YearSection {
  std::string text;
  std::vector<Row> rows;
};

YearSection ReadYearSection(const std::string& markdown) {
  YearSection section;
  std::stringstream lines(markdown);
  bool inside = false;
  int tableLine = 0;
  std::string feature;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("## ")) {
      if (inside) break;
      inside = line == "## The year of events";
      continue;
    }
    if (!inside) continue;
    section.text += line + "\n";
    if (!line.starts_with("|")) continue;
    if (++tableLine <= 2) continue;  // The heading and its rule.
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() < 6) continue;
    // A row with an empty first cell goes on with the feature above it.
    if (!cells[0].empty()) feature = cells[0];
    section.rows.push_back({.feature = feature,
                            .codes = Backticked(cells[1]),
                            .codeText = cells[1],
                            .when = cells[2],
                            .length = cells[3],
                            .notice = cells[4],
                            .editions = cells[5]});
  }
  return section;
}

std::string ProjectFile(const std::string& path) {
  // The assets folder of a build is a link to the project's own, beside its docs.
  const fs::path root = fs::canonical(engine::AssetPath("config")).parent_path().parent_path();
  std::ifstream file(root / path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string WithNumber(std::string code, const std::string& number) {
  const size_t at = code.find("{n}");
  if (at != std::string::npos) code.replace(at, 3, number);
  return code;
}

/// The part of a code before its number: "season_" of "season_{n}", the whole of a code without one.
std::string Stem(const std::string& code) { return code.substr(0, code.find("{n}")); }

/// The numbers that a code column gives a numbered code: "`season_1` to `season_4`" gives 1 to 4,
/// "`MainDecorActivity_3` and `_4`" gives 3 and 4.
std::set<int> NumbersNamed(const Row& row, const std::string& stem) {
  std::set<int> numbers;
  const std::regex numbered("^(" + stem + "|_)([0-9]+)$");
  std::vector<int> inOrder;
  for (const std::string& name : row.codes) {
    std::smatch match;
    if (std::regex_match(name, match, numbered)) inOrder.push_back(std::stoi(match[2]));
  }
  numbers.insert(inOrder.begin(), inOrder.end());
  if (inOrder.size() == 2 && row.codeText.find("` to `") != std::string::npos) {
    for (int n = inOrder[0]; n <= inOrder[1]; ++n) numbers.insert(n);
  }
  return numbers;
}

/// Whether the row is the rule's: it names the rule's code, or, for a rule of many codes, every one of them.
bool RowIsRules(const Row& row, const CalendarRule& rule) {
  const auto named = [&](const std::string& code) {
    const std::string stem = Stem(code);
    return std::any_of(row.codes.begin(), row.codes.end(),
                       [&](const std::string& name) { return stem == code ? name == code : name.starts_with(stem); });
  };
  if (!rule.codes.empty()) return std::all_of(rule.codes.begin(), rule.codes.end(), named);
  return named(rule.code);
}

/// The starts of the rule's windows that fall in [from, to).
std::vector<int64_t> StartsWithin(const CalendarRule& rule, int64_t from, int64_t to) {
  std::vector<int64_t> starts;
  const int last = rule.editions > 0 ? rule.editions - 1 : 400;
  const int first = rule.editions > 0 ? 0 : -400;
  for (int k = first; k <= last; ++k) {
    const int64_t start = engine::AddLocalDays(rule.epoch, k * rule.everyDays);
    if (start >= from && start < to) starts.push_back(start);
  }
  return starts;
}

std::optional<int> LeadingNumber(const std::string& text) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex("^([0-9]+)"))) return std::nullopt;
  return std::stoi(match[1]);
}

const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

/// What the row must say of the rule, one line per disagreement.
std::vector<std::string> Disagreements(const Row& row, const CalendarRule& rule, int64_t yearStart) {
  std::vector<std::string> found;
  const auto disagree = [&](const std::string& column, const std::string& says, const std::string& is) {
    found.push_back(row.feature + ": the table's " + column + " says \"" + says + "\", the calendar " + is);
  };
  // The codes.
  if (rule.codes.empty() && Stem(rule.code) != rule.code) {
    std::set<int> numbers(rule.numbers.begin(), rule.numbers.end());
    if (NumbersNamed(row, Stem(rule.code)) != numbers) disagree("code", row.codeText, "numbers it otherwise");
  }
  // The weekday and the rhythm.
  const engine::DateTime first = engine::ToLocalTime(rule.epoch);
  const std::string weekday = kWeekdays[first.weekday];
  if (row.when.find(weekday) == std::string::npos) disagree("day", row.when, "begins on a " + weekday);
  if (rule.editions == 1) {
    const std::string date = std::to_string(first.day) + " " + kMonths[first.month - 1];
    if (row.when.find(date) == std::string::npos) disagree("day", row.when, "holds it on " + date);
  } else if (rule.everyDays == 7) {
    if (row.when.find("every " + weekday) == std::string::npos) disagree("day", row.when, "repeats it weekly");
  } else if (rule.everyDays == 14) {
    const int64_t weeksIn = (rule.epoch - yearStart) / (7 * kDay);
    const std::string parity = weeksIn % 2 == 0 ? "of odd weeks" : "of even weeks";
    if (row.when.find(parity) == std::string::npos && row.when.find("every other") == std::string::npos) {
      disagree("day", row.when, "repeats it " + parity);
    }
  } else if (rule.everyDays == 28) {
    if (row.when.find("every fourth") == std::string::npos) disagree("day", row.when, "repeats it every 28 days");
  } else {
    disagree("day", row.when,
             "repeats it every " + std::to_string(rule.everyDays) + " days, which it has no words for");
  }
  // The length.
  const std::string length = rule.lengthSeconds % kDay == 0 ? std::to_string(rule.lengthSeconds / kDay) + " day"
                                                            : std::to_string(rule.lengthSeconds / kHour) + " h";
  if (!row.length.starts_with(length)) disagree("length", row.length, "gives " + length);
  // The notice, and whether an ended window stays listed.
  const std::string notice = rule.noticeSeconds == 0 ? "none" : std::to_string(rule.noticeSeconds / kHour) + " h";
  if (!row.notice.starts_with(notice)) disagree("notice", row.notice, "gives " + notice);
  const bool kept = row.notice.find("listed until the next") != std::string::npos;
  if (kept != rule.keepEnded) {
    disagree("notice", row.notice, rule.keepEnded ? "keeps it listed after its end" : "drops it at its end");
  }
  // The editions of the year.
  const size_t editions = StartsWithin(rule, yearStart, engine::AddLocalDays(yearStart, 364)).size();
  if (LeadingNumber(row.editions) != static_cast<int>(editions)) {
    disagree("editions", row.editions, "holds " + std::to_string(editions));
  }
  return found;
}

TEST(YearTable, TheTableOfContentMdAgreesWithTheCalendarRuleByRule) {
  const local_services::Config config = local_services::ReadConfig(local_services::PackagedConfigFile());
  const YearSection section = ReadYearSection(ProjectFile("docs/content.md"));
  ASSERT_FALSE(section.rows.empty()) << "docs/content.md has no table of the year";
  const int64_t yearStart = engine::ParseDateTime("2027-01-04 00:00").value();
  ASSERT_EQ(engine::ToLocalTime(yearStart).weekday, 1) << "the year begins on a Monday";
  ASSERT_NE(section.text.find("Monday 4 January 2027"), std::string::npos) << "the year's first day as the text says";

  std::set<const Row*> claimed;
  for (const CalendarRule& rule : config.calendar) {
    const bool built = std::find(config.built.begin(), config.built.end(), rule.feature) != config.built.end();
    std::vector<const Row*> rows;
    for (const Row& row : section.rows) {
      if (RowIsRules(row, rule)) rows.push_back(&row);
    }
    SCOPED_TRACE(rule.feature);
    if (!built) {
      // A rule that the deployment does not list is no part of the player's year, and the text says so.
      EXPECT_TRUE(rows.empty()) << "a row for a rule that the calendar never lists";
      EXPECT_NE(section.text.find("`" + WithNumber(rule.code, "n") + "`"), std::string::npos)
          << "the text does not tell why " << rule.code << " is left out";
      continue;
    }
    ASSERT_EQ(rows.size(), 1u) << "rows for the rule";
    claimed.insert(rows[0]);
    for (const std::string& line : Disagreements(*rows[0], rule, yearStart)) ADD_FAILURE() << line;
  }
  for (const Row& row : section.rows) {
    // The rows of the features that run on the device's clock alone name no code.
    if (row.codes.empty() || row.codeText.starts_with("the clock")) continue;
    EXPECT_TRUE(claimed.contains(&row)) << row.feature << ": a row of codes that no calendar rule hands out";
  }
}

TEST(YearTable, EveryCodeOfTheCalendarIsClaimedByARegisteredFeature) {
  const local_services::Config config = local_services::ReadConfig(local_services::PackagedConfigFile());
  for (const CalendarRule& rule : config.calendar) {
    SCOPED_TRACE(rule.feature);
    std::vector<std::string> numbers;
    for (int n : rule.numbers) numbers.push_back(std::to_string(n));
    if (numbers.empty()) numbers.push_back("");
    if (!rule.codes.empty()) {
      // A week event's codes take no calendar rule: they reach the week slot, whose event knows them by prefix.
      for (const std::string& code : rule.codes) {
        for (const std::string& number : numbers) {
          const std::string entry = WithNumber(code, number);
          EXPECT_EQ(features::MatchCalendar(entry), nullptr) << entry << " is taken before it reaches the week slot";
          EXPECT_NE(features::FindWeekEvent(entry), nullptr) << entry << " has no week event";
        }
      }
      continue;
    }
    for (const std::string& number : numbers) {
      const std::string entry = WithNumber(rule.code, number);
      const std::vector<const features::CalendarRule*> claims = features::MatchingCalendarRules(entry);
      EXPECT_FALSE(claims.empty()) << entry << " is claimed by no feature";
      EXPECT_LE(claims.size(), 1u) << entry << " is claimed by more than one feature";
      EXPECT_EQ(features::FindWeekEvent(entry), nullptr) << entry << " would also start a week event";
    }
  }
}

}  // namespace
}  // namespace content_test
