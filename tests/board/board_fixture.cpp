/*
 * Builds a save with a chosen board, starts the game on it and lets a test compare a live cell
 * with its stored record. StartBoard writes the documents before the start, since the game reads
 * them from there, and EnterBoard then walks from the town to the board. Restart repeats that walk
 * on the save as it stands. An ASSERT that fails in these helpers ends the helper only, not the
 * test that called it.
 */
#include "board_fixture.h"

#include <set>

#include "board/chess.h"
#include "board/chess_board.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/platform/probe.h"
#include "support/board_check.h"
#include "support/start_windows.h"

namespace board_test {

Json Piece(int id, int mask, int64_t cdT, int total, int round) {
  return Json::Object({{"id", id}, {"mask", mask}, {"cdT", cdT}, {"total", total}, {"round", round}, {"pt", false}});
}

namespace {}  // namespace

void BoardTest::CloseWindows(test::Harness& harness) { test::CloseStartWindows(harness); }

void BoardTest::EnterBoard() {
  harness.Wait(4);
  CloseWindows(harness);
  harness.Tap("enterCookBtn");
  // Past the curtain.
  harness.Wait(3);
  CloseWindows(harness);
}

void BoardTest::StartBoard(const std::map<int, Json>& pieces, const std::function<void(test::Harness&)>& prepare) {
  harness.NewSave();
  Json slots = Json::Array();
  // Each cell gets an entry, an empty object where `pieces` names none, so the position in the
  // array is the slot id. IdAt reads such an entry as -1.
  for (int id = 0; id < ChessBoard::kMaxRow * ChessBoard::kMaxColumn; ++id) {
    const auto found = pieces.find(id);
    slots.Push(found == pieces.end() ? Json::Object() : found->second);
  }
  harness.SetDocument("board", "/Slot", slots);
  if (prepare) prepare(harness);
  ASSERT_TRUE(harness.Start());
  EnterBoard();
  ASSERT_TRUE(ChessBoard::Started());
}

void BoardTest::Restart() {
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  EnterBoard();
  ASSERT_TRUE(ChessBoard::Started());
}

Slot& BoardTest::Cell(int slotId) { return *ChessBoard::SlotAt(slotId); }

Json BoardTest::Record(int slotId) { return GameData::ChessBoard()["Slot"][slotId]; }

int BoardTest::IdAt(int slotId) {
  const Json record = Record(slotId);
  return record.Has("id") ? record["id"].Int() : -1;
}

void BoardTest::ExpectConsistent() {
  for (const std::string& problem : test::BoardProblems(harness)) ADD_FAILURE() << problem;
}

bool BoardTest::Shows(std::string_view text) {
  for (const std::string& shown : engine::probe::ShownTexts()) {
    if (shown == text) return true;
  }
  return false;
}

std::vector<std::string> BoardTest::Sounds() {
  // A sound is loaded before it plays.
  harness.Frames(3);
  return engine::TakePlayedSounds();
}

void BoardTest::ExpectSettled() {
  harness.Wait(1.5);
  for (const Slot* slot : ChessBoard::Board().slots) {
    if (slot->isEmpty()) continue;
    // World positions are compared because the piece and its cell need not share a parent; half a
    // unit is left for rounding.
    const Vec2 offset = slot->chess->Root().WorldPosition() - slot->Position();
    EXPECT_LT(offset.Length(), 0.5f) << "the piece of cell " << slot->slotId << " is off its cell";
  }
}

}  // namespace board_test
