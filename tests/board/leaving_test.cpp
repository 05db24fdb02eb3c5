// Leaving the board for the town, and the offers that leaving brings.
#include <algorithm>

#include "board/chess_board.h"
#include "board_fixture.h"
#include "core/config/game_config.h"
#include "support/harness.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"

namespace board_test {
namespace {

class LeavingTest : public BoardTest {
 protected:
  // An offer counts whether its window is already open or still waits in the queue behind another.
  static bool Offered(const std::string& window) {
    const std::vector<std::string> pending = PopManager::PendingWindows();
    return PopManager::CurrentWindow() == window || std::ranges::find(pending, window) != pending.end();
  }
};

TEST_F(LeavingTest, EveryFourthExitWhileTheTripleGiftRunsOffersIt) {
  // The level is set while the save is prepared, before the board starts.
  StartBoard({}, [](test::Harness& h) { h.SetDocument("player", "/Level", GameConfig::Get().specialUnlockLevel); });
  const engine::Node gift = UIManager::HudParts().tripleGiftBtn;
  ASSERT_TRUE(gift);
  gift.SetActive(true);
  for (int exit = 1; exit <= 4; ++exit) {
    SCOPED_TRACE(exit);
    ChessBoard::ExitCook();
    // The count runs 1, 2, 3 and then 0: the fourth exit makes the offer and starts the count
    // anew.
    EXPECT_EQ(ChessBoard::Board().exitCount, exit % 4);
    EXPECT_EQ(Offered("TripleGiftPage"), exit == 4);
  }
  gift.SetActive(false);
  // The count stands at 0 here, so an exit that was counted would leave 1.
  ChessBoard::ExitCook();
  EXPECT_EQ(ChessBoard::Board().exitCount, 0) << "not counted while the offer does not run";
}

}  // namespace
}  // namespace board_test
