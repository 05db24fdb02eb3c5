// The decoration events' button on the main screen, and their registration with its once-a-second step. Both events
// share the button: its countdown, title and look are written by whichever runs, and a tap opens what the player's
// progress calls for.
#include <fmt/core.h>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/main_decor_activity.h"
#include "ui/level/level_unlocks.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"

namespace {

constexpr const char* kDecorationButton = "mainDecorBtn";
/// The board's button of the calendar event's double-points hour; it has no main-screen button.
constexpr const char* kBonusButton = "mainDecorMultiple";
/// After the activities' checks, before the season's end.
constexpr int kDecorationEventsRank = 620;

/// The tables of the running cycle and of the running calendar event.
struct Tables {
  Json month;
  Json calendar;
};

/// The part of a calendar code after its first "_": "MainDecorActivity_3" gives "3".
std::string CodeNumber(const std::string& code) {
  const size_t underscore = code.find('_');
  return underscore == std::string::npos ? std::string() : code.substr(underscore + 1);
}

/// The calendar's decoration entry, notice time included, goes to the slot that both decoration events read.
void SetDecorSlot(const features::CalendarEntry& entry, int64_t) {
  GameConfig::SetActivity(decoration_events::kCalendarSlot,
                          {entry.id, entry.code, entry.noticeT, entry.startT, entry.endT});
}

}  // namespace

namespace decoration_events {

Json& MonthTable() { return engine::RunState<Tables>().month; }
Json& CalendarTable() { return engine::RunState<Tables>().calendar; }

bool CalendarEventRuns(int n) {
  const std::string code = std::string(kCalendarSlot) + "_" + std::to_string(n);
  const GameConfig::Activity* slot = GameConfig::FindActivity(kCalendarSlot);
  if (!slot || slot->code != code) return false;
  const Json node = main_decor::Node();
  return node.IsObject() && node["code"].String() == code;
}

engine::Button DecorationButton() { return ui::SideEntryButton(kDecorationButton); }
engine::Label DecorationCountDown() { return ui::SideEntryCountdown(kDecorationButton); }
engine::Button BoardButton() { return ui::SideEntryBoardCopy(kDecorationButton); }
engine::Label BoardCountDown() { return ui::SideEntryBoardCountdown(kDecorationButton); }
engine::Button BonusButton() { return ui::SideEntryBoardCopy(kBonusButton); }
engine::Label BonusCountDown() { return ui::SideEntryBoardCountdown(kBonusButton); }

}  // namespace decoration_events

namespace UIManager {

void OnDecorationButton() {
  const Json player = GameData::PlayerData();
  const Json event = player["Event"];
  const int64_t now = TimerManager::NowT();
  if (player["Level"].Int() < decoration_events::kUnlockLevel) {
    PopManager::PopWindow("MonthEventNoticePage_1");
  } else if (event["startT"].Long() != 0) {
    PopManager::PopWindow(fmt::format("MonthEventPage_{}", event["step"].Int()));
  } else if (event["step"].Int() < 2) {
    // No decoration event runs yet.
  } else if (const GameConfig::Activity* calendar = GameConfig::FindActivity(decoration_events::kCalendarSlot);
             calendar && calendar->noticeT <= now && now < calendar->startT) {
    PopManager::PopWindow("MainDecorActivityNoticeWindow_" + CodeNumber(calendar->code));
  } else if (player.Has("MainDecorActivity")) {
    PopManager::PopWindow("MainDecorActivityWindow_" + CodeNumber(player["MainDecorActivity"]["code"].String()));
  }
}

}  // namespace UIManager

// The countdown is the events' own (it also reads "活动结束"), so the entry has no end time.
SHELLBAY_SIDE_ENTRY(DecorationEvents, {
                                          .name = kDecorationButton,
                                          .countdownName = "mainDecorCountDown",
                                          .icon = "Hud/decor",
                                          .caption = "5日1时",
                                          .order = 40,
                                          .extra = "MainDecorTitle",
                                          .extraName = "mainDecorTitle",
                                          .boardName = "eventBtn",
                                          .boardCountdownName = "eventCountDown",
                                          .boardExtra = "DecorPointsChip",
                                          .boardExtraName = "eventPointChip",
                                          .boardAhead = true,
                                          .onTap = [] { UIManager::OnDecorationButton(); },
                                      });

SHELLBAY_SIDE_ENTRY(DecorationBonusHour, {
                                             .name = kBonusButton,
                                             .icon = "Hud/boost",
                                             .bar = ui::SideBar::kNone,
                                             .boardName = kBonusButton,
                                             .boardCountdownName = "mainDecorMultipleCountDown",
                                             .boardCaption = "1时1分",
                                             .boardAhead = true,
                                             .onTap =
                                                 [] {
                                                   const Json node = GameData::PlayerData()["MainDecorActivity"];
                                                   PopManager::PopWindow("MainDecorActivityMultipleWindow_" +
                                                                         CodeNumber(node["code"].String()));
                                                 },
                                         });

// Between the activities' unlock and the weekly events'.
SHELLBAY_LEVEL_UNLOCK(DecorationEvents, {.order = 60,
                                         .level = [] { return decoration_events::kUnlockLevel; },
                                         .run = [] { UIManager::CheckMainDecorActivityActive(); }});

// Both events in one registration: they share the button, the tick and the points.
SHELLBAY_FEATURE(DecorationEvents,
                 {
                     .rank = kDecorationEventsRank,
                     .calendar = {{.code = decoration_events::kCalendarSlot, .prefix = true, .inWindow = SetDecorSlot}},
                     .afterEntries = [] { UIManager::CheckMainDecorActivityActive(); },
                     .rewards = {{RewardId::kEventPointsFirst, RewardId::kEventPointsLast,
                                  decoration_events::GrantEventPoints, decoration_events::EventPointsShownAs}},
                     .dailyReset =
                         [] {
                           decoration_events::RenewBonusHour();
                           decoration_events::ReopenShop();
                         },
                     .tick = [] { UIManager::CheckMonthEventEverySecond(); },
                     .keepFromOldSave =
                         [](const Json& oldPlayer, const Json& player, const std::string& oldVersion) {
                           // From 1.2.5 on the cycle's number and the town's slots stay.
                           if (oldVersion < "1.2.5") return;
                           const Json event = player.Ensure("Event");
                           for (const char* key : {"step", "renovate"}) {
                             if (const Json old = oldPlayer["Event"][key]; old.Exists()) event.Set(key, old.Clone());
                           }
                         },
                 });
