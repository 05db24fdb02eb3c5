// The season pass among the registered features: its window from the calendar's "season_N" entry, its look after
// every calendar, and its renewal at the start of each day.
#include <fmt/core.h>

#include <optional>

#include "collections/season_pass/season_pass_calls.h"
#include "collections/season_pass/season_pass_entry.h"
#include "core/config/game_config.h"
#include "core/features/calendar_codes.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"

namespace {

/// Tasks 0 to 2 (the day's, the gems' and the final one) are the day's; task 3, the merge count, runs over the season.
constexpr int kDailyTasks = 3;
/// Renewed first of the features; its end is looked at after the activities' and decoration events' seconds.
constexpr int kRank = 100;

void RenewSeason() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().specialUnlockLevel) return;
  const Json season = player.Ensure("Season");
  if (season.Has("task")) {
    const Json tasks = season["task"];
    for (int i = 0; i < kDailyTasks && i < tasks.Size(); ++i) tasks.Set(i, Json::Object({{"value", 0}, {"step", 0}}));
  }
  // A ranking season's daily score, and yesterday's rank reward, which its next trigger asks for anew.
  if (season.Has("daily")) {
    season.Set("daily", 0);
    season.Set("rankReward", false);
  }
  season.Set("notice", false);
}

void SetSeason(const features::CalendarEntry& entry, int64_t now) {
  const std::optional<int> code = features::CodeNumber(entry.code);
  if (!code) return engine::LogWarning("the calendar's entry {} is left out: its season has no number", entry.code);
  Json table;
  try {
    table = GameConfig::ReadTable(fmt::format("Season/Season_{}", *code));
  } catch (const std::exception& error) {
    return engine::LogWarning("the calendar's entry {} is left out: {}", entry.code, error.what());
  }
  GameConfig::Season() = {.id = entry.id, .code = *code, .startT = entry.startT, .endT = entry.endT};
  GameConfig::Table().seasonTable = table;
  const Json season = GameData::PlayerData().Ensure("Season");
  const int64_t startDay = engine::LocalMidnight(entry.startT);
  season.Set("startT", startDay);
  season.Set("endT", entry.endT);
  season.Set("day", static_cast<int32_t>(now - startDay) / static_cast<int32_t>(engine::kDay));
  GameData::SavePlayer();
}

}  // namespace

SHELLBAY_FEATURE(SeasonPass, {
                                 .rank = kRank,
                                 .calendar = {{.code = "season", .prefix = true, .inWindow = SetSeason}},
                                 .afterEntries = [] { UIManager::CheckSeasonActive(); },
                                 .dailyReset = RenewSeason,
                                 .tick = SeasonPassEntry::Tick,
                             });
