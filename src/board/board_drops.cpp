#include "board/board_drops.h"

#include "board/board_art.h"
#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "board/production.h"
#include "board/slot.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "ui/widgets/scroll_view_nevigation.h"

namespace ChessBoard {
namespace {

constexpr float kFlightSize = 1.25f;
constexpr float kScrollSeconds = 0.2f;

}  // namespace

Slot* DropBeside(Slot& source, int piece) {
  if (Slot* target = GetNearSlot(&source)) {
    target->AddElement(piece, source.Position());
    return target;
  }
  GameData::AddReward(Json::Array({Json::Object({{"id", piece}, {"count", 1}})}), "", GameData::kGrantSource);
  GameUtil::ShowOverflowRewardAni(BoardArt::PieceSprite(piece), source.Position(), Widgets().rewardBtn);
  return nullptr;
}

void FlyToWidget(const engine::Sprite& picture, Vec2 from, const engine::Node& widget, Flight flight) {
  if (!widget) return;
  const int count = flight.collected;
  const auto fly = [picture, from, widget, count] {
    if (count == 0) {
      GameUtil::ShowOverflowRewardAni(picture, from, widget);
      return;
    }
    for (int index = 0; index < count; ++index) GameUtil::ShowCollectAni(picture, from, widget, index, kFlightSize);
  };
  ui::ScrollViewNevigation* scroll = flight.orderBarChild ? OrderController::Scroll() : nullptr;
  if (scroll) {
    scroll->Navigate(*flight.orderBarChild, kScrollSeconds, fly);
  } else {
    fly();
  }
}

}  // namespace ChessBoard
