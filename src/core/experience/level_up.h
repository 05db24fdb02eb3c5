// The player's level rises only through the story: each finished renovation task costs its coins and gives 15
// experience, and the level rises when the experience reaches the level's threshold.
#pragma once

namespace GameData {

inline constexpr int kTaskExperience = 15;
/// From this level a task's coins are multiplied by the remote switch "taskMultiplier".
inline constexpr int kTaskMultiplierLevel = 20;

/// What the current story task costs now.
int CurrentTaskCost();

/// The story player calls it when a task's plot has ended: pays the task, adds its experience, levels up when due,
/// and moves on to the next task or day.
void TaskComplete();
/// The level-up of `TaskComplete`.
void ChangeLevel();
/// Animates the HUD's level bar from the saved level and experience; after a level-up it queues the level-up page.
void ChangeExp();

}  // namespace GameData
