// The story's tasks as the save names them: the current one, whether it can be played, and scene ids "d_t".
#pragma once

#include <string>
#include <utility>

#include "engine/json/json.h"

namespace StoryTasks {

/// The row of the current task in the task table, or null when the save points past the table.
const Json* CurrentTask();
/// Whether the current task can be played: every task but the last one of the last day, which marks the story's end.
bool CurrentPlayable();
/// Number of tasks of a day (1-based); 0 outside the table.
int TaskCount(int day);
/// Day and task of "d_t"; {0, 0} when the text is not of that form.
std::pair<int, int> ParseSceneId(const std::string& id);
/// Whether the task d_t has been done: an earlier day, or an earlier task of the current day.
bool SceneReached(int day, int task);

}  // namespace StoryTasks
