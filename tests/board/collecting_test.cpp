// Pieces that a second tap uses up, and the reward queue.
#include "board/chess_board.h"
#include "board/reward_queue.h"
#include "board_fixture.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "support/harness.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/main_screen_parts.h"

namespace board_test {
namespace {

class CollectingTest : public BoardTest {
 protected:
  // The first tap selects the piece and the second uses it. The piece must not be selected
  // beforehand, or the first tap would already use it.
  void Use(int slot) {
    Tap(slot);
    Tap(slot);
  }
};

TEST_F(CollectingTest, CurrenciesPayTheirValueAndLeave) {
  struct Case {
    int id;
    const char* key;
    int gain;
  };
  for (const Case& c :
       {Case{2003, "Coin", 20}, Case{2101, "Gem", 3}, Case{5601, "Energy", 3}, Case{2202, "Energy", 16}}) {
    SCOPED_TRACE(c.id);
    StartBoard({{24, Piece(c.id)}});
    // The balance is read after the start, so the gain holds whatever a new player begins with.
    const int before = GameData::PlayerData()[c.key].Int();
    Use(24);
    EXPECT_EQ(GameData::PlayerData()[c.key].Int(), before + c.gain);
    EXPECT_EQ(IdAt(24), -1);
    // The used piece was the selected one; a selection left behind would point at an empty cell.
    EXPECT_EQ(ChessBoard::Board().selectedSlot, nullptr);
    ExpectConsistent();
    harness.Stop();
  }
}

TEST_F(CollectingTest, AMusicFestivalPieceIsCollectedOnlyAtTheTopOfItsChain) {
  StartBoard({{24, Piece(5500)}, {25, Piece(5502)}});
  Use(24);
  EXPECT_EQ(IdAt(24), 5500) << "only selected";
  Use(25);
  EXPECT_EQ(IdAt(25), -1);
}

TEST_F(CollectingTest, TheHourglassShortensEveryRunningTimer) {
  const int64_t start = test::kDefaultStart;
  // Both timers started seconds ago and are far from their end, so only the hourglass can finish
  // them within the two seconds waited below.
  StartBoard({{24, Piece(6900)}, {30, Piece(3, 0, start - 20, 5, 0)}, {31, Piece(102, 0, start - 5)}});
  Use(24);
  EXPECT_EQ(IdAt(24), -1);
  // The timer is shortened by moving its start back by 1800 seconds, here from start - 20 to start
  // - 1820. Its effects come with the next tick.
  EXPECT_EQ(Record(30)["cdT"].Long(), start - 20 - 1800);
  harness.Wait(2);
  EXPECT_EQ(Record(30)["total"].Int(), 0) << "the window ended on the next tick";
  EXPECT_EQ(IdAt(31), 5600) << "and the bubble burst";
  ExpectConsistent();
}

TEST_F(CollectingTest, StopwatchesAddUp) {
  StartBoard({{24, Piece(7000)}, {25, Piece(7000)}});
  Use(24);
  const int64_t first = GameData::ChessBoard()["Stopwatch"].Long();
  EXPECT_EQ(first, TimerManager::NowT() + 30);
  EXPECT_EQ(ui::Scene().energyText.GetString("text"), ui::kUnlimitedEnergy) << "at once, before the next tick";
  EXPECT_TRUE(ui::Scene().energyCountdown.Active());
  // The second stopwatch extends the stored end, not the current time: the end moves from now + 30
  // to now + 60.
  Use(25);
  EXPECT_EQ(GameData::ChessBoard()["Stopwatch"].Long(), first + 30);
}

TEST_F(CollectingTest, ACardChestWaitsForItsLevelAndThenDrawsACardWhateverFormTheAlbumHas) {
  StartBoard({{24, Piece(6103)}});
  Use(24);
  EXPECT_TRUE(Shows("16级开启"));
  EXPECT_EQ(IdAt(24), 6103);
  harness.Stop();
  // The album is stored either as an object with nested counts or as a plain array. The chest must
  // open with both, so each gets a fresh game at the required level 16.
  for (const Json& album :
       {Json::Object({{"code", "none"},
                      {"collect", Json::Array({Json::Array({Json::Object({{"count", Json::Array({1, 0, 0})}})})})}}),
        Json::Array({Json::Array({3, 0, 511})})}) {
    StartBoard({{24, Piece(6103)}}, [&](test::Harness& h) {
      h.SetDocument("player", "/Level", 16);
      h.SetDocument("player", "/Card", album);
    });
    Use(24);
    EXPECT_EQ(IdAt(24), -1);
    harness.Stop();
  }
}

TEST_F(CollectingTest, TheRewardButtonPlacesTheNewestPieceFirst) {
  StartBoard({{0, Piece(1700)}}, [](test::Harness& h) {
    // The newest piece stands last, so the button shows and places 501, then 2000, then 103. With
    // cell 0 taken they land on cells 1, 2 and 3.
    h.SetDocument("board", "/Reward", Json::Array({103, 2000, 501}));
  });
  const ChessBoard::Parts& parts = ChessBoard::Widgets();
  EXPECT_TRUE(parts.rewardBtn.Active());
  EXPECT_EQ(parts.rewardIcon.GetSprite(), "Piece/501");
  EXPECT_EQ(parts.rewardRedPoinNum.GetString("text"), "3");
  harness.Tap("rewardBtn");
  EXPECT_EQ(IdAt(1), 501) << "on the first free cell";
  EXPECT_EQ(parts.rewardIcon.GetSprite(), "Piece/2000");
  EXPECT_EQ(parts.rewardRedPoinNum.GetString("text"), "2");
  EXPECT_EQ(harness.Get("board", "/Reward"), Json::Array({103, 2000}));
  harness.Tap("rewardBtn");
  harness.Tap("rewardBtn");
  EXPECT_FALSE(parts.rewardBtn.Active());
  EXPECT_EQ(IdAt(3), 103);
  ExpectConsistent();
}

TEST_F(CollectingTest, AFullBoardKeepsTheQueue) {
  std::map<int, Json> full;
  // All 63 cells are taken, so the tap finds no free one and 501 has to stay in the queue.
  for (int slot = 0; slot < 63; ++slot) full[slot] = Piece(1700 + slot % 2);
  StartBoard(full, [](test::Harness& h) { h.SetDocument("board", "/Reward", Json::Array({501})); });
  harness.Tap("rewardBtn");
  EXPECT_TRUE(Shows("棋盘已满"));
  EXPECT_EQ(harness.Get("board", "/Reward"), Json::Array({501}));
}

TEST_F(CollectingTest, TheFirstToolFromTheQueueStartsTheToolTutorialOnce) {
  StartBoard({}, [](test::Harness& h) {
    h.SetDocument("player", "/SideGuide", 0);
    h.SetDocument("board", "/Reward", Json::Array({4100, 4100}));
  });
  // One tap places one tool, and that alone must mark the tutorial as started.
  harness.Tap("rewardBtn");
  EXPECT_TRUE(GameData::GuideStarted(GuideType::Tool));
}

}  // namespace
}  // namespace board_test
