// The houseboat race's window: five boats on an endless stream, each placed between the fewest and the most points,
// the player's marked, the race's time left, a notice for the start and for a lost race, the rules, the prize bubble
// and the win panel. At the settlement it moves the boats to their last places and then shows the result.
#pragma once

#include <array>
#include <vector>

#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

/// One boat of a lane, with its points label.
class HouseBoatItem final : public engine::Component {
 public:
  explicit HouseBoatItem(engine::Node root) : Component(std::move(root)) {}

  /// The red boat for the player, blue for a rival.
  void InitPlayer(bool isPlayer);
  /// Shows the points and moves the boat when its place changed.
  void Init(int grade, float rate);
  void PlayMoveAnim(float rate);

  /// The last place, 0 to 1.
  float nowRate = 0;
  bool isMove = false;

 private:
  engine::Label tmp_num = Find("tmp_num");
  engine::Skeleton spine_boat = Find("spine_boat");
};

/// The panel of the race's start and of a lost race.
class HouseBoatNotice final : public engine::Component {
 public:
  explicit HouseBoatNotice(engine::Node root);

  void SetState(bool isSettle, engine::Action closeEvent);
  void OnCloseClick();

  engine::Button btn_open = Find("btn_open");

 private:
  engine::Button btn_close = Find("btn_close");
  engine::Label tmp_content = Find("tmp_content");
  engine::Label tmp_btnContent = Find("tmp_btnContent");
  engine::Label tmp_minute = Find("tmp_minute");
  engine::Label tmp_second = Find("tmp_second");
  engine::Action closeEvent;
};

class HouseBoatPage final : public ui::BaseWindow {
 public:
  static constexpr float kLaneGap = 120;
  static constexpr float kTrackLength = 580;

  explicit HouseBoatPage(engine::Node root);

  /// The page when it is loaded and shown; null otherwise.
  static HouseBoatPage* Shown();

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshTime() override;
  /// The player's boat and the names by lane.
  void RefreshTrack();
  /// The settlement's result while the page is shown.
  void StartSettle(bool isWin);

  /// The text of the countdown, "mm" and "ss".
  static std::array<std::string, 2> TimeTexts(int64_t remaining);

 protected:
  void OnFrame() override { ScrollBg(); }

 private:
  void PlayMoveAnim(bool settle, bool isWin);
  void SettleGame(bool isWin);
  void ScrollBg();
  void OnOpenClick();
  void OnRuleClick();
  void OnTreasureRewardClick();
  void OnGameOverReceive();

  engine::Button btn_rule = Find("btn_rule");
  engine::Button btn_ruleClose = Find("btn_ruleClose");
  engine::Button btn_open = Find("btn_open");
  engine::Button btn_gameOverReceive = Find("btn_gameOverReceive");
  engine::Button btn_reward = Find("btn_reward");
  engine::Button btn_rewardClose = Find("btn_rewardClose");
  engine::Label tmp_minute = Find("tmp_minute");
  engine::Label tmp_second = Find("tmp_second");
  engine::Node tran_water1 = Find("tran_water1");
  engine::Node tran_water2 = Find("tran_water2");
  HouseBoatNotice& houseBoatNotice;
  engine::Node houseBoatWin = Find("houseBoatWin");
  engine::Node rulesPage = Find("rulesPage");
  engine::Node go_rewardPage = Find("go_rewardPage");
  engine::Node go_rewardContent = Find("go_rewardContent");
  engine::Node tran_reward = Find("tran_reward");
  engine::Node tran_leftReward = Find("tran_leftReward");
  engine::Node go_content = Find("go_content");
  engine::Node tran_nameParent = Find("tran_nameParent");
  engine::Skeleton spine_win = Find("spine_win");
  engine::Node go_animMask = Find("go_animMask");
  engine::Node go_endLine = Find("go_endLine");
  std::vector<HouseBoatItem*> boatItems;
  float speed = 600;
  int maxTrack = 0;
  float bgHeight = 1064;
};
