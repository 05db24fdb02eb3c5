// The events' decorations on the map: the slots they fill, the previews' questions, and the plots that redeem them,
// each played from its event's table, whose end pays the points, marks the slot and opens the event's window again.
// The calendar event, while its node exists, speaks for both; else the monthly cycle does.
#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "core/save/game_data.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_guides.h"
#include "town/decoration_events/event_points.h"
#include "town/decoration_events/main_decor_activity.h"
#include "town/decoration_events/month_event.h"
#include "town/decoration_events/month_event_page.h"
#include "town/map/event_decorations.h"
#include "town/story/plot_kinds.h"
#include "ui/pop_manager.h"

namespace {

std::string Text(int number) { return std::to_string(number); }

bool CalendarEvent() { return main_decor::Node().IsObject(); }

// Both events share one numbering of sets: the calendar event gives the number in its code, or 0
// without a readable one, the monthly event its step.
int CurrentSet() {
  if (CalendarEvent()) return main_decor::EventNumber(main_decor::Node()["code"].String()).value_or(0);
  return month_event::Node()["step"].Int();
}

// A monthly cycle that is already settled has startT 0 and gets no window.
void ReopenWindow() {
  if (CalendarEvent()) {
    PopManager::PopWindow("MainDecorActivityWindow_" + Text(CurrentSet()));
  } else if (month_event::Node()["startT"].Long() != 0) {
    PopManager::PopWindow("MonthEventPage_" + Text(CurrentSet()));
  }
}

void SettleMonthRedeem() {
  const int slot = PlotSources::curEventPreId();
  const int cost = decoration_events::MonthTable()["Redeem"][slot]["point"].Int();
  // The points are taken before RedeemEventReward, whose save thus follows both changes. The list
  // is refreshed only after the slot is marked, or it would be drawn from the old state.
  GameData::ChangeEventPoint(-cost);
  month_event::RedeemEventReward(slot, true);
  MonthEventPage::RefreshRedeemList(true);
  PopManager::PopWindow(fmt::format("MonthEventPage_{}", month_event::Node()["step"].Int()));
}

void SettleCalendarRedeem() {
  const int slot = PlotSources::curEventPreId();
  const Json groups = decoration_events::CalendarTable()["Step"];
  // The slot counts the exchanges across the groups in order; an unknown one stands for the first.
  int counted = 0;
  int group = 0;
  int entry = 0;
  bool found = false;
  // With groups of 3 and 4 decorations, slot 4 passes counts 0 to 2 in the first and stops at
  // count 4 in the second: group 1, entry 1. The break skips the increment, and `found` ends the
  // outer loop.
  for (int g = 0; g < groups.Size() && !found; ++g) {
    const Json exchange = groups[g]["exchange"];
    for (int i = 0; i < exchange.Size(); ++i, ++counted) {
      if (counted == slot) {
        group = g;
        entry = i;
        found = true;
        break;
      }
    }
  }
  GameData::ChangeMainDecorActivityPoint(-groups[group]["exchange"][entry]["point"].Int());
  main_decor::MainDecorActivityExchanged(group, entry);
  const int n = main_decor::EventNumber(main_decor::Node()["code"].String()).value_or(-1);
  // The mask has one bit for a set's number, so the range is checked before the shift. An
  // unreadable code gives -1, and then no slot is marked.
  if (n >= 0 && n < 32) {
    // The slots live in the monthly event's node for both events. A pair holds the set on show and
    // the mask of sets obtained: event 3 turns [1, 2] into [3, 10].
    const Json pair = month_event::Node()["renovate"][slot];
    if (pair.IsArray() && pair.Size() >= 2) {
      // The one is 64 bits wide because bit 31 does not fit a positive int.
      pair.Set(1, pair[1].Long() | (int64_t{1} << n));
      pair.Set(0, n);
    }
    GameData::SavePlayer();
    PopManager::PopWindow(fmt::format("MainDecorActivityWindow_{}", n));
  }
}

}  // namespace

SHELLBAY_PLOT_KIND(MonthEventRedeem,
                   {
                       .type = month_event::kRedeemPlot,
                       .plot = [] { return decoration_events::MonthTable()["Plot"][PlotSources::curEventPreId()]; },
                       .settle = SettleMonthRedeem,
                       .redeem = true,
                   });

// The plots are one flat list by slot, while the prices sit inside the steps; hence the walk in
// SettleCalendarRedeem.
SHELLBAY_PLOT_KIND(CalendarEventRedeem,
                   {
                       .type = main_decor::kRedeemPlot,
                       .plot = [] { return decoration_events::CalendarTable()["Plot"][PlotSources::curEventPreId()]; },
                       .settle = SettleCalendarRedeem,
                       .redeem = true,
                   });

// Where the two events differ, the functions ask CalendarEvent() at the call, so the map follows a
// change of event without a new registration.
SHELLBAY_EVENT_DECORATIONS({
    .slots = [] { return month_event::Node()["renovate"]; },
    .artFolder = "MonthEvent",
    .currentSet = CurrentSet,
    .points = [] { return CalendarEvent() ? main_decor::Node() : month_event::Node(); },
    .redeemPlot =
        [](int slot) {
          return (CalendarEvent() ? decoration_events::CalendarTable() : decoration_events::MonthTable())["Plot"][slot];
        },
    .redeemKind = [] { return CalendarEvent() ? main_decor::kRedeemPlot : month_event::kRedeemPlot; },
    .reopenWindow = ReopenWindow,
    .guide =
        [](int step) {
          if (CalendarEvent()) {
            decoration_events::CheckMainDecorActivityGuide(step);
          } else {
            decoration_events::CheckEventGuide(step);
          }
        },
});
