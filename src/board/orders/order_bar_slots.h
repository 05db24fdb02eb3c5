// The order bar's fixed places: ten holders ahead of the customers' cards, where a feature keeps a widget that
// scrolls with the cards (the board scrolls the bar to such a place before a token flies there). A feature registers
// its widget at a place from its own folder in one line; the bar builds every registered widget into its holder when
// the bar itself is built, hidden, and the feature shows it.
//
//   // activities/board_activity/activity_widgets.cpp
//   SHELLBAY_ORDER_BAR_SLOT(BoardActivity, {.index = 6, .name = "activityWidget", .layout = "ActivityCookSlider"});
//
// A feature whose widget is an order of its own (its goods taken from the board, served by a button of its own)
// also registers what the bar asks of its card beside the customers' cards, so that the bar names none of them:
//
//   SHELLBAY_ORDER_CARD(KiteFestival, {.place = 7, .recheck = [] { ... }, .wants = [](int id) { ... }});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace OrderBarSlots {

/// The places ahead of the cards, 0 to 9.
inline constexpr int kFixedPlaces = 10;

struct BarSlot {
  /// The place in the bar, 0 to 9.
  int index = 0;
  /// The widget's node name once built.
  std::string name;
  /// The layout it is built from.
  std::string layout;
  /// Runs once the widget is built, so that a feature that is already running can draw it.
  std::function<void()> onBuilt;
};

/// Adds a widget at its place; a second one of the same name or at the same place is a programming error and throws.
bool Register(BarSlot slot);
const std::vector<BarSlot>& All();

/// Builds every registered widget into its holder under `content`, hidden, then runs their `onBuilt`. Once a run,
/// with the order bar.
void Build(const engine::Node& content);
/// The widget's node; null before the bar is built or for an unknown name.
engine::Node Widget(std::string_view name);
/// Shows or hides the widget and its holder, so that a hidden widget leaves no gap between the cards.
void Show(std::string_view name, bool shown);

/// What the bar asks of a feature's own order card. Each may be left empty: the card then has no part in that step.
struct OrderCard {
  /// Its place in the bar: the cards are asked in the order of their places.
  int place = 0;
  /// The board's goods have changed: the card checks whether it can be served, with the customers' cards.
  std::function<void()> recheck;
  /// Whether its order, while it runs, asks for that piece (the board marks the cells that hold one).
  std::function<bool(int id)> wants;
  /// Whether it can be served now (a change of it changes the marks of the cells that hold its goods).
  std::function<bool()> ready;
  /// Whether it shows, can be served now and asks for that piece.
  std::function<bool(int id)> readyWith;
  /// The shop's stock has changed: the card marks the goods that the shop sells.
  std::function<void()> checkInShop;
};

/// Adds a card; a second one at the same place is a programming error and throws. True, for a static.
bool RegisterCard(OrderCard card);
/// Every registered card, by place.
const std::vector<OrderCard>& Cards();

}  // namespace OrderBarSlots

#define SHELLBAY_ORDER_BAR_SLOT_CAT2(a, b) a##b
#define SHELLBAY_ORDER_BAR_SLOT_CAT(a, b) SHELLBAY_ORDER_BAR_SLOT_CAT2(a, b)
/// Registers a widget's place in the order bar at start-up, from the feature's own folder.
#define SHELLBAY_ORDER_BAR_SLOT(Name, ...)                                              \
  [[maybe_unused]] static const bool SHELLBAY_ORDER_BAR_SLOT_CAT(kOrderBarSlot, Name) = \
      ::OrderBarSlots::Register(::OrderBarSlots::BarSlot __VA_ARGS__)

/// Registers what the bar asks of a feature's own order card, from the feature's own folder.
#define SHELLBAY_ORDER_CARD(Name, ...)                                               \
  [[maybe_unused]] static const bool SHELLBAY_ORDER_BAR_SLOT_CAT(kOrderCard, Name) = \
      ::OrderBarSlots::RegisterCard(::OrderBarSlots::OrderCard __VA_ARGS__)
