// The one-day task's button, which only the board shows, as its widget with the steps done: it counts down to the
// task's saved end and goes at it. Once a second the task's window is checked, which starts and ends it.
#include "activities/activity_calls.h"
#include "activities/one_day_task/one_day_widget.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "ui/level/level_unlocks.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

namespace {

/// Right after the board activity's check.
constexpr int kOneDayTaskRank = 610;

}  // namespace

SHELLBAY_SIDE_ENTRY(OneDayTask, {
                                    .name = "oneDayBtn",
                                    .icon = "Hud/one_day",
                                    .bar = ui::SideBar::kNone,
                                    .boardCountdownName = "oneDayCountDown",
                                    .boardWidget = OneDayWidget::kName,
                                    .endTime = [] { return GameData::PlayerData()["OneDayTask"]["endT"].Long(); },
                                    .hideAtEnd = true,
                                    .onTap = [] { PopManager::PopWindow("OneDayTaskPage"); },
                                });

SHELLBAY_LEVEL_UNLOCK(OneDayTask, {.order = 51,
                                   .level = [] { return GameConfig::Get().activityUnlockLevel; },
                                   .run = UIManager::CheckOneDayTaskActive,
                                   .alongside = true});

SHELLBAY_FEATURE(OneDayTask,
                 {
                     .rank = kOneDayTaskRank,
                     .atLogin = UIManager::CheckOneDayTaskActive,
                     .tick =
                         [] {
                           if (GameData::Run().waitAct) return;
                           if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().activityUnlockLevel) return;
                           UIManager::CheckOneDayTaskActive();
                         },
                 });
