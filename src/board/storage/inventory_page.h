// The storage page: the stored pieces of both rows, a tap on one puts it back on the board, and the purchase of
// another cell.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

class Slot;

/// One storage cell on the page.
class InventoryItem final : public engine::Component {
 public:
  explicit InventoryItem(engine::Node root);

  void Refresh(const std::string& key, int packId);
  /// The tap: the stored piece goes to the first free board cell.
  void RemoveElement();
  /// The page's purchase control, which empty cells gather before.
  engine::Node expandPanel;

  /// The board cells that took a piece while the page was open; they play the leaving effect when it closes.
  static std::vector<Slot*>& backpackOutQueue();

  int packId = -1;
  int chessId = -1;
  std::string key;

 private:
  engine::Button button = Root();
  engine::Image icon = Find("icon");
};

class InventoryPage final : public ui::BaseWindow {
 public:
  explicit InventoryPage(engine::Node root);

  void RefreshWindow() override;
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void RefreshTime() override;

 private:
  void Expand();
  void ShowPrice();
  void ShowVipCountDown();
  /// The shown cells of one row, made as they are needed.
  InventoryItem& ItemOf(std::vector<engine::Node>& items, const engine::Node& panel, int index);
  void ShowRow(std::vector<engine::Node>& items, const engine::Node& panel, const std::string& key);

  std::vector<engine::Node> basicItems;
  std::vector<engine::Node> vipItems;

  engine::ScrollView inventoryPanel = Find("inventoryPanel");
  engine::Node expandPanel = Find("expandPanel");
  engine::Button expandBtn = Find("expandBtn");
  engine::Label expandCostText = Find("expandCostText");
  engine::Template inventoryItem = Find("inventoryItem");
  engine::Skeleton spine = Find("spine");
  engine::Node vipInventoryPanel = Find("vipInventoryPanel");
  engine::Node vipInventoryPanelFrame = Find("vipInventoryPanelFrame");
  engine::Node vipLockPanel = Find("vipLockPanel");
  engine::Button vipUnlockBtn = Find("vipUnlockBtn");
  engine::Label vipCountDown = Find("vipCountDown");
  engine::Label hintText = Find("hintText");
};
