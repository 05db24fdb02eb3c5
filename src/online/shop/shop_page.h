// The shop window: board pieces for gems in the daily and hot sales, and the real-money offers on the second tab.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "ui/base_window.h"

/// One goods row of the daily or hot sale.
class GoodsItem {
 public:
  explicit GoodsItem(engine::Node row);

  /// Shows entry `goodsId` of `group` with its stock; `free` makes it a video's reward.
  void Refresh(int id, int count, int group, int goodsId, bool free);
  void BuyGoods();

 private:
  void Deliver();

  engine::Node row;
  engine::Image icon;
  engine::Label stock;
  engine::Button buyBtn;
  engine::Label price;
  engine::Button detailBtn;
  int id = -1;
  int group = 0;
  int goodsId = 0;
  int gemPrice = 0;  ///< -1 for a video.
  int count = 0;
};

class ShopPage final : public ui::BaseWindow {
 public:
  explicit ShopPage(engine::Node root);

  /// [scroll position: 1 top, 0 bottom].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  void RefreshWindow() override;
  void RefreshTime() override;

  void RefreshDaliySale();
  void RefreshHotSale();
  void ShopUnlock();
  /// The daily packs: 1 buys the large one, 0 the small one.
  void GetDailyReward(int index);

 private:
  void ShowTab(int tab);
  /// The offers' tab, built the first time it is chosen: most openings of the shop show only the sales.
  void BuildSpecialTab();
  void RefreshSpecialTab();
  void RefreshSpecialTime();
  void RefreshVideoButton();
  void AfterDraw();

  std::vector<engine::Toggle> shopTab = Root().FindAll<engine::Toggle>("shopTab");
  engine::ScrollView scroll = Find("scroll");
  engine::Node dailyPage = Find("dailyPage");
  engine::Node specialPage = Find("specialPage");
  engine::Node dailyPanel = Find("dailyPanel");
  engine::Node hotPanel = Find("hotPanel");
  engine::Label dailyCountDown = Find("dailyCountDown");
  engine::Label hotCountDown = Find("hotCountDown");
  engine::Button gemRefreshBtn = Find("gemRefreshBtn");
  engine::Button videoRefreshBtn = Find("videoRefreshBtn");
  /// The offers' tab's parts, found once it is built.
  struct SpecialTab {
    explicit SpecialTab(const engine::Node& page);

    engine::Node weeklySpecial;
    engine::Button weeklySpecialBtn;
    engine::Button weeklySpecialInfoBtn;
    engine::Label weeklyCountDown;
    engine::Node specialPanel;
    /// 0 the small daily pack, 1 the large one, as `GetDailyReward` counts them.
    std::vector<engine::Button> dailyPackBtn;
    engine::Button vipBtn;
    engine::Node vipTime;
    engine::Label vipCountDown;
    engine::Node monthCardTime;
    engine::Label monthCardCountDown;
    engine::Node seasonPanel;
    engine::Button seasonBtn;
    engine::Node gemPanel;
    std::vector<engine::Button> buyGemGoods;
  };
  std::optional<SpecialTab> special;
  // Rows bind their own buttons, so they must not move.
  std::deque<GoodsItem> daliyGoods;
  std::deque<GoodsItem> hotGoods;
};
