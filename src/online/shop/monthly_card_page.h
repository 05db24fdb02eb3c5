// The monthly card: a reward on each day of its run, claimed here, and a missed day made up with a video.
#pragma once

#include <vector>

#include "ui/base_window.h"

class MonthlyCardPage final : public ui::BaseWindow {
 public:
  explicit MonthlyCardPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  void RefreshTime() override;

  /// Pays day `day` of the card, once; `today` is false for a day made up with a video.
  void Claim(int day, bool today);

 private:
  void RefreshDay(const engine::Node& view, int day);

  engine::Node dayPanel = Find("dayPanel/content");
  engine::Template dayItem = Find("dayItem");
  engine::Label description = Find("description");
  engine::Label gemText = Find("gemText");
  engine::Label energyText = Find("energyText");
  engine::Label daysLeft = Find("daysLeft");
  engine::Button buyBtn = Find("buyBtn");
  std::vector<engine::Node> days;
};
