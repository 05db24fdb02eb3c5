// The windows that sell the VIP membership and the one-time starter pack.
#pragma once

#include "online/shop/offer_window.h"

class VipPage final : public OfferWindow {
 public:
  explicit VipPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshTime() override;

 private:
  // Initialisers run after the OfferWindow base is built, so the lookup by name can use it; a node
  // renamed in the layout has to be renamed here as well.
  engine::Button benefitVipPayBtn = Find("benefitVipPayBtn");
  engine::Label benefitVipCountDown = Find("benefitVipCountDown");
};

// Overrides the refresh rather than the opening hook that VipPage uses.
class StarterRewardPage final : public OfferWindow {
 public:
  explicit StarterRewardPage(engine::Node root);

  void RefreshWindow() override;
  void RefreshTime() override;

 private:
  engine::Button starterRewardStartBtn = Find("starterRewardStartBtn");
  engine::Label starterRewardCountDown = Find("starterRewardCountDown");
};
