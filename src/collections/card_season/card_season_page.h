// The season's album page with its star shop and its rules panel.
#pragma once

#include <cstdint>
#include <vector>

#include "collections/card_season/card_season_item.h"
#include "collections/card_season/card_season_pager.h"
#include "config_tables/card_season.h"
#include "core/bus/event_manager.h"
#include "engine/base/event.h"
#include "engine/base/scope.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

namespace collections {

class CardSeasonShopPage;

/// One row of the star shop: its price in stars, its goods in a bubble, and the buy button.
class CardShopItem final : public engine::Component {
 public:
  explicit CardShopItem(engine::Node root);

  void InitConfig(int rowIndex, const cfg::Card_ShopItem& config, CardSeasonShopPage* shop);

 protected:
  void OnHidden() override;

 private:
  void OnBuyClick();
  void OnDetailClick();

  engine::Button btn_detail = Find("btn_detail");
  engine::Button btn_buy = Find("btn_buy");
  engine::Label tmp_starNum = Find("tmp_starNum");
  engine::Node layout_Reward = Find("layout_Reward");
  engine::Image img_goods = Find("img_goods");
  CardSeasonShopPage* shopPage = nullptr;
  int index = 0;
};

/// The star shop: the stars held and one row a shop item.
class CardSeasonShopPage final : public engine::Component {
 public:
  explicit CardSeasonShopPage(engine::Node root);

  void Refresh();
  /// With an action, the mask shows and its tap runs the action once.
  void AddDetailEvent(engine::Action action);

 protected:
  void OnShown() override;

 private:
  engine::Button btn_close = Find("btn_close");
  engine::Label tmp_star = Find("tmp_star");
  engine::Button btn_detailMask = Find("btn_detailMask");
  engine::Node go_shopItems = Find("go_shopItems");
  std::vector<CardShopItem*> shopItems;
  engine::Action detailAction;
};

/// The rules: pages turned by swiping, one toggle a page.
class CardSeasonRulePage final : public engine::Component {
 public:
  explicit CardSeasonRulePage(engine::Node root);

  PageView* View() const { return view; }

 protected:
  void OnShown() override;

 private:
  PageView* view = nullptr;
  engine::Button btn_close = Find("btn_close");
  engine::Node m_ToggleGroup = Find("m_ToggleGroup");
  std::vector<engine::Node> m_Toggles;
};

class CardSeasonPage final : public ui::BaseWindow, public VelFramework::IMsgRegister {
 public:
  explicit CardSeasonPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

  void RefreshProgress();
  void RefreshSeasonCards() { RefreshContent({}); }
  void RefreshContent(const VelFramework::EventManager::Params& parameters);
  void RefreshTime(int64_t leftT);

 private:
  void OnRuleClick();
  void OnRecordClick();
  void OnShopClick();
  void PopIn(const engine::Node& panel);

  engine::Node go_rulePage = Find("go_rulePage");
  engine::Image img_picture = Find("img_picture");
  engine::ScrollView scroll_cardPage = Find("scroll_cardPage");
  /// The group cells' parent.
  engine::Node transform_seasonContent = scroll_cardPage.Content();
  engine::Template prefab_cardItem = Find("prefab_cardItem");
  engine::Label tmp_seasonTitle = Find("tmp_seasonTitle");
  engine::Label tmp_time = Find("tmp_time");
  engine::Node transform_award = Find("transform_award");
  engine::Label tmp_collectProgress = Find("tmp_collectProgress");
  engine::Button btn_gainAward = Find("btn_gainAward");
  engine::Button btn_rule = Find("btn_rule");
  engine::Button btn_record = Find("btn_record");
  engine::Button btn_shop = Find("btn_shop");
  engine::Slider slider_collectCard = Find("slider_collectCard");
  engine::Node shopPanel = Find("CardSeasonShop");
  CardSeasonShopPage* shopPage = nullptr;
  std::vector<CardSeasonItem*> cardList;
  engine::Subscription timeSubscription = 0;
};

}  // namespace collections
