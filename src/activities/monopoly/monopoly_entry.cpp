// The dice board's button: it counts down to the dice window's end while it runs, and to its start before.
#include "activities/monopoly/monopoly_schedule.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

// Puts the same button and countdown names on the main screen and the board; a tap opens the dice
// board's page.
SHELLBAY_SIDE_ENTRY(Monopoly, {
                                  .name = "monopolyBtn",
                                  .countdownName = "monopolyCountDown",
                                  .icon = "Hud/dice",
                                  .order = 120,
                                  .boardName = "monopolyBtn",
                                  .boardCountdownName = "monopolyCountDown",
                                  .endTime =
                                      [] {
                                        const GameConfig::SeasonWindow& dice = DiceBoard::Window();
                                        const int64_t now = TimerManager::NowT();
                                        // The window includes its start but not its end. For a
                                        // window from 100 to 200, a time of 50 counts to 100 and a
                                        // time of 150 counts to 200, while 200 itself no longer
                                        // counts as running.
                                        return dice.startT <= now && now < dice.endT ? dice.endT : dice.startT;
                                      },
                                  .onTap = [] { PopManager::PopWindow("MonopolyPage"); },
                              });
