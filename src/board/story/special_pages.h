// The three pages of the story's special orders. A step's page introduces it and starts its plot; when the plot
// ends, the confirmation page hands out the order, which takes slot 5 of the bar; the reward page tells what serving
// it brings. The window names carry the step ("SpecialPage_1"); the pages share one layout each.
#pragma once

#include "engine/scene/widgets.h"
#include "ui/base_window.h"

/// The reward of a step is shown as piece 5300 + step.
inline constexpr int kSpecialRewardPiece = 5300;

class SpecialPage final : public ui::BaseWindow {
 public:
  explicit SpecialPage(engine::Node root);
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;

 private:
  engine::Button specialStartBtn = Find("specialStartBtn");
  engine::Label specialTitle = Find("specialTitle");
  engine::Image specialPicture = Find("specialPicture");
};

class SpecialConfirmPage final : public ui::BaseWindow {
 public:
  explicit SpecialConfirmPage(engine::Node root);
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

 private:
  engine::Node specialOrder = Find("specialOrder");
  engine::Button specialConfirmBtn = Find("specialConfirmBtn");
  engine::Image specialReward = Find("specialReward");
  engine::Node specialGoods = Find("specialGoods");
  engine::Template goodsItem = Find("goodsItem");
};

class SpecialRewardPage final : public ui::BaseWindow {
 public:
  explicit SpecialRewardPage(engine::Node root);
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;

 private:
  engine::Label specialRewardText = Find("specialRewardText");
  engine::Button specialRewardStartPage = Find("specialRewardStartPage");
  engine::Image rewardIcon = Find("rewardIcon");
};

namespace GameData {

/// The confirmation of a story step: the order is handed out ("stage" 0), step 2 brings its oven first, and slot 5
/// takes the order. Saves the board document.
void ConfirmSpecialOrder();

}  // namespace GameData
