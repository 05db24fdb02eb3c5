// The town map: its build over the first frames, its renovation controls, and the pointer gate that the board shares.
#pragma once

#include "engine/motion/routine.h"

class MapManager {
 public:
  /// Builds the town over the following frames: ground, the built pieces of every day, slots, animals.
  static engine::Routine LoadRenovate();
  /// Remembers the camera's start and wires the renovation controls.
  static void Init();
  /// Whether the town map and the board read the pointer.
  static bool MouseEnable();
  static void SetMouseEnable(bool enable);
};
