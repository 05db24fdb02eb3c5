// The daily packs: two packs a day, and rewards once three, five and seven of them have been bought in all.
#pragma once

#include <vector>

#include "ui/base_window.h"

class DailyPage final : public ui::BaseWindow {
 public:
  explicit DailyPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  void RefreshTime() override;

  /// Pays row `index` of the rewards for packs bought in all, once.
  void Claim(int index);

 private:
  std::vector<engine::Button> payBtn = Root().FindAll<engine::Button>("payBtn");
  std::vector<engine::Node> boughtNote = Root().FindAll("boughtNote");
  std::vector<engine::Node> rewardRows = Root().FindAll("dailyReward");
  engine::Label countDown = Find("countDown");
};
