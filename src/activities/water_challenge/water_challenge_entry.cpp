// The water challenge's button, counting down to the challenge's saved end, and its share of the board's tick.
#include "activities/water_challenge/water_challenge.h"
#include "board/board_hooks.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"

SHELLBAY_SIDE_ENTRY(WaterChallenge, {
                                        .name = "waterChallengeBtn",
                                        .countdownName = "waterChallengeCountDown",
                                        .icon = "Hud/volcano",
                                        .order = 150,
                                        .endTime = [] { return GameData::PlayerData()["volcano"]["endT"].Long(); },
                                        .onTap = [] { PopManager::PopWindow("WaterChallengeWindow"); },
                                    });

// The board ticks behind the curtain too; the challenge waits until the area switch has ended.
SHELLBAY_HOOK(BoardHooks::OnBoardTick(), BoardHooks::kRankLater, [](const BoardHooks::BoardTick&) {
  if (!UIManager::IsCurtainFinish()) return;
  WaterChallenge::Tick(TimerManager::NowT());
});
