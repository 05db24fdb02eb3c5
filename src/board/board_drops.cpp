/*
 * Separates a drop's change to the board or the reward queue, which is made at once, from its
 * animation, which may have to wait. A count of holds, kept per run, decides: above zero, shows
 * are queued in order, and the release that brings it to zero runs them. Both dropping a piece and
 * flying a picture hand their animation to this mechanism.
 */
#include "board/board_drops.h"

#include <vector>

#include "board/board_art.h"
#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "board/production.h"
#include "board/slot.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/json/json.h"
#include "ui/widgets/scroll_view_nevigation.h"

namespace ChessBoard {
namespace {

constexpr float kFlightSize = 1.25f;
constexpr float kScrollSeconds = 0.2f;

struct Shows {
  // Counts nested holds, so that an inner release leaves the queue waiting for the outer one.
  int holds = 0;
  std::vector<engine::Action> waiting;
};

Shows& Held() { return engine::RunState<Shows>(); }

}  // namespace

void ShowAfterCommit(engine::Action show) {
  if (!show) return;
  if (Held().holds > 0) {
    Held().waiting.push_back(std::move(show));
    return;
  }
  engine::Guarded("a drop's showing", show);
}

HeldShows::HeldShows() { ++Held().holds; }

HeldShows::~HeldShows() { Release(); }

void HeldShows::Release() {
  // The destructor calls this again after an explicit release; the flag keeps the count from
  // falling twice.
  if (!held) return;
  held = false;
  Shows& shows = Held();
  if (--shows.holds > 0) return;
  // A show may drop again; what it asks for then runs at once, after the rest of its turn.
  std::vector<engine::Action> waiting = std::move(shows.waiting);
  shows.waiting.clear();
  // The loop walks the local list, so a show that opens a new hold and queues more does not
  // disturb the iteration.
  for (const engine::Action& show : waiting) engine::Guarded("a drop's showing", show);
}

Slot* DropBeside(Slot& source, int piece) {
  const Vec2 from = source.Position();
  if (Slot* target = GetNearSlot(&source)) {
    target->PlaceElement(piece);
    // The cell may have been emptied or refilled before the showing runs: it shows what the cell then holds.
    ShowAfterCommit([target, from] { target->ShowPlacedElement(from); });
    return target;
  }
  GameData::AddReward(Json::Array({Json::Object({{"id", piece}, {"count", 1}})}), "", GameData::kGrantSource);
  ShowAfterCommit(
      [piece, from] { GameUtil::ShowOverflowRewardAni(BoardArt::PieceSprite(piece), from, Widgets().rewardBtn); });
  return nullptr;
}

void FlyToWidget(const engine::Sprite& picture, Vec2 from, const engine::Node& widget, Flight flight) {
  if (!widget) return;
  const int count = flight.collected;
  const std::optional<int> orderBarChild = flight.orderBarChild;
  ShowAfterCommit([picture, from, widget, count, orderBarChild] {
    // Checked again here, since the widget may have gone while the show was waiting.
    if (!widget) return;
    const auto fly = [picture, from, widget, count] {
      if (count == 0) {
        GameUtil::ShowOverflowRewardAni(picture, from, widget);
        return;
      }
      for (int index = 0; index < count; ++index) GameUtil::ShowCollectAni(picture, from, widget, index, kFlightSize);
    };
    ui::ScrollViewNevigation* scroll = orderBarChild ? OrderController::Scroll() : nullptr;
    if (scroll) {
      // The flight is handed to the scroll instead of being started beside it; with no bar to
      // scroll it starts directly.
      scroll->Navigate(*orderBarChild, kScrollSeconds, fly);
    } else {
      fly();
    }
  });
}

}  // namespace ChessBoard
