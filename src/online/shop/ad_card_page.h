// The ad-card offer that the video gate opens now and then in place of a video.
#pragma once

#include <vector>

#include "online/shop/offer_window.h"

class AdCardPage final : public OfferWindow {
 public:
  explicit AdCardPage(engine::Node root);

 private:
  std::vector<engine::Button> buttons = Root().FindAll<engine::Button>("buyBtn");
};
