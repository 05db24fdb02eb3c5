// One order card of the order bar.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class Order final : public engine::Component {
 public:
  explicit Order(engine::Node root) : Component(std::move(root)) {}

  /// Shown while the order can be served.
  engine::Button serveButton = Find("serveButton");
};
