// The board's pictures, rigs, curves and timings, named once.
#pragma once

#include <string>

#include "engine/art/picture.h"

namespace BoardArt {

/// The piece's picture: the catalogue's, or Piece/<id>.
engine::Sprite PieceSprite(int id);

inline constexpr int kSandCount = 6;
/// One of the sand covers of a hidden piece.
engine::Sprite Sand(int index);
/// The production hint's picture at an energy boost.
engine::Sprite ProduceTip(int costMultiple);
/// The boost button's picture at a setting.
engine::Sprite CostMultipleSprite(int multiple);

inline constexpr const char* kInventoryOpen = "Board/storage_open";
inline constexpr const char* kInventoryClosed = "Board/storage";

// The bounce of a selected piece and of a merged one: curves over 0..1 and their lengths in seconds.
inline constexpr const char* kScaleCurve = "scaleAnima";
inline constexpr float kScaleDuration = 0.3f;
inline constexpr const char* kMergeCurve = "mergeAnima";
inline constexpr float kMergeDuration = 0.35f;
/// The height of a produced piece over its flight, in design units by the flight's progress.
inline constexpr const char* kProduceCurve = "produceAnima";

}  // namespace BoardArt
