// A served community order shows its gift on the community tip.
#include "board/board_art.h"
#include "board/board_hooks.h"
#include "events/board_widgets/board_event_widgets.h"

namespace {

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankServedCommunityTip,
              [](const BoardHooks::OrderServed& served) {
                if (served.kind != BoardHooks::OrderServed::Kind::kCommunity) return;
                ChessBoard::ShowCommunityTip(BoardArt::PieceSprite(served.giftId), served.rewardFrom);
              });

}  // namespace
