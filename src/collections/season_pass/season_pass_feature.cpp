// The season pass among the registered features: its renewal at the start of each day.
#include "collections/season_pass/season_pass_entry.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"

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

}  // namespace

SHELLBAY_FEATURE(SeasonPass, {
                                 .rank = kRank,
                                 .dailyReset = RenewSeason,
                                 .tick = SeasonPassEntry::Tick,
                             });
