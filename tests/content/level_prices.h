// What the story's tasks ask for each level, for the content checks that weigh an event's coins against a level.
#pragma once

#include <vector>

#include "core/experience/level_up.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"

namespace content {

/// What the story asks for each level from `first` to 49, as the task page charges it (the backend's multiplier
/// included).
inline std::vector<int> LevelPrices(int first) {
  constexpr int kTaskExperience = 15;
  constexpr int kLast = 50;
  const Json tasks = engine::ReadJsonAsset("tables/Task.json");
  const Json levels = engine::ReadJsonAsset("tables/Level.json");
  const float multiplier = engine::ReadJsonAsset("config/local_backend.json")["switches"]["taskMultiplier"].Float();
  std::vector<int> asked(kLast, 0);
  int level = 1;
  int experience = 0;
  for (int d = 0; d < tasks.Size() && level < kLast; ++d) {
    for (int t = 0; t < tasks[d].Size() && level < kLast; ++t) {
      const int coin = tasks[d][t]["coin"].Int();
      asked[level] += level < GameData::kTaskMultiplierLevel ? coin : static_cast<int>(multiplier * coin);
      experience += kTaskExperience;
      if (experience >= levels[level - 1]["exp"].Int()) {
        experience = 0;
        ++level;
      }
    }
  }
  return {asked.begin() + first, asked.end()};
}

}  // namespace content
