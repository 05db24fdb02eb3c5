// The activities' widgets on the board, where their tokens fly, and the water challenge's share of the board's tick.
// A widget is a null node while its activity is not on the board.
#pragma once

#include "engine/scene/widgets.h"

namespace ChessBoard {

engine::Node lollipopCurrency();
engine::Node balloonCurrency();
engine::Node bubblyCurrency();
engine::Node floorCurrency();
engine::Node lotteryActivityBtn();
engine::Image hamburgCurrency();
engine::Node treasureHuntCurrency();

/// The water challenge, on the board's one-second tick.
void TickWaterChallenge();

}  // namespace ChessBoard
