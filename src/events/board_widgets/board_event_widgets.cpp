/*
 * Gives the board a null node as its event point bar.
 */
#include "events/board_widgets/board_event_widgets.h"

namespace ChessBoard {

engine::Node EventPointBar() {
  // TODO(unbuilt)
  return {};
}

}  // namespace ChessBoard
