/*
 * Builds picture names for the board, taken from the catalogue or made by formatting a number into
 * a fixed path.
 */
#include "board/board_art.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/game_config.h"
#include "core/databases/databases.h"

namespace BoardArt {

engine::Sprite PieceSprite(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  if (catalogue.Has(id) && !catalogue.GetInfo(id).sprite.empty()) return catalogue.GetInfo(id).sprite;
  return fmt::format("Piece/{}", id);
}

// The clamp moves an out-of-range index to the nearest cover: 9 gives sand5 and -1 gives sand0.
engine::Sprite Sand(int index) { return fmt::format("Board/sand{}", std::clamp(index, 0, kSandCount - 1)); }

engine::Sprite ProduceTip(int costMultiple) { return fmt::format("Board/produce{}", std::clamp(costMultiple, 0, 2)); }

engine::Sprite CostMultipleSprite(int multiple) { return fmt::format("Board/boost{}", std::clamp(multiple, 0, 2)); }

}  // namespace BoardArt
