// The community window: a card for every resident, the gifts held and the gift shop; a resident's room with the
// favour bar, the steps of favour and their rewards, the gift to give; the panels of a level gained and of the
// resident's introduction. It reads the community's state and forwards taps to its rules (community.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/widgets/scroll_view_nevigation.h"

/// One resident's card.
class CommunityItem {
 public:
  explicit CommunityItem(engine::Node card);
  /// The open look and the locked one are built the first time the card shows each.
  void EnsureUnlocked();
  void EnsureLocked();

  /// Draws resident `index`: open when it has joined, else the conditions that it waits for.
  void Refresh(int index);
  void Lock();
  const engine::Node& Card() const { return detailBtn; }

  struct Conditions {
    engine::Node item;
    engine::Node lock;
    engine::Node unlock;
    engine::Label conditions;
  };

  engine::Button detailBtn;
  engine::Node lockedLook;
  engine::Node unlockedLook;
  engine::Template lockPart;
  engine::Template unlockPart;
  engine::Node arrow;
  engine::Image gift;
  engine::Label level;
  engine::Label introduction;
  engine::Image habby;
  engine::Image headBox;
  engine::Image head;
  engine::Image nameBox;
  engine::Label nameText;
  engine::Slider favourBar;
  engine::Label favourText;
  int index = 0;
  std::vector<Conditions> conditions;
};

/// One step of favour on a resident's page: what the level pays, and its button.
class CommunityProgressItem {
 public:
  explicit CommunityProgressItem(engine::Node step);

  /// Draws level `level` of resident `index`, and binds its collect action.
  void Refresh(int index, int level);
  /// A reached step: collected (`received`) or waiting; a scene can always be watched again.
  void StepCompleted(bool received) const;
  const engine::Node& Root() const { return root; }

 private:
  engine::Node root;
  engine::Label levelTxt;
  engine::Image icon;
  engine::Label num;
  engine::Button receiveBtn;
  engine::Button storyReceiveBtn;
  engine::Node mask;
  engine::Image preview;
  engine::Node videoBg;
  engine::Image videoIcon;
  engine::Label type;
  engine::Label title;
  engine::Image frame;
  engine::Image heart;
  int resident = 0;
  int level = 0;
  bool story = false;  ///< A scene rather than a piece.
};

class CommunityPage final : public ui::BaseWindow {
 public:
  explicit CommunityPage(engine::Node root);

  void RefreshWindow() override;
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  /// The shop's countdown, while the shop is shown.
  void RefreshTime() override;

  /// Opens resident `index`'s room behind the curtain.
  void ShowProgressPage(int index);
  /// Gives one gift of kind `id` to resident `index` and redraws the bar.
  void GivingGifts(int index, int id);
  /// The panel of favour level `level` reached by resident `index`.
  void CommunityUpgrade(int index, int level);
  /// Builds the panel of a favour level gained and binds it, once.
  void EnsureUpgradePanel();

  /// The resident whose room is shown, and the favour level whose scene plays; kept for the run.
  static int& index();
  static int& level();

  /// A scene of the community begins: its room is shown behind the dialogue, and a scene that builds leaves the
  /// window for the town.
  static void OnSceneBegin(bool builds);
  /// The scene has ended.
  static void OnSceneEnd();

  struct Gift {
    engine::Toggle toggle;
    std::string info;
  };
  struct Goods {
    engine::Button buyBtn;
    engine::Node empty;
    engine::Image icon;
    engine::Label count;
    engine::Image currency;
    engine::Label price;

    void Refresh(int index) const;
    void BuyGoods(int index) const;
  };

 private:
  /// What a resident's room holds, found in its page once built there.
  struct Room {
    explicit Room(const engine::Node& page);

    engine::Node page;
    engine::Button communityProgressCloseBtn = page.Find("communityProgressCloseBtn");
    engine::Button communityProgressDetailBtn = page.Find("communityProgressDetailBtn");
    engine::ScrollView communityProgressScroll = page.Find("communityProgressScroll");
    /// The steps are the rows of the list, after a first row that is no step.
    engine::Node communityProgressItemPanel = communityProgressScroll.Content();
    engine::Skeleton communityProgressHeart = page.Find("communityProgressHeart");
    engine::Slider communityProgressLevel = page.Find("communityProgressLevel");
    engine::Label communityGiftDialog = page.Find("communityGiftDialog");
    engine::Button communityProgressGiftBtn = page.Find("communityProgressGiftBtn");
    engine::Label communityProgressLevelTxt = page.Find("communityProgressLevelTxt");
    engine::Slider communityProgress = page.Find("communityProgress");
    engine::Label communityProgressTxt = page.Find("communityProgressTxt");
    engine::Label communityProgressName = page.Find("communityProgressName");
    engine::Node communityRoomDialogue = page.Find("communityRoomDialogue");
    ui::ScrollViewNevigation& communityProgressNavigation = communityProgressScroll.Ensure<ui::ScrollViewNevigation>();
    engine::Button communityPresentBtn = page.Find("communityPresentBtn");
    engine::Skeleton npc = page.Find("npc");
    engine::Label giftsInfoTxt = page.Find("giftsInfoTxt");
    std::vector<Gift> gifts;
  };
  /// What the gift shop holds, found in its page once built there.
  struct Shop {
    explicit Shop(const engine::Node& page);

    engine::Node page;
    engine::Button communityShopCloseBtn = page.Find("communityShopCloseBtn");
    engine::Label communityShopCountDown = page.Find("communityShopCountDown");
    std::vector<Goods> goods;
  };

  void ChooseGift(int kind);
  void PresentGift();
  void CollectEnergyGift();
  void DrawBar(int index);
  void ShowCardGift();
  CommunityItem* CardOf(int resident);

  engine::Button communityGiftBtn = Find("communityGiftBtn");
  engine::Label communityGiftCount = Find("communityGiftCount");
  engine::Template communityItem = Find("communityItem");
  engine::Node communityItemPanel = Find("communityItemPanel");
  /// The gifts held, built into their page the first time they open.
  engine::Node communityGiftsPage = Find("communityGiftsPage");
  std::vector<engine::Label> giftNums;
  engine::Template communityProgressItem = Find("communityProgressItem");
  engine::Button communityShopBtn = Find("communityShopBtn");
  /// A resident's room and the gift shop wait unbuilt in their pages until each first opens.
  engine::Node communityProgressPage = Find("communityProgressPage");
  engine::Node communityShopPage = Find("communityShopPage");
  engine::Node communityUpgradePage = Find("communityUpgradePage");
  engine::Button communityUpgradeStartBtn;
  engine::Label communityUpgradeLevel;
  engine::Image communityUpgradeHeadBox;
  engine::Image communityUpgradeHead;
  engine::Image communityUpgradeReward;
  engine::Label communityUpgradeRewardNum;
  /// Who a resident is, built into its page the first time it opens.
  engine::Node communityIntroductionPage = Find("communityIntroductionPage");
  engine::Label communityIntroduction;
  engine::Label communityIntroductionName;
  engine::Label communityIntroductionDetail;
  engine::Image communityIntroductionAvatar;
  void ShowGifts();
  void ShowIntroduction(int resident);
  /// The room, built into its page on the first call.
  Room& TheRoom();
  /// The shop, built into its page on the first call.
  Shop& TheShop();

  std::unique_ptr<Room> room;
  std::unique_ptr<Shop> shop;
  bool loadFinished = false;
  std::vector<CommunityItem> cards;
  std::vector<CommunityProgressItem> steps;
};
