#include "events/board_widgets/board_event_widgets.h"

namespace ChessBoard {

void PiggyBankCollect(const engine::Node&) {
  // TODO(unbuilt)
}

void ShowCommunityTip(const engine::Sprite&, Vec2) {
  // TODO(unbuilt)
}

engine::Node EventPointBar() {
  // TODO(unbuilt)
  return {};
}

}  // namespace ChessBoard
