// The growth fund's window: one row per level threshold, the fund's price button while it is not bought, and how far
// the player's level has come.
#pragma once

#include <deque>

#include "engine/motion/skeleton.h"
#include "ui/base_window.h"

/// One threshold of the fund: its level, its rewards and whether it is locked, claimable or claimed.
class GrowthFundItem {
 public:
  explicit GrowthFundItem(engine::Node view);

  /// Shows row `index` of the fund as the save has it.
  void Init(int index);

 private:
  void Claim();

  int index = 0;
  bool mirrored = false;
  engine::Node view;
  engine::Node rewards;
  engine::Button claimBtn;
  engine::Button detailBtn;
  engine::Node lockMask;
  engine::Node flower;
  engine::Node claimedMark;
  engine::Node checkMark;
  engine::Node bottomText;
  engine::Label reachedText;
  engine::Label unreachedText;
  engine::Image levelIcon;
  engine::Sprite levelSprite;
};

class GrowthFundPage final : public ui::BaseWindow {
 public:
  explicit GrowthFundPage(engine::Node root);

  /// [popUp flag], optional.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;

 private:
  void PopPayButton();

  engine::Node rowPanel = Find("rowPanel/content");
  engine::Template fundItem = Find("fundItem");
  engine::Label description = Find("description");
  engine::Slider progress = Find("progress");
  engine::Button payBtn = Find("payBtn");
  engine::Skeleton spine = Find("payBtn/spine");
  // Rows bind their own buttons, so they must not move.
  std::deque<GrowthFundItem> rows;
};
