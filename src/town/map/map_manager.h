// The town map: its build over the first frames, its renovation controls, and the pointer gate that the board shares.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/motion/routine.h"
#include "engine/scene/widgets.h"

class MapManager {
 public:
  /// Builds the town over the following frames: ground, the built pieces of every day, slots, animals.
  static engine::Routine LoadRenovate();
  /// Remembers the camera's start and wires the renovation controls.
  static void Init();
  /// Whether the town map and the board read the pointer.
  static bool MouseEnable();
  static void SetMouseEnable(bool enable);
  /// The last pointer position of a drag on the map; (0, 0) means none, so setting it ends a drag in progress.
  static Vec2 LastPos();
  static void SetLastPos(Vec2 position);
  /// The story-task button on the map, with its price and its dots; null until the map is built.
  static engine::Button TaskBtn();
  /// The button that changes built renovations; null until the map is built.
  static engine::Node ChangeRenovateBtn();

  /// Shuffles in place by swapping each element with one drawn from all but the last place. Unlike a fair shuffle it
  /// favours some orders; two elements always end swapped.
  template <class T>
  static void Outoforder(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int j = engine::RandomInt(0, count - 1);
      if (j != i) std::swap(list[i], list[j]);
    }
  }
};
