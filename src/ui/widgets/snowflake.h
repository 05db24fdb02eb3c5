// A snowflake that falls from the top of the screen, swaying, spinning and shrinking, and returns to its pool.
#pragma once

#include <vector>

#include "engine/art/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace ui {

class Snowflake final : public engine::Component {
 public:
  explicit Snowflake(engine::Node root) : Component(std::move(root)) {}

  float shakeTime = 10;
  float shakeRange = 350;
  std::vector<engine::Sprite> snowflakeImg{"Fx/snowflake_a", "Fx/snowflake_b"};

  /// Seconds of the fall for a flake of that size.
  static float FallSeconds(float size) { return 15 * size; }

 protected:
  void OnShown() override;

 private:
  engine::Image snowflake = Root();
};

}  // namespace ui
