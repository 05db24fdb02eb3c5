// The fishing page and its parts: the four kinds with their collection slots, the flying fish, the catch log and
// the extra shop. The page shows the controller's save and forwards taps to it; a cast is decided and saved before
// its animation plays. The page owns its routines and tweens, which end when the event's end destroys it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config_tables/fishing.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "events/fishing/fish_save.h"
#include "ui/base_window.h"

/// The flying fish: from the float into its collection slot.
class FishFlyAnim final : public engine::Component {
 public:
  using Component::Component;

  void Reset();
  /// Flies `sprite` from `from` to `target`; `speed` 2 halves every step.
  engine::Routine PlayFly(engine::Node from, engine::Sprite sprite, engine::Node target, float speed);

 private:
  engine::Node trans_main = Find("trans_main");
  engine::Image img_flyFishIcon = Find("img_flyFishIcon");
  engine::Node ske_flyEffect = Find("ske_flyEffect");
  engine::Node ske_endEffect = Find("ske_endEffect");
};

/// One kind of fish: three slots towards its collection, the first reward of its award, and a count tip of the
/// collections owed.
class FishAwardItem final : public engine::Component {
 public:
  explicit FishAwardItem(engine::Node root);

  void InitComponent();
  void UpdateState(const FishSaveData::FishDrawItem& item);
  void HideIconState();
  /// The kind's fish, as its first slot shows it.
  engine::Sprite GetSprite() const;
  /// The catch lands in the slot it has just filled (the third when it completed a collection).
  engine::Routine PlayGainAnim(engine::Node from, FishFlyAnim* anim, FishSaveData::FishDrawItem item, float speed);
  /// Shows the count tip of `achieveTip` owed collections (after the slots' celebration when it grew), or hides it.
  engine::Routine PlayTipAnim(engine::Sprite sprite, int achieveTip, bool state);
  void OnDetailClick();

  int index = 0;
  int achieveTip = 0;
  FishSaveData::FishDrawItem drawData;

 private:
  struct AwardItem {
    engine::Image img_icon;
    engine::Image img_gou;
    engine::Image img_lightIcon;
  };

  engine::Label tmp_achieveNum = Find("tmp_achieveNum");
  engine::Image img_award = Find("img_award");
  engine::Node tran_items = Find("tran_items");
  engine::Image imgTip = Find("imgTip");
  engine::Button btn_detail = Find("btn_detail");
  engine::Node tran_reward = Find("tran_reward");
  engine::Node anim_gain = Find("anim_gain");
  std::vector<AwardItem> awardItems;
};

/// The catch log, newest first; catches of today carry a "new" mark.
class FishRecords final : public engine::Component {
 public:
  explicit FishRecords(engine::Node root);

  void RefreshContent();
  void OnCloseClick();

  /// "yyyy-MM-dd  HH:mm" of a catch, in local time.
  static std::string FormatCatchTime(int64_t gainTime);

 protected:
  void OnShown() override;

 private:
  struct FishRecordItem {
    engine::Node row;
    engine::Label tmp_time;
    engine::Label tmp_content;
    engine::Node go_tip;
    engine::Image img_icon;
  };

  engine::ScrollView scroll_records = Find("scroll_records");
  engine::Template recordTemplate = Find("recordTemplate");
  engine::Node tran_recordsContent = scroll_records.Content();
  std::vector<engine::Sprite> fishSprites;
  engine::Node go_noFishTip = Find("go_noFishTip");
  engine::Button btn_close = Find("btn_close");
  std::vector<FishRecordItem> recordItems;
};

/// The real-money extra shop, inside the page: one card per pack with its contents and price.
class FishExtraShop final : public engine::Component {
 public:
  explicit FishExtraShop(engine::Node root);

  void OnCloseClick();
  void RefreshTime(int64_t leftT);

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  engine::Button btn_close = Find("btn_close");
  engine::Label tmp_time = Find("tmp_time");
  engine::Subscription timeSubscription = 0;
};

class FishPage final : public ui::BaseWindow {
 public:
  explicit FishPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void RefreshWindow() override;
  void ActionWhenCloseWindow() override;
  /// The page's making opens the shop once a run and gathers the catches already earned: it is made once a run.
  bool KeptWhenClosed() const override { return true; }

  void RefreshTime(int64_t leftT);
  /// The end: at once, or once the running catch has landed.
  void DealEndEvent(engine::Action action);
  /// A catch animation runs.
  bool Catching() const { return go_mask.Active(); }

  void OnFishOneClick();
  void OnFishTenClick();
  void OnExtraShopClick();
  void OnRecordClick();
  void OnRuleClick();
  void OnRuleCloseClick();
  void OnPassportClick();
  void OnCloseDetail();

  void ChangeMaskState(bool show, bool dark = true);
  void UpdateExtraShopState();
  void UpdatePassRed();
  void ShowDetailEvent(int kind, Vec2 position);

 private:
  engine::Routine OpenShopAfterFirstFrame();
  engine::Routine FishStartAnim(std::vector<int> ids, std::vector<FishSaveData::FishDrawItem> drawItems);
  void Cast(const std::vector<int>& ids, const std::vector<FishSaveData::FishDrawItem>& drawItems);
  void PopIn(const engine::Node& panel, engine::Action done = {});
  /// Builds `layout` into the empty `holder`, once.
  static void BuildPanel(const engine::Node& holder, std::string_view layout);
  FishSaveData* Save() const;

  engine::Button btn_fishOne = Find("btn_fishOne");
  engine::Button btn_fishTen = Find("btn_fishTen");
  engine::Button btn_add = Find("btn_add");
  engine::Button btn_passport = Find("btn_passport");
  engine::Button btn_shop = Find("btn_shop");
  engine::Button btn_rule = Find("btn_rule");
  engine::Button btn_record = Find("btn_record");
  engine::Label tmp_time = Find("tmp_time");
  engine::Label tmp_bait = Find("tmp_bait");
  engine::Skeleton spine_mao = Find("spine_mao");
  engine::Node go_extraPage = Find("go_extraPage");
  engine::Node img_pageMask = Find("img_pageMask");
  engine::Node go_mask = Find("go_mask");
  engine::Node go_record = Find("go_record");
  FishFlyAnim* flyAnim = nullptr;
  std::vector<engine::Sprite> sprs_numTip;
  engine::Node go_passRed = Find("go_passRed");
  engine::Image img_yupiao = Find("img_yupiao");
  engine::Button btn_rewardDetail = Find("btn_rewardDetail");
  engine::Image img_rewardDetail = Find("img_rewardDetail");
  engine::Label tmp_rewardDetail = Find("tmp_rewardDetail");
  engine::Node go_rulePage = Find("go_rulePage");
  std::vector<FishAwardItem*> fishAwardItems;
  engine::Action endAction;
  engine::Subscription timeSubscription = 0;
};
