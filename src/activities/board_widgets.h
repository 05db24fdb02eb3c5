// The activities' widgets on the board, where their tokens fly.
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

}  // namespace ChessBoard
