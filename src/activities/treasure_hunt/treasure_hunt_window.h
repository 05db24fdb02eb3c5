// The treasure hunt's window: the small board with its pieces, the selection frame, the bubble of found pieces, the
// milestone bar and its level-up page, the rules, and the pass page with its rows. It draws the node and hands taps
// and drags to the board's rules (treasure_hunt_board.h).
#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/widgets/pass_row.h"

class TreasureHuntWindow final : public ui::BaseWindow {
 public:
  explicit TreasureHuntWindow(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;

  // ---- Board (treasure_hunt_window.cpp) ----

  /// The bubble: the newest find onto the first free cell.
  void CollectReward();
  void RefreshRewardButton();
  /// The bar climbs to the milestone and the level-up page shows the level reached.
  void TreasureHuntUpgrade();

  // ---- Pass (treasure_hunt_pass.cpp) ----

  void RefreshPassPage();
  void CheckTreasureHuntRedPoint();
  void BuyPassPack();

 protected:
  void OnFrame() override;

 private:
  struct Cell {
    engine::Button area;
    engine::Node piece;
    engine::Image icon;
    engine::Node crown;
    engine::Node produceTip;
    engine::Skeleton createTip;
    Vec2 home;
  };

  void BuildBoard();
  void BuildPass();
  /// The pass's rows, built when the pass first shows: hidden, they were half of the window's first opening.
  void BuildPassRows();
  /// Shows the pass over the window, its rows built the first time.
  void OpenPass();
  /// Every cell from the save.
  void RefreshBoard();
  void ShowCell(int cell);
  /// A piece that has just arrived flies in from `from`.
  void FlyIn(int cell, Vec2 from);
  void Snap(int cell, bool animated);
  int HitCell(Vec2 position) const;
  void Select(int cell, bool pulse);
  void ClearSelection();
  void Press(Vec2 position);
  void Release(Vec2 position);
  void SecondTap(int cell);
  void Drop(int source, Vec2 position);
  void SetMouseEnable(bool enable);
  void ShowMilestones();
  void OpenRules();
  void PlayRules();
  engine::Routine PlayUpgrade(int level);
  engine::Routine PlayPassAdvance(int originStep, int nowStep);

  engine::Node slotPanel = Find("slotPanel");
  engine::Node chessPanel = Find("chessPanel");
  /// Where a flying or dragged piece is drawn, above every cell.
  engine::Node pieceLayer = Find("pieceLayer");
  std::vector<Cell> cells;
  engine::Image selectedBox = Find("selectedBox");
  engine::Button bubble = Find("bubble");
  engine::Image bubbleIcon = Find("bubbleIcon");
  engine::Node bubbleRedPoint = Find("bubbleRedPoint");
  engine::Label bubbleNum = Find("bubbleNum");
  engine::Button startBtn = Find("treasureHuntStartBtn");
  engine::Slider milestone = Find("treasureHuntMilestone");
  engine::Node milestonePanel = Find("milestonePanel");
  std::vector<engine::Image> milestoneIcons;
  std::vector<engine::Node> milestoneChecks;
  engine::Skeleton spine = Find("treasureHuntSpine");
  engine::Button rulesBtn = Find("treasureHuntRulesBtn");
  engine::Node rulesPage = Find("treasureHuntRulesPage");
  engine::Button rulesCloseBtn;
  engine::Node levelUpPage = Find("treasureHuntLevelUpPage");
  engine::Image levelUpIcon = Find("treasureHuntLevelUpIcon");
  engine::Node levelUpPanel = Find("treasureHuntLevelUpPanel");
  engine::Button levelUpCloseBtn = Find("treasureHuntLevelUpCloseBtn");
  engine::Node levelUpTip = Find("treasureHuntLevelUpTip");

  engine::Button passBtn = Find("treasureHuntPassBtn");
  engine::Node passPage = Find("treasureHuntPassPage");
  engine::Button passCloseBtn = Find("treasureHuntPassCloseBtn");
  engine::Button unlockBtn = Find("treasureHuntUnlockBtn");
  engine::Slider passProgress = Find("treasureHuntPassProgress");
  engine::Label passProgressTxt = Find("treasureHuntPassProgressTxt");
  engine::Label passRank = Find("treasureHuntPassRank");
  engine::Slider totalProgress = Find("treasureHuntTotalProgress");
  engine::ScrollView passScroll = Find("treasureHuntPassScroll");
  engine::Node passPanel = passScroll.Content();
  engine::Template passItemTemplate = Find("treasureHuntPassItem");
  engine::Button passRulesBtn = Find("treasureHuntPassRulesBtn");
  engine::Node passRulesPage = Find("treasureHuntPassRulesPage");
  engine::Button passRulesCloseBtn = Find("treasureHuntPassRulesCloseBtn");
  std::vector<ui::PassRow*> passItems;

  bool mouseEnable = true;
  bool isDrag = false;
  Vec2 originPos;
  int moveSlot = -1;
  int selectedSlot = -1;
  bool homesRead = false;
};

/// The window while it is loaded; null otherwise.
TreasureHuntWindow* LoadedTreasureHuntWindow();
