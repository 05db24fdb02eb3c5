// The calendar's decoration events, which follow the two monthly cycles: the backend announces each, its points buy
// decorations in up to four steps, and what is left pays gems at the end. Its state is the player document's
// "MainDecorActivity", which exists from the event's first check until its settlement.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/json.h"
#include "town/story/plot_manager.h"

namespace main_decor {

inline constexpr int kGroups = 4;
inline constexpr int64_t kBonusSeconds = 3600;
/// The story's kind of the plot that redeems one of the event's decorations.
inline constexpr PlotManager::PlotType kRedeemPlot{4};

/// The number after the "_" of a calendar code (or of a window's name): a plain decimal number below 32, since it
/// names a bit of a slot's mask. Anything else reads as none.
std::optional<int> CodeNumber(const std::string& code);
/// The event number of a calendar code "MainDecorActivity_n": a code number whose packaged table has its steps.
/// Anything else is not an event of ours.
std::optional<int> EventNumber(const std::string& code);

/// The node, or a missing one.
Json Node();
/// The running event's table, loaded from its number.
bool LoadResources();

/// The life cycle at a check (when the calendar answers, and at the unlock level).
void Check(int64_t now);
/// The per-second step.
void Tick(int64_t now);

/// Pays the points left as gems, removes the node and queues the end window. False when there is no node.
bool Settle();
/// Two more days for 500 gems; refused, charging nothing, once the event has been settled.
bool BuyExtension(int64_t now);
/// Records the exchange of entry `index` of step group `group`, and pays a completed group.
void MainDecorActivityExchanged(int group, int index);
/// The map slot of entry `index` of step group `group`: the entries of all groups are numbered in one run.
int SlotOf(const Json& steps, int group, int index);

}  // namespace main_decor
