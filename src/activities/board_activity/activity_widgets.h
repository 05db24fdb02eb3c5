// The board activity's widget in the order bar: the stage's coins over its cost, the stage's rewards, and
// the serve button that lights once the stage is paid for. Its picture is where the activity's tokens fly.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace ActivityWidget {
inline constexpr const char* kName = "activityWidget";
/// Its place in the order bar, where the tokens of served orders fly.
inline constexpr int kOrderBarPlace = 6;

/// Where a collected token of that activity type flies: the widget's picture while it shows that type, else null.
engine::Node CurrencyOf(std::string_view type);
}  // namespace ActivityWidget

namespace ChessBoard {

/// Draws the running stage of the board activity; `value` > 0 animates a gain, 0 draws at once. Past the last stage
/// the activity's buttons hide and what the activity left on the board and the orders goes.
void RefreshActivityStep(int value);

/// The bottle activity's counter; a null node while none shows.
engine::Node BottleCurrency();
/// The surfing activity's counter; a null node while none shows.
engine::Node SurfingCurrency();

}  // namespace ChessBoard
