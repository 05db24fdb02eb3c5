// The dice board's window: its start, its end and its badges. Nothing calls the check today, and nothing fills the
// window, so called it would only settle a board left running.
#pragma once

#include "core/config/game_config.h"

namespace DiceBoard {

/// The board's window. Nothing in the game sets it, so its readers always see 0.
const GameConfig::SeasonWindow& Window();

}  // namespace DiceBoard

namespace GoodsId {
/// The dice shop: three rows from this one.
inline constexpr int kMonopolyShopFirst = 1012;
}  // namespace GoodsId

namespace UIManager {

/// Starts the dice board within its window and settles it after; from the week events' level.
void CheckMonopolyActive();
/// Both badges show the dice held.
void CheckMonopolyRedPoint();

}  // namespace UIManager

namespace GameData {

/// Pays one energy per 200 points left and marks the dice board idle.
void ReceiveAllMonopolyReward();

}  // namespace GameData
