// The dice board in the town: its decorations stand in the park among the weekly slots, the scene of a redeemed one
// builds it, and the overview shows them all before they are redeemed.
#pragma once

#include <string>

#include "town/story/plot_manager.h"

namespace DiceBoard {

/// The story's kind of the scene that builds the decoration just redeemed (`MonopolyPage::index`).
inline constexpr PlotManager::PlotType kDecorationScene = static_cast<PlotManager::PlotType>(7);

/// Every decoration of the board's edition at once, with a caption; leaving it opens the board again.
void ShowAllDecorations(const std::string& caption);

}  // namespace DiceBoard
