// Pointer, wheel and keys as a frame sees them, whatever control lies under them. Positions are world positions.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {

/// The mouse, or the first finger. A press and its release are never seen in the same frame.
struct PointerState {
  Vec2 position;
  bool down = false;  ///< Pressed in this frame.
  bool held = false;  ///< From the frame of the press to the one before the release.
  bool up = false;    ///< Released in this frame.
};

const PointerState& Pointer();

struct Touch {
  enum class Phase { kBegan, kMoved, kStationary, kEnded };
  Vec2 position;
  Vec2 delta;  ///< Since the last frame.
  Phase phase = Phase::kBegan;
};

/// The fingers on the screen; the pressed mouse counts as one.
const std::vector<Touch>& Touches();

/// Whether the one pointer down is the mouse (and not a finger): its held button stays a drag through frames in which
/// it did not move.
bool PointerIsMouse();
/// Wheel notches in this frame; positive is away from the user.
float Wheel();

/// Whether a letter or digit key ('A') went down in this frame. Keys typed into an input field do not count.
bool KeyDown(char key);

/// The topmost control or touch blocker at `position`; a null node when taps there reach nothing.
Node ControlAt(Vec2 position);

}  // namespace engine
