/*
 * Collects widgets and feature order cards in two registries while statics are initialised, then
 * builds the widgets into the bar's list. Build instantiates each registered layout inside its
 * numbered holder and records both nodes by name in the run state. Widget and Show work from that
 * record alone, so they find nothing until Build has run. The order cards take no part in
 * building; they are only kept sorted for callers.
 */
#include "board/orders/order_bar_slots.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene.h"

namespace OrderBarSlots {
namespace {

// Registered at static initialisation, before any run, and never changed afterwards: not run state.
std::vector<BarSlot>& Registry() {
  // A function-local static is created on first call, so registrations from other source files
  // work in whatever order their statics are initialised.
  static std::vector<BarSlot> slots;
  return slots;
}

// The transparent comparator lets a string_view be looked up without making a string.
struct Built {
  /// By name: the widget and the holder that it sits in.
  std::map<std::string, std::pair<engine::Node, engine::Node>, std::less<>> widgets;
};

Built& State() { return engine::RunState<Built>(); }

}  // namespace

bool Register(BarSlot slot) {
  std::vector<BarSlot>& slots = Registry();
  // When a registration macro makes this call, the throw leaves a static initialiser, which ends
  // the program at start-up.
  if (slot.name.empty() || slot.layout.empty()) throw std::logic_error("an order bar widget needs a name and a layout");
  if (slot.index < 0 || slot.index >= kFixedPlaces) {
    throw std::logic_error(fmt::format("the order bar has no free place {} for {}", slot.index, slot.name));
  }
  for (const BarSlot& other : slots) {
    if (other.name == slot.name || other.index == slot.index) {
      throw std::logic_error(fmt::format("the order bar's place {} is registered twice", slot.index));
    }
  }
  slots.push_back(std::move(slot));
  return true;
}

const std::vector<BarSlot>& All() { return Registry(); }

namespace {

// Registered at static initialisation, like the widgets: not run state.
std::vector<OrderCard>& CardRegistry() {
  static std::vector<OrderCard> cards;
  return cards;
}

}  // namespace

bool RegisterCard(OrderCard card) {
  std::vector<OrderCard>& cards = CardRegistry();
  for (const OrderCard& other : cards) {
    if (other.place == card.place) {
      throw std::logic_error(fmt::format("the order bar's card at place {} is registered twice", card.place));
    }
  }
  // Inserting before the first higher place keeps the list sorted: with cards at 2 and 7, a card
  // for 5 goes before 7.
  const auto at =
      std::find_if(cards.begin(), cards.end(), [&](const OrderCard& other) { return other.place > card.place; });
  cards.insert(at, std::move(card));
  return true;
}

const std::vector<OrderCard>& Cards() { return CardRegistry(); }

void Build(const engine::Node& content) {
  Built& built = State();
  built.widgets.clear();
  if (!content) return;
  for (const BarSlot& slot : Registry()) {
    const engine::Node holder = content.TryFind(fmt::format("barPlace{}", slot.index));
    if (!holder) {
      engine::LogError("The order bar has no place {} for {}", slot.index, slot.name);
      continue;
    }
    const engine::Node widget = engine::Instantiate(slot.layout, holder);
    if (!widget) continue;
    widget.SetName(slot.name);
    widget.SetActive(false);
    // The holder is hidden as well, since an active empty one would leave a gap in the list.
    holder.SetActive(false);
    built.widgets.emplace(slot.name, std::make_pair(widget, holder));
  }
  // A second pass, so that a callback can already reach every widget that was built, including
  // those registered after its own.
  for (const BarSlot& slot : Registry()) {
    if (slot.onBuilt && built.widgets.contains(slot.name)) slot.onBuilt();
  }
}

engine::Node Widget(std::string_view name) {
  const auto& widgets = State().widgets;
  const auto at = widgets.find(name);
  return at == widgets.end() ? engine::Node() : at->second.first;
}

void Show(std::string_view name, bool shown) {
  const auto& widgets = State().widgets;
  const auto at = widgets.find(name);
  // A feature may call this before its widget exists; the request is dropped, not remembered for
  // Build.
  if (at == widgets.end()) return;
  at->second.first.SetActive(shown);
  at->second.second.SetActive(shown);
}

}  // namespace OrderBarSlots
