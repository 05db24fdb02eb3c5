// What the fishing controller and its panels tell the fishing page and the board widget.
#pragma once

#include "engine/base/geometry.h"

namespace fishing {

/// The extra shop was bought or closed, or its panel has just popped in.
struct ExtraShopChanged {};
/// [show] or [show, dark]: the page's mask behind its panels.
struct ChangeMask {
  bool show = false;
  bool dark = true;
};
/// A step of the passport was reached (line -1) or a paid line unlocked.
struct PassportBought {
  int line = -1;
};
/// The passport page closed: the page's badge is looked at again.
struct PageRedPoint {};
/// A kind's reward detail, at a point of the screen.
struct ShowRewardDetail {
  int kind = 0;
  Vec2 position;
};

}  // namespace fishing
