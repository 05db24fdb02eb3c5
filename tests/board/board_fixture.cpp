#include "board_fixture.h"

#include <set>

#include "board/chess.h"
#include "board/chess_board.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/platform/probe.h"
#include "town/tutorial/guide_page.h"

namespace board_test {

Json Piece(int id, int mask, int64_t cdT, int total, int round) {
  return Json::Object({{"id", id}, {"mask", mask}, {"cdT", cdT}, {"total", total}, {"round", round}, {"pt", false}});
}

namespace {}  // namespace

void BoardTest::CloseWindows(test::Harness& harness) {
  for (int round = 0; round < 8; ++round) {
    // An event's notice starts its tutorial as it closes; these tests pass it by.
    if (GuidePage::isGuiding()) GuidePage::StopStep();
    const Json windows = harness.Screen()["windows"];
    if (windows.Empty()) return;
    try {
      harness.Tap(windows[windows.Size() - 1].String() + "/closeBtn");
    } catch (const test::HarnessError&) {
      return;
    }
    harness.Wait(1);
  }
}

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
  const std::vector<Slot*>& slots = ChessBoard::Board().slots;
  ASSERT_EQ(slots.size(), size_t{ChessBoard::kMaxRow * ChessBoard::kMaxColumn});
  const Json records = GameData::ChessBoard()["Slot"];
  ASSERT_EQ(records.Size(), static_cast<int>(slots.size()));
  EXPECT_EQ(harness.Get("board", "/Slot"), records) << "the stored board differs from the one in memory";
  std::set<const Chess*> views;
  std::map<int, int> unlocked;
  for (size_t index = 0; index < slots.size(); ++index) {
    const Slot& slot = *slots[index];
    const Json record = records[static_cast<int>(index)];
    SCOPED_TRACE("cell " + std::to_string(index) + " " + record.Dump());
    EXPECT_EQ(slot.slotId, static_cast<int>(index));
    ASSERT_NE(slot.chess, nullptr);
    views.insert(slot.chess);
    EXPECT_EQ(record.Has("id"), slot.chess->id >= 0);
    EXPECT_EQ(slot.chess->Root().Active(), slot.chess->id >= 0);
    if (!record.Has("id")) continue;
    EXPECT_EQ(record["id"].Int(), slot.chess->id);
    const int mask = record["mask"].Int();
    switch (slot.chess->state) {
      case Chess::ChessState::Unlock:
      case Chess::ChessState::Bubble:
        EXPECT_EQ(mask, 0);
        break;
      case Chess::ChessState::Locked:
        EXPECT_EQ(mask, 1);
        break;
      case Chess::ChessState::Hidden:
        EXPECT_EQ(mask, 2);
        break;
    }
    if (slot.chess->isUnlock()) ++unlocked[slot.chess->id];
  }
  EXPECT_EQ(views.size(), slots.size()) << "a piece view stands in two cells";
  std::map<int, int> indexed;
  for (const auto& [id, list] : Chess::chessDict()) {
    const std::set<const Chess*> distinct(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), list.size()) << "piece " << id << " is indexed twice";
    for (const Chess* view : list) {
      EXPECT_TRUE(views.contains(view)) << "piece " << id << " is indexed but on no cell";
      EXPECT_EQ(view->id, id);
      EXPECT_TRUE(view->isUnlock()) << "piece " << id << " is indexed but not free";
    }
    if (!list.empty()) indexed[id] = static_cast<int>(list.size());
  }
  EXPECT_EQ(indexed, unlocked);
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
    const Vec2 offset = slot->chess->Root().WorldPosition() - slot->Position();
    EXPECT_LT(offset.Length(), 0.5f) << "the piece of cell " << slot->slotId << " is off its cell";
  }
}

}  // namespace board_test
