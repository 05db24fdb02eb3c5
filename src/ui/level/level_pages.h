// The player's level: the page that shows the level, its experience and what the next level brings, and the window
// that celebrates a level-up with its rewards and, as it closes, switches on what the new level opens.
#pragma once

#include <vector>

#include "engine/json/json.h"
#include "engine/motion/skeleton.h"
#include "ui/base_window.h"

namespace ui {

/// One reward slot of a level window, found as "icon" inside it.
struct LevelRewardSlot {
  engine::Node slot;
  engine::Image icon;
};

class LevelPage final : public BaseWindow {
 public:
  explicit LevelPage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;

 private:
  engine::Label levelNum = Find("levelNum");
  engine::Label levelProgressText = Find("levelProgressText");
  engine::Slider levelProgress = Find("levelProgress");
  engine::Button levelStartBtn = Find("levelStartBtn");
  std::vector<LevelRewardSlot> levelRewards;
};

class UpgradePage final : public BaseWindow {
 public:
  explicit UpgradePage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

  /// The new level and the rewards it brought.
  void ChangeUpgradeInfo(const Json& rewards);
  /// The content appears with the burst.
  void ShowUpgradePage();

 private:
  void OnShare();

  engine::Skeleton upgradePageSpine = Find("upgradePageSpine");
  engine::Skeleton upgradeBloomSpine = Find("upgradeBloomSpine");
  engine::Node upgradePageContent = Find("upgradePageContent");
  engine::Label upgradeLevelText = Find("upgradeLevelText");
  std::vector<LevelRewardSlot> upgradeRewards;
  engine::Node upgradeShareIcon = Find("upgradeShareIcon");
  engine::Button upgradeShareBtn = Find("upgradeShareBtn");
};

}  // namespace ui
