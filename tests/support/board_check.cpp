/*
 * Cross-checks the accounts the game keeps of its board: the slots with their piece views, the
 * records in memory, the stored copy, and the index of free pieces. It walks the cells first,
 * gathering the views and counting the free pieces, and then holds the index against what it
 * gathered. Each disagreement becomes one line of text, so an empty result means that no check
 * failed.
 */
#include "support/board_check.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "board/chess.h"
#include "board/chess_board.h"
#include "board/slot.h"
#include "core/save/game_data.h"

namespace test {

std::vector<std::string> BoardProblems(const Harness& harness) {
  std::vector<std::string> problems;
  const std::vector<Slot*>& slots = ChessBoard::Board().slots;
  // Without slots there is nothing to compare and the result is empty, so a caller that needs a
  // board has to check for one itself.
  if (slots.empty()) return problems;
  // Slots and records are paired by index below, so a wrong size on either side ends the check at
  // once.
  if (slots.size() != size_t{ChessBoard::kMaxRow * ChessBoard::kMaxColumn}) {
    return {fmt::format("the board has {} cells", slots.size())};
  }
  const Json records = GameData::ChessBoard()["Slot"];
  if (records.Size() != static_cast<int>(slots.size()))
    return {fmt::format("the board records {} cells", records.Size())};
  if (harness.Get("board", "/Slot") != records) problems.push_back("the stored board differs from the one in memory");
  std::set<const Chess*> views;
  std::map<int, int> unlocked;
  for (size_t index = 0; index < slots.size(); ++index) {
    const Slot& slot = *slots[index];
    const Json record = records[static_cast<int>(index)];
    const auto wrong = [&](std::string_view what) {
      problems.push_back(fmt::format("cell {} {}: {}", index, record.Dump(), what));
    };
    if (slot.slotId != static_cast<int>(index)) wrong(fmt::format("its slot says {}", slot.slotId));
    if (!slot.chess) {
      wrong("no piece view");
      continue;
    }
    views.insert(slot.chess);
    // An empty cell has a record without "id" and a view whose id is negative. The two must agree,
    // and the view is active only when it holds a piece.
    if (record.Has("id") != (slot.chess->id >= 0)) wrong(fmt::format("the view holds piece {}", slot.chess->id));
    if (slot.chess->Root().Active() != (slot.chess->id >= 0)) wrong("the view is shown for no piece, or hidden");
    if (!record.Has("id")) continue;
    if (record["id"].Int() != slot.chess->id) wrong(fmt::format("the view holds piece {}", slot.chess->id));
    const int mask = record["mask"].Int();
    int expected = 0;
    // A bubble shares mask 0 with a free piece, so the mask alone can't tell them apart.
    switch (slot.chess->state) {
      case Chess::ChessState::Unlock:
      case Chess::ChessState::Bubble:
        expected = 0;
        break;
      case Chess::ChessState::Locked:
        expected = 1;
        break;
      case Chess::ChessState::Hidden:
        expected = 2;
        break;
    }
    if (mask != expected) wrong(fmt::format("the view's state wants mask {}", expected));
    if (slot.chess->isUnlock()) ++unlocked[slot.chess->id];
  }
  if (views.size() != slots.size()) problems.push_back("a piece view stands in two cells");
  std::map<int, int> indexed;
  for (const auto& [id, list] : Chess::chessDict()) {
    const std::set<const Chess*> distinct(list.begin(), list.end());
    if (distinct.size() != list.size()) problems.push_back(fmt::format("piece {} is indexed twice", id));
    for (const Chess* view : list) {
      if (!views.contains(view)) problems.push_back(fmt::format("piece {} is indexed but on no cell", id));
      if (view->id != id) problems.push_back(fmt::format("piece {} is indexed as {}", view->id, id));
      if (!view->isUnlock()) problems.push_back(fmt::format("piece {} is indexed but not free", id));
    }
    // Empty lists are left out because the count from the cells has no zero entries, and the two
    // maps could not be equal otherwise.
    if (!list.empty()) indexed[id] = static_cast<int>(list.size());
  }
  // The loop above starts from the index, so it can't see a free piece that the index lacks.
  // Comparing counts does: three free views of a piece on the cells against two in its list differ
  // here.
  if (indexed != unlocked) problems.push_back("the index of free pieces differs from the free pieces on the cells");
  return problems;
}

}  // namespace test
