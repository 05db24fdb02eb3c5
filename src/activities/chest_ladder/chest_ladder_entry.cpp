// The chest ladder's button: it counts down to the ladder's saved end and goes at it. On the board its widget, with
// the points towards the next key, is the button.
#include "activities/chest_ladder/chest_ladder_widget.h"
#include "core/save/game_data.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

SHELLBAY_SIDE_ENTRY(ChestLadder, {
                                     .name = "chestActivityBtn",
                                     .countdownName = "chestActivityCountDown",
                                     .icon = "Hud/chest_ladder",
                                     .order = 100,
                                     .boardWidget = ChestLadderWidget::kName,
                                     .endTime = [] { return GameData::PlayerData()["ChestActivity"]["endT"].Long(); },
                                     .hideAtEnd = true,
                                     .onTap = [] { PopManager::PopWindow("ChestActivityPage"); },
                                 });
