// The energy boost window: each tap moves the boost to its next setting (x1, x2, and from level 50 x4), the board's
// pieces and boost button follow at once, and closing with a changed setting lets a short tip rise from the board.
#pragma once

#include "engine/motion/skeleton.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

/// The next boost setting after `current` at the player's level.
int NextCostMultiple(int current, int level);
/// Stores a boost setting and applies it to the board's pieces and boost button.
void ChangeCostMultiple(int multiple);

class CostMultipleWindow final : public ui::BaseWindow {
 public:
  explicit CostMultipleWindow(engine::Node root);

  void RefreshWindow() override;
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

 private:
  void Switch();

  engine::Button costMultipleChangeBtn = Find("costMultipleChangeBtn");
  engine::Image costMultipleChangeIcon = Find("costMultipleChangeIcon");
  engine::Label costMultipleBtnTxt = Find("costMultipleBtnTxt");
  engine::Image costMultipleRefresh = Find("costMultipleRefresh");
  engine::Label costMultipleTip = Find("costMultipleTip");
  engine::Skeleton spine = Find("spine");
  int origin = 0;
};
