#include "activities/board_activity/activity_widgets.h"

namespace ChessBoard {

engine::Node BottleCurrency() {
  // TODO(unbuilt)
  return {};
}

engine::Node SurfingCurrency() {
  // TODO(unbuilt)
  return {};
}

}  // namespace ChessBoard
