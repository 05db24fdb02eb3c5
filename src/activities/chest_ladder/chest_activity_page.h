// The chest ladder's page: the rows of the round, the four chests of the current row, the pot, the keys, and over
// them the rules, the key shop and the pass. It shows the node and hands taps to the ladder's rules; the opening of a
// chest plays out on its own routine while touch is held, after the rule has saved what it did.
#pragma once

#include <vector>

#include "activities/chest_ladder/chest_ladder_game.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/widgets/pass_row.h"

class ChestActivityWindow final : public ui::BaseWindow {
 public:
  explicit ChestActivityWindow(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  void RefreshTime() override;
  void OnFrame() override { ShowMarkersNearView(); }

  /// The row markers, the four chests closed again and the pot's pictures.
  void RefreshReward();
  void OpenChest(int index);
  /// A new round, drawn.
  void ResetLevel();
  /// Draws the round that a rule has just begun.
  void ShowNewRound();
  /// The pot's counts as the node holds them.
  void WritePotCounts();

  // ---- The pass and the shop (chest_activity_pass.cpp) ----

  void RefreshPassPage();
  /// Shows the pass over the page, its rows built the first time.
  void OpenPass();
  void CheckRedPoint(int value);
  void BuyPassPack();
  void OpenShop();

  /// The failed taps without keys since the shop last opened by itself.
  int ClickCount() const { return clickCount; }

 private:
  struct Chest {
    engine::Button button;
    engine::Skeleton spine;
    engine::Image reward;
    engine::Label count;
    engine::Image cat;
  };
  struct Slot {
    engine::Node root;
    engine::Image icon;
    engine::Label count;
  };

  void BuildPassAndShop();
  /// Builds the key shop and fills its packs, once.
  void EnsureShop();
  /// Only the rows in the ladder's view and just past it show: thirty drawn and lettered at once made the page's
  /// opening slow.
  void ShowMarkersNearView();
  /// How row `row`'s face shows the row reached, `level`, once the face is built.
  void ShowMarker(int row, int level);
  /// The pass's rows, built when the pass first shows: hidden, they were most of the page's first opening.
  void BuildPassRows();
  void RefreshShopLimit();
  void PlayIdle(const Chest& chest, int level, bool open);
  void ShowReward(const Chest& chest, const Json& reward);
  /// The cat jumps out as its chest opens.
  void ShowCat(const Chest& chest, bool atOnce);
  engine::Routine PlayCat(int index);
  engine::Routine PlayReward(ChestLadder::Opening opening);
  engine::Routine PlayPassAdvance(int originStep, int nowStep);

  engine::Label chestActivityPoint = Find("chestActivityPoint");
  engine::Label chestActivityCountDown = Find("chestActivityCountDown");
  engine::Label chestActivityShopCountDown;
  engine::ScrollView scrollRect = Find("scrollRect");
  engine::Node levelPanel = Find("levelPanel");
  engine::Image curLevel = Find("curLevel");
  engine::Image normalLevel = Find("normalLevel");
  engine::Node chestPanel = Find("chestPanel");
  engine::Node rewardPanel = Find("rewardPanel");
  engine::Button chestActivityReceiveBtn = Find("chestActivityReceiveBtn");
  engine::Button chestActivityRulesBtn = Find("chestActivityRulesBtn");
  engine::Node chestActivityRulesPage = Find("chestActivityRulesPage");
  engine::Button chestActivityShopBtn = Find("chestActivityShopBtn");
  engine::Button chestActivityAddBtn = Find("chestActivityAddBtn");
  engine::Node chestActivityShopPage = Find("chestActivityShopPage");
  engine::Button chestActivityShopCloseBtn;
  engine::Button chestActivityPassBtn = Find("chestActivityPassBtn");
  engine::Node chestActivityPassPage = Find("chestActivityPassPage");
  engine::Button chestActivityPassCloseBtn = Find("chestActivityPassCloseBtn");
  engine::Template chestActivityPassItem = Find("chestActivityPassItem");
  engine::Button chestActivityUnlockBtn = Find("chestActivityUnlockBtn");
  engine::Slider chestActivityProgress = Find("chestActivityProgress");
  engine::Label chestActivityProgressTxt = Find("chestActivityProgressTxt");
  engine::Label chestActivityPassRank = Find("chestActivityPassRank");
  engine::Slider chestActivityTotalProgress = Find("chestActivityTotalProgress");
  engine::ScrollView chestActivityPassScroll = Find("chestActivityPassScroll");
  engine::Node chestActivityPassPanel = chestActivityPassScroll.Content();

  std::vector<Chest> chests;
  std::vector<Slot> pot;
  std::vector<engine::Node> markers;
  /// What each row shows, built when the ladder's view first comes near it and hidden while it is far.
  std::vector<engine::Node> faces;
  std::vector<ui::PassRow*> passItems;
  struct Goods {
    engine::Node root;
    engine::Button payBtn;
    engine::Label limit;
  };
  std::vector<Goods> goods;
  int clickCount = 0;
  /// The pass rows that the panel shows reached.
  int shownStep = 0;
};

/// The chest ladder's page while it is loaded; null otherwise.
ChestActivityWindow* LoadedChestPage();
