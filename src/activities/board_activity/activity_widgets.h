// The board activity's widgets on the merge board, where its tokens fly.
#pragma once

#include "engine/scene/node.h"

namespace ChessBoard {

/// The bottle activity's counter; a null node while none shows.
engine::Node BottleCurrency();
/// The surfing activity's counter; a null node while none shows.
engine::Node SurfingCurrency();

}  // namespace ChessBoard
