// The monthly card: a reward on each day of its run, claimed here, and a missed day made up with a video.
#pragma once

#include <vector>

#include "ui/base_window.h"

class MonthlyCardPage;

/// One day of the card: locked ahead, claimable today, made up by a video when missed, or received.
class MonthlyItem {
 public:
  MonthlyItem(engine::Node view, MonthlyCardPage& page);

  void Refresh(int day);

 private:
  MonthlyCardPage* page;
  engine::Label title;
  engine::Label dayReward;
  engine::Node lock;
  engine::Node received;
  engine::Button claimBtn;
  engine::Button videoBtn;
};

class MonthlyCardPage final : public ui::BaseWindow {
 public:
  explicit MonthlyCardPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  void RefreshTime() override;

  /// Buys the card (its button is kept from being pressed).
  void OnBuyClick();
  /// Pays day `day` of the card, once; `today` is false for a day made up with a video.
  void Claim(int day, bool today);

 private:
  engine::Node dayPanel = Find("dayPanel/content");
  engine::Template dayItem = Find("dayItem");
  engine::Label description = Find("description");
  engine::Label gemText = Find("gemText");
  engine::Label energyText = Find("energyText");
  engine::Label daysLeft = Find("daysLeft");
  engine::Button buyBtn = Find("buyBtn");
  std::vector<MonthlyItem> days;
};
