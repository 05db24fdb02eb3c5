// The cycle-pack page, as the goods catalogue reaches it.
#pragma once

#include "ui/base_window.h"

class TrackPage final : public ui::BaseWindow {
 public:
  explicit TrackPage(engine::Node root);

  /// Delivers the pack on offer now (the first of the cycle-pack list), moves the save on and offers the next one.
  void BuyGoods();
};
