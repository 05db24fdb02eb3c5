// The benefit hub and the treasure-house pack that it opens. The hub leads to the standing offers' pages and carries
// a one-time thank-you for following the game's page.
#pragma once

#include <vector>

#include "ui/base_window.h"

namespace BenefitHub {

/// Opens the followed page (the remote switch "tapConfig"); the first time, also pays the thank-you. Whether it paid.
bool FollowAndThank();
/// The row of "Benefit"."Treasure" on offer today: row 0 each morning, row 1 after a purchase.
int TreasureRow();

}  // namespace BenefitHub

class BenefitPage final : public ui::BaseWindow {
 public:
  explicit BenefitPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  /// Only the thank-you's dot changes.
  void RefreshWindow() override;

 private:
  engine::Button vipBtn = Find("vipBtn");
  engine::Button sweetBtn = Find("sweetBtn");
  engine::Button treasureBtn = Find("treasureBtn");
  engine::Button thanksBtn = Find("thanksBtn");
  engine::Node thanksDot = Find("thanksBtn/redPoint");
};

class TreasureHousePackPage final : public ui::BaseWindow {
 public:
  explicit TreasureHousePackPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;

 private:
  std::vector<engine::Button> rewardBtn = Root().FindAll<engine::Button>("rewardBtn");
  engine::Node rewards = Find("rewards");
  engine::Button payBtn = Find("payBtn");
  engine::Label originPrice = Find("payBtn/originPrice");
  engine::Label discount = Find("payBtn/discount");
};
