// The dig's page: the level's square field of sand over the treats buried in it, the crown bar with the outline of
// every treat of the level, a bar of the treats found, the pickaxes, the level's reward and the countdown. A tap on a
// sand cell digs it with a pickaxe; a treat found flies to its crown, and a level whose treats are all found pays and
// slides the next one in. Without pickaxes, every third tap opens the extra shop in place of the tip.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/bus/event_manager.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "events/dig/gewl_controller.h"
#include "events/dig/gewl_parts.h"
#include "ui/base_window.h"
#include "ui/widgets/reward_row.h"

class GewlPage final : public ui::BaseWindow, public VelFramework::IMsgRegister {
 public:
  explicit GewlPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void RefreshTime() override;

  /// The extra shop, when it is on offer.
  void OnAddBuyClick();
  void ChangeMaskState(const VelFramework::EventManager::Params& param);
  /// A tapped cell that was dug: its sand goes, and what it held shows.
  void DigCell(int index, int findIndex, engine::Image sand);

  // ---- What tests and the gallery read ----

  int ShownLevel() const { return level; }
  int Found() const { return achivelNum; }
  bool Masked() const { return go_chessMask.Active(); }
  int ShownCells() const;
  int Columns() const { return grid.Columns(); }

  // ---- Tools that no control offers ----

  /// Pays the level without digging.
  void TestNextLevelClick();
  void ClearBrickClick();
  /// Shows the next crown layout with a brick of each of its kinds.
  void TestCrown();

 private:
  void RefreshData();
  void RefreshLevel();
  void UpdateRewardShow();
  void UpdateProgress(float seconds);
  void SortTopGewl();
  void ClearLevel();
  void PlayShowAnim(bool show);
  void ShowRulesPage();
  void OnCollectClick();
  void OnRuleClick();
  void UpdatePickaxes();
  engine::Routine InitGewl();
  engine::Routine DestroyBrick(int index, int findIndex, engine::Image image);
  engine::Routine PlayGewlGainAnim(int k);
  engine::Routine PlayLevelEndAnim();
  engine::Routine PlayGewlShowAnim();
  engine::Routine ShowAwardAnim();

  engine::GridLayout grid = Find("grid");
  engine::Template prefab_brick = Find("prefab_brick");
  engine::Label tmp_pickaxeNum = Find("tmp_pickaxeNum");
  engine::Node tran_crown = Find("tran_crown");
  engine::Node rect_gewl = Find("rect_gewl");
  engine::Node go_chessMask = Find("go_chessMask");
  engine::Node rect_chessbord = Find("rect_chessbord");
  /// The extra shop and the rules, built the first time each opens: most openings of the page show neither.
  void EnsureExtraPage();
  void EnsureRules();
  engine::Node extraPageHolder = Find("extraPageHolder");
  engine::Template extraPagePart = Find("extraPagePart");
  engine::Node go_extraPage;
  engine::Node go_mask = Find("go_mask");
  engine::Button btn_addCount = Find("btn_addCount");
  engine::Button btn_collect = Find("btn_collect");
  engine::Button btn_rule = Find("btn_rule");
  engine::Button btn_record = Find("btn_record");
  engine::Label tmp_gate = Find("tmp_gate");
  engine::Slider slider_crown = Find("slider_crown");
  engine::Skeleton spine_crown = Find("spine_crown");
  engine::Label tmp_time = Find("tmp_time");
  engine::Skeleton spine_dog = Find("spine_dog");
  engine::Node tran_gewlShow = Find("tran_gewlShow");
  engine::Node rulesHolder = Find("rulesHolder");
  engine::Template rulesPart = Find("rulesPart");
  engine::Node rulesPage;
  engine::Node go_rewardTip = Find("go_rewardTip");
  ui::RewardRow rewardItems{Find("go_rewardTip/rewardItems")};

  std::vector<dig::GewlBrickItem*> brickItems;
  std::vector<dig::GewlItem*> gewlItems;
  std::vector<dig::GewlCrown*> crownGewls;
  std::map<int, int> existBrickItems;
  GewlController::Level levelConfig;
  int level = -1;
  int achivelNum = 0;
  int gewlCount = 0;
  int index = 0;
  /// Counts the level's builds, so that a picture that arrives for an earlier one is put back.
  int build = 0;
  bool listening = false;
};
