// Stand-ins for what the tutorial reads of the board, until the board's cells are built: a board without cells.
// Delete this file when the real ones land.
#include "board/chess_board.h"
#include "board/production.h"
#include "board/slot.h"
#include "engine/base/run_state.h"

ChessBoard::State& ChessBoard::Board() {
  // TODO(unbuilt)
  return engine::RunState<State>();
}
Slot* ChessBoard::SlotAt(int) {
  // TODO(unbuilt)
  return nullptr;
}
Slot* ChessBoard::GetEmptySlot() {
  // TODO(unbuilt)
  return nullptr;
}
Chess::SpecialBoxState Slot::specialBoxState() const {
  // TODO(unbuilt)
  return Chess::SpecialBoxState::NotSpecialBox;
}
