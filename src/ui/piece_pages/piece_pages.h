// The two windows of a special piece: what a chest or a producer may yield and how likely, and the choice of one
// piece out of a selection chest.
#pragma once

#include <vector>

#include "ui/base_window.h"
#include "ui/widgets/button_group.h"

namespace ui {

/// Arguments: [piece id].
class ProbabilityPage final : public BaseWindow {
 public:
  explicit ProbabilityPage(engine::Node root) : BaseWindow(std::move(root)) {}
  void ActionWhenOpenWindow(const WindowArgs& args) override;

  /// Each product's own chance, from the catalogue's running sums: 30, 70, 100 give 30, 40, 30.
  static std::vector<int> OwnChances(const std::vector<int>& cumulative);

 private:
  engine::Label detailProbabilityTitle = Find("detailProbabilityTitle");
  engine::Label detailProbabilityCount = Find("detailProbabilityCount");
  engine::Node detailProbabilityItemPanel = Find("detailProbabilityItemPanel");
};

/// Arguments: [the selection chest's cell, or its piece id]. The choice goes back to the board by its position.
class SelectPage final : public BaseWindow {
 public:
  explicit SelectPage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;

  /// The pieces that a selection chest offers: its catalogue products for the fixed chests, otherwise the offers
  /// that the board saved for it.
  static std::vector<int> Options(int chestId);

 private:
  void OnConfirm();

  engine::Image selectChest = Find("selectChest");
  std::vector<ButtonGroup> selectChoices;
  engine::Button selectConfirmBtn = Find("selectConfirmBtn");
};

}  // namespace ui
