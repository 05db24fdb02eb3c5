// The key-and-treasure page and its gift-shop panel. The page shows the controller's save and forwards taps to it;
// it owns its routines and tweens, which end when the event's end destroys it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config_tables/key_treasure.h"
#include "core/bus/event_manager.h"
#include "engine/base/event.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/widgets/reward_row.h"

/// The gift shop: the packs of the player's tier, each with its contents and price. A purchase closes it.
class SaltFishGiftShop final : public engine::Component,
                               public VelFramework::IMsgRegister,
                               public VelFramework::IMsgSender {
 public:
  explicit SaltFishGiftShop(engine::Node root);

  void Init(engine::Action closeAction) { action = std::move(closeAction); }
  void Close();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void OnBought(const VelFramework::EventManager::Params& param);

  struct Goods {
    engine::Node goodsPanel;
    engine::Button payBtn;
    engine::Label price;
  };
  std::vector<Goods> goods;
  std::vector<cfg::SlatFish_GiftShopItem> shopItems;
  engine::Button btn_close = Find("btn_close");
  engine::Action action;
  engine::Label tmp_time = Find("tmp_time");
  engine::Subscription timeSubscription = 0;
};

class SaltFishPage final : public ui::BaseWindow, public VelFramework::IMsgRegister {
 public:
  explicit SaltFishPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

  void OnTreasureClick(int index);
  void OnGiftShopClick();
  void OnRuleClick();
  void OnRuleCloseClick();
  /// The gate, its chests, its prize and the ladder, from the save.
  void RefreshContent();
  /// The keys and the gift buttons.
  void RefreshData();
  /// The markers' backgrounds and the chests' previews.
  void RefreshLevel();
  void RefrehTime(int64_t leftT);
  /// [show] or [show, dark]: the mask over the page; dark unless told otherwise.
  void ChangeMaskState(const VelFramework::EventManager::Params& param);
  std::string GetIdleAnimName(int index) const;

  /// Where the ladder scrolls for a gate: (gate - 4) / (gates - 8), within 0 to 1.
  static float LadderPosition(int level, int gates);

 private:
  struct Treasure {
    engine::Button btn_open;
    engine::Skeleton ske_cat;
    engine::Image img_icon;
    engine::Label tmp_count;
  };
  struct Level {
    engine::Image img_icon;
    engine::Label tmp_level;
    engine::Node go_tip;
  };

  void SetMask(bool show, bool dark = true);
  engine::Routine OpenGrand(int index, std::vector<NetApis::Reward> rewards);
  engine::Routine OpenNormal(int index, std::vector<NetApis::Reward> rewards);
  void PopIn(const engine::Node& panel);
  /// The final prize, the gift shop and the rules are built the first time each opens: most openings show none.
  void BuildFinalPrize();
  void BuildGiftShop();

  engine::ScrollView scroll_level = Find("scroll_level");
  engine::Node tran_levelScrollParent = scroll_level.Content();
  engine::Node tran_TreasureParent = Find("tran_TreasureParent");
  engine::Node tran_curRewardParent = Find("tran_curRewardParent");
  engine::Label tmp_time = Find("tmp_time");
  engine::Label tmp_key = Find("tmp_key");
  engine::Template levelTemplate = Find("levelTemplate");
  engine::Node go_giftPage = Find("go_giftPage");
  engine::Node go_rulePage = Find("go_rulePage");
  std::vector<std::string> sprs_levelBg;
  engine::Node img_pageMask = Find("img_pageMask");
  engine::Button btn_finalReward = Find("btn_finalReward");
  engine::Button btn_finalDetail = Find("btn_finalDetail");
  engine::Button btn_rule = Find("btn_rule");
  engine::Button btn_giftShop = Find("btn_giftShop");
  engine::Button btn_giftShopNew = Find("btn_giftShopNew");

  std::vector<Treasure> treasures;
  ui::RewardRow rewards;
  ui::RewardRow finalRewards;
  std::vector<Level> levels;
  SaltFishGiftShop* giftShop = nullptr;
  /// The chests' skin in this gate: "jin" on a gold gate, else "yin".
  std::string str_tip = "yin";
  engine::Subscription timeSubscription = 0;
};
