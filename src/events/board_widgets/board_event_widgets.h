// What the board events add to the merge board, as the board's orders reach it.
#pragma once

#include "engine/art/picture.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace ChessBoard {

/// The season's order task counts one served order.
void OrderTaskCompleted();
/// The piggy bank's pick-up effect, from where the coins came (a null node flies nothing). The piggy bank's own, in
/// online/shop.
void PiggyBankCollect(const engine::Node& from);
/// The community tip: the gift's picture flies from `position` to it, which pulses and goes after 2 s. The
/// community's own, in town/community.
void ShowCommunityTip(const engine::Sprite& picture, Vec2 position);

}  // namespace ChessBoard
