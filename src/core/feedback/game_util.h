// Visual feedback that changes no game state: floating tips and the icons that fly to the HUD.
#pragma once

#include <string>
#include <vector>

#include "engine/art/picture.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class GameUtil {
 public:
  /// The pictures of the fly-ins; the first frame of coins and of gems is that currency's picture.
  struct Art {
    std::vector<engine::Sprite> coinFrames;
    std::vector<engine::Sprite> gemFrames;
    engine::Sprite energyIcon;
    engine::Sprite expIcon;
  };
  static const Art& Pictures();

  /// A text that pops up at `start`, rises and fades.
  static void ShowTip(const std::string& text, Vec2 start, int fontSize);
  /// One icon that bursts from `start` and flies to `target`; several icons of one gain take index 0, 1, 2, ...
  static void ShowCollectAni(const engine::Sprite& picture, Vec2 start, const engine::Node& target, int index,
                             float size);
};
