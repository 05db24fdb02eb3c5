// The hamburger exchange in the week slot: its opening and its end.
#pragma once

#include <string_view>

#include "engine/json/json.h"

namespace UIManager {

/// Starts (making its node the first time) or ends the hamburger exchange; the end pays energy for the points left.
void SetHamburgerActive(bool active);

}  // namespace UIManager

namespace HamburgerWeek {

inline constexpr const char* kPrefix = "Hamburger";
/// The energy that the end pays for the points left: one for every five, and at least one.
int EndEnergy(int point);
/// Points reach the board's widget this long after the tip over the bubble.
inline constexpr float kWidgetDelay = 2;
/// The exchange, which the end takes down; its notice of the end comes after.
inline constexpr std::string_view kWindows[] = {"HamburgerWindow"};

/// The hamburger table ("Exchange", "Round", "Plot"), loaded on first use.
Json Table();
/// The items of stage `step`.
Json Stage(int step);
/// Whether item `index` of the current stage is bought.
bool Bought(const Json& node, int index);
/// The items bought among the first `items` of the current stage.
int BoughtCount(const Json& node, int items);
/// Once every item of the current stage is bought, the next stage opens (after the last one nothing changes).
/// Saves; true when it moved on.
bool AdvanceStage();

}  // namespace HamburgerWeek

namespace GameData {

/// Buys item `index` of the current stage with hamburger points: a reward list is granted with its window, a
/// decoration goes to its town spot and plays its story after the exchange window closes. Saves. False, and nothing
/// changes, while no hamburger week runs, for an item bought already or one that the points do not cover.
bool GetHamburgReward(int index);

}  // namespace GameData
