// What a feature does with the board when it hears a hook: a piece dropped beside its source, and pictures that fly
// from the board to the feature's widget. Features call these instead of reaching into the board's cells.
#pragma once

#include <optional>

#include "engine/art/picture.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class Slot;

namespace ChessBoard {

/// Places the piece on the free cell nearest to `source`, flying out of it, and returns that cell. On a full board
/// the piece joins the reward queue, its picture flies to the reward button, and the result is null.
Slot* DropBeside(Slot& source, int piece);

/// How pictures fly to a widget.
struct Flight {
  /// 0: one picture, as an overflowing drop flies; more: that many collected icons in a burst.
  int collected = 0;
  /// The order bar's child to scroll to first, for a widget that sits in the bar.
  std::optional<int> orderBarChild;
};

/// Flies the picture from a point on the board to the widget; nothing while the widget is not shown (a null node).
void FlyToWidget(const engine::Sprite& picture, Vec2 from, const engine::Node& widget, Flight flight = {});

}  // namespace ChessBoard
