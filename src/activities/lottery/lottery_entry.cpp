// The lottery's button on the main screen and its copy on the board: it counts down to the week's end and opens the
// lottery page at the saved round.
#include "activities/week_slot.h"
#include "core/save/game_data.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(
    Lottery, {
                 .name = "lotteryActivityBtn",
                 .countdownName = "lotteryActivityCountdown",
                 .icon = "Hud/lottery",
                 .order = 10,
                 .boardName = "lotteryActivityBtn",
                 .boardCountdownName = "lotteryActivityCountdown",
                 .endTime = [] { return WeekSlot::EndT(); },
                 .onTap =
                     [] {
                       const Json week = GameData::PlayerData()["WeekActivity"];
                       const int round = week["round"].Int();
                       PopManager::PopWindow("LotteryActivityPage", {round, week["coin"].Int(), round >= 0, false});
                     },
             });
