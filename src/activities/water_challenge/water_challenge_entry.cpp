// The water challenge's button, counting down to the challenge's saved end.
#include "core/save/game_data.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(WaterChallenge, {
                                        .name = "waterChallengeBtn",
                                        .countdownName = "waterChallengeCountDown",
                                        .icon = "Hud/volcano",
                                        .order = 150,
                                        .endTime = [] { return GameData::PlayerData()["volcano"]["endT"].Long(); },
                                        .onTap = [] { PopManager::PopWindow("WaterChallengeWindow"); },
                                    });
