// A timed board event registers itself in a few lines: its calendar code hands its controller the window with the
// week events' unlock level and its drop rate, the module loader loads it with its entries' handlers, and its packs
// go into the goods catalogue at start-up.
//
//   // events/fishing/fish_feature.cpp
//   SHELLBAY_TIMED_EVENT(Fishing, FishController, {
//       .rank = 700,
//       .code = "FishActivity_0",
//       .dropRate = 7,
//       .entries = {.page = "FishPage", .button = "btn_fish", .widget = "cookSlider_fish", .icon = "Hud/fishing"},
//   });
#pragma once

#include <functional>
#include <string>

#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "events/framework/event_entries.h"

namespace events {

/// The drop rate of the events that the calendar hands no rate of their own.
inline constexpr int kFullDropRate = 100;

struct TimedEvent {
  int rank = 0;
  std::string code;
  /// The drop rate in per cent.
  int dropRate = kFullDropRate;
  /// The calendar hands over the window whatever it is (the events that settle after their end, and the points
  /// ladder), rather than only while it is announced or running.
  bool configureAlways = false;
  /// The module loads only while the event is open (`CheckLoad`), rather than from its notice to after its end
  /// (`CheckNoLoad`), for the settlement.
  bool loadWhileOpen = false;
  EventEntries entries;
  /// Anything else the event registers: reward ids, resets, its tick.
  std::function<void(features::Feature& feature)> extend;
};

template <class Controller>
features::Feature TimedEventFeature(TimedEvent event) {
  const auto configure = [dropRate = event.dropRate](const features::CalendarEntry& entry) {
    const GameConfig::Values& config = GameConfig::Get();
    Controller::Instance().InitConfig(entry.startT, entry.endT, config.weekActivityUnlockLevel, dropRate);
  };
  features::CalendarRule rule{.code = event.code};
  if (event.configureAlways) {
    // Claimed while due, so that it never takes the week slot; configured below in or out of its window.
    rule.inWindow = [](const features::CalendarEntry&, int64_t) {};
    rule.always = configure;
  } else {
    rule.inWindow = [configure](const features::CalendarEntry& entry, int64_t) { configure(entry); };
  }
  features::Feature feature;
  feature.rank = event.rank;
  feature.calendar = {std::move(rule)};
  feature.loadModule = [loadWhileOpen = event.loadWhileOpen, entries = event.entries] {
    Controller& controller = Controller::Instance();
    if (loadWhileOpen ? controller.CheckLoad() : controller.CheckNoLoad()) controller.InitSave(EntryHandlers(entries));
  };
  feature.registerGoods = [] { Controller::Instance().RegisterPacks(); };
  if (event.extend) event.extend(feature);
  return feature;
}

}  // namespace events

#define SHELLBAY_TIMED_EVENT(Name, Controller, ...)                                                          \
  [[maybe_unused]] static const bool kFeatureRegistered##Name = ::features::RegisterFeature([] {             \
    ::features::Feature feature = ::events::TimedEventFeature<Controller>(::events::TimedEvent __VA_ARGS__); \
    feature.name = #Name;                                                                                    \
    return feature;                                                                                          \
  }())
