// The card season takes its window from the calendar's "newCard_N" entry, in or out of its window, as season N - 1;
// the module loader loads it first of the timed features, once a calendar answer with its list has been handed out
// (a refused answer would load it with no window and end a running save), and at exactly its unlock level the first
// order gets a card pack.
#include <optional>

#include "board/orders/order_controller.h"
#include "collections/card_season/card_season_controller.h"
#include "collections/card_season/card_season_grants.h"
#include "collections/card_season/card_season_slider.h"
#include "core/features/calendar_codes.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "events/framework/event_entries.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankCardSeason = 400;

namespace {

constexpr std::string_view kPrefix = "newCard_";
constexpr int kFullDropRate = 100;

void Configure(const features::CalendarEntry& entry) {
  const std::optional<int> number = features::NumberAfter(entry.code, kPrefix.size());
  if (!number) return engine::LogWarning("the calendar's entry {} is left out: no card season number", entry.code);
  CardSeasonController::InitConfig(entry.startT, entry.endT, *number - 1, CardSeasonController::kUnLockLevel,
                                   kFullDropRate);
}

events::EventEntryHandlers Handlers() {
  events::EventEntries entries{
      .page = "CardSeasonPage",
      .button = "btn_cardSeason",
      .widget = "cookSlider_cardSeason",
      .icon = "Hud/card_season",
      .findWidget = events::WidgetClass<collections::CardSeasonCookSlider>("cookSlider_cardSeason", "Hud/card_season")};
  events::EventEntryHandlers handlers = events::EntryHandlers(entries);
  handlers.open = [open = handlers.open] {
    open();
    UIManager::UpdateCardSeasonRed();
  };
  // Its end hides its entries and leaves its page alone.
  handlers.end = [entries] {
    if (events::BaseCookAtivitySlider* widget = events::EntryWidget(entries)) widget->Refresh(false);
    events::EventBar::ShowSideButton(entries.button, false);
  };
  return handlers;
}

void LoadModule() {
  if (!CardSeasonController::NeedLoad()) return;
  CardSeasonController::InitSave(Handlers());
  if (GameData::PlayerData()["Level"].Int() == CardSeasonController::kUnLockLevel) {
    OrderController::TryCreateCardOrder();
  }
}

}  // namespace

SHELLBAY_FEATURE(CardSeason, {
                                 .rank = kRankCardSeason,
                                 .calendar = {{.code = std::string(kPrefix),
                                               .prefix = true,
                                               .inWindow = [](const features::CalendarEntry&, int64_t) {},
                                               .always = Configure}},
                                 // Runs only for an answer whose list was handed out.
                                 .afterEntries = [] { card_season::Run().calendarHandled = true; },
                                 .loadModule = LoadModule,
                                 .registerGoods = CardSeasonGrants::RegisterGoods,
                                 .rewards = CardSeasonGrants::Rewards(),
                             });
