// Keeps the town's pictures drawn at the size they show at: a picture is drawn for the place where it is built, and
// once the camera rests, each on the screen that a pan or a zoom left at another size is drawn again at its own.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/widgets.h"

namespace town {

/// Shows `key` in the picture of `piece`, at `scale` of its size, drawn for the scale of the world at `at`.
void ShowSharp(const engine::Node& piece, const engine::Image& picture, const std::string& key, float scale, Vec3 at);

/// From now until `ShowHeldPictures`, a picture that `ShowSharp` shows is drawn on the pictures' own threads and named
/// only then: many pictures built at once are drawn side by side, while their pieces are built.
void HoldSharpPictures();
/// Names the pictures held since `HoldSharpPictures`, in their order, each drawn by then or waited for.
void ShowHeldPictures();

/// One frame of the town: once the camera has rested a third of a second, the pictures on the screen that show at
/// another step of size than they were drawn at are drawn again, one a frame. True once the camera has rested that
/// long and every picture on the screen is drawn at its size.
bool SharpenResting();

}  // namespace town
