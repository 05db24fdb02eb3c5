// The board activity's button and its board copy, and its once-a-second check: the button counts down to the
// activity's start while it waits, then to its end, and opens the page of the activity's type.
#include <fmt/core.h>

#include "activities/activity_calls.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

namespace {

/// After the shared countdowns, before the one-day task, as the activities' checks have always run.
constexpr int kBoardActivityRank = 600;

}  // namespace

SHELLBAY_SIDE_ENTRY(BoardActivity, {
                                       .name = "activityBtn",
                                       .countdownName = "activityCountDown",
                                       .icon = "Hud/activity_CashDash",
                                       .order = 20,
                                       .boardName = "activityBtn",
                                       .boardCountdownName = "activityCountdown",
                                       .endTime =
                                           [] {
                                             const Json activity = GameData::PlayerData()["Activity"];
                                             const int64_t startT = activity["startT"].Long();
                                             return TimerManager::NowT() < startT ? startT : activity["endT"].Long();
                                           },
                                       .onTap =
                                           [] {
                                             const Json activity = GameData::PlayerData()["Activity"];
                                             const int step = activity["step"].Int();
                                             PopManager::PopWindow(activity["type"].String() + "Page",
                                                                   {step, activity["coin"].Int(), step >= 0, false});
                                           },
                                   });

SHELLBAY_FEATURE(BoardActivity,
                 {
                     .rank = kBoardActivityRank,
                     .tick =
                         [] {
                           if (GameData::Run().waitAct) return;
                           if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().activityUnlockLevel) return;
                           UIManager::CheckActivityActive();
                         },
                 });
