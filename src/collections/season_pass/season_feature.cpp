// The season pass takes its window from the calendar's "season_N" entry: the season's table and the save's days.
#include <fmt/core.h>

#include <optional>

#include "collections/season_pass/season_pass_calls.h"
#include "core/config/game_config.h"
#include "core/features/calendar_codes.h"
#include "core/features/feature_ranks.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"

namespace {

// Makes the calendar's entry the running season. The number and the table are both obtained before
// anything is written, so an entry that fails leaves the earlier season and the save untouched.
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
  // Days are counted from the local midnight of the start day, while GameConfig::Season keeps the
  // exact start time.
  const int64_t startDay = engine::LocalMidnight(entry.startT);
  season.Set("startT", startDay);
  season.Set("endT", entry.endT);
  // Whole days since that midnight, the first being 0: a season started on the 1st at 15:00 has
  // day 2 on the 3rd at 09:00.
  season.Set("day", static_cast<int32_t>(now - startDay) / static_cast<int32_t>(engine::kDay));
  GameData::SavePlayer();
}

}  // namespace

// The prefix match can also bring codes without a number, which SetSeason turns away.
SHELLBAY_FEATURE(SeasonPass, {
                                 .rank = features::kRankSeasonPass,
                                 .calendar = {{.code = "season", .prefix = true, .inWindow = SetSeason}},
                                 .afterEntries = [] { UIManager::CheckSeasonActive(); },
                             });
