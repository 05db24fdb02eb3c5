/*
 * Reads the story's position from the save's Day and Task and checks it against the task table.
 * Both count from 1 while the table's arrays count from 0, so a lookup subtracts one from each.
 * Nothing here writes to the save.
 */
#include "town/story/story_tasks.h"

#include <charconv>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"

namespace StoryTasks {
namespace {

struct Current {
  Json row;
};

}  // namespace

// The row is kept in one shared slot, so the pointer stays usable after the return, but the next
// successful call replaces what it points to.
const Json* CurrentTask() {
  const Json player = GameData::PlayerData();
  const Json days = GameConfig::Table().taskTable;
  const int day = player["Day"].Int();
  const int task = player["Task"].Int();
  if (day < 1 || day > days.Size() || task < 1 || task > days[day - 1].Size()) return nullptr;
  Current& current = engine::RunState<Current>();
  current.row = days[day - 1][task - 1];
  return &current.row;
}

bool CurrentPlayable() {
  const Json player = GameData::PlayerData();
  const int days = GameConfig::Table().taskTable.Size();
  const int day = player["Day"].Int();
  return day < days || player["Task"].Int() < TaskCount(day);
}

int TaskCount(int day) {
  const Json days = GameConfig::Table().taskTable;
  return day >= 1 && day <= days.Size() ? days[day - 1].Size() : 0;
}

std::pair<int, int> ParseSceneId(const std::string& id) {
  const size_t cut = id.find('_');
  if (cut == std::string::npos) return {0, 0};
  int day = 0;
  int task = 0;
  // Each number must use up its whole part of the text: "3_2" gives {3, 2}, while "3_", "_2" and
  // "3_2a" give {0, 0}.
  const auto dayRead = std::from_chars(id.data(), id.data() + cut, day);
  const auto taskRead = std::from_chars(id.data() + cut + 1, id.data() + id.size(), task);
  if (dayRead.ec != std::errc() || dayRead.ptr != id.data() + cut || taskRead.ec != std::errc() ||
      taskRead.ptr != id.data() + id.size()) {
    return {0, 0};
  }
  return {day, task};
}

bool SceneReached(int day, int task) {
  const Json player = GameData::PlayerData();
  const int current = player["Day"].Int();
  return day < current || (day == current && task < player["Task"].Int());
}

}  // namespace StoryTasks
