// The treasure dig takes its window from the calendar while it is announced or running, and loads only while it is
// open: its end settles nothing but a level whose reward a kill left unpaid. Pickaxes granted as a reward go to its
// save; the board reaches it through its hook (dig_drops.cpp).
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "events/dig/gewl_controller.h"
#include "events/dig/gewl_widget.h"
#include "events/framework/timed_event_feature.h"
#include "ui/pop_manager.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankDig = 500;

SHELLBAY_TIMED_EVENT(Dig, GewlController,
                     {
                         .rank = kRankDig,
                         .code = dig::kCalendarCode,
                         .dropRate = 3,
                         .loadWhileOpen = true,
                         .entries = {.page = dig::kPage,
                                     .button = dig::kButton,
                                     .widget = dig::kWidget,
                                     .icon = "Hud/dig",
                                     .findWidget = [] { return dig::Widget(); },
                                     // Past the last level there is nothing to show.
                                     .tap =
                                         [] {
                                           if (GewlController::Instance().HasLevel()) PopManager::PopWindow(dig::kPage);
                                         }},
                         .extend =
                             [](features::Feature& feature) {
                               feature.rewards = {{RewardId::kPickaxe, RewardId::kPickaxe, [](int, int count, int) {
                                                     GewlController::Instance().AddPickaxeCount(count);
                                                   }}};
                               // A level found but left unpaid by a kill is paid even in a run where the dig no
                               // longer loads.
                               feature.afterModules = [] { GewlController::Instance().SettleStoredLevel(); };
                             },
                     });
