// The board activity's button and its board copy: the button counts down to the activity's start while it waits, then
// to its end, and opens the page of the activity's type.
#include <fmt/core.h>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

// Both callbacks read the "Activity" node when they are called, so the button follows a change of
// activity without being registered again.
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
                                             // The comparison is strict: with a start of 150 and
                                             // an end of 400, time 149 counts down to 150, and
                                             // time 150 already counts down to 400.
                                             return TimerManager::NowT() < startT ? startT : activity["endT"].Long();
                                           },
                                       .onTap =
                                           [] {
                                             const Json activity = GameData::PlayerData()["Activity"];
                                             const int step = activity["step"].Int();
                                             // The window's name is the activity's type with
                                             // "Page" appended, so a type needs a window
                                             // registered under exactly that name. The arguments
                                             // go by position; the third is false only for a
                                             // negative step, so step 0 already passes true.
                                             PopManager::PopWindow(activity["type"].String() + "Page",
                                                                   {step, activity["coin"].Int(), step >= 0, false});
                                           },
                                   });
