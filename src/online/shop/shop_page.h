// The shop window: board pieces for gems in the daily and hot sales, and the real-money offers on the second tab.
#pragma once

#include <deque>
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
  engine::Node weeklySpecial = Find("weeklySpecial");
  engine::Button weeklySpecialBtn = Find("weeklySpecialBtn");
  engine::Button weeklySpecialInfoBtn = Find("weeklySpecialInfoBtn");
  engine::Label weeklyCountDown = Find("weeklyCountDown");
  engine::Node specialPanel = Find("specialPanel");
  /// 0 the small daily pack, 1 the large one, as `GetDailyReward` counts them.
  std::vector<engine::Button> dailyPackBtn = Root().FindAll<engine::Button>("dailyPackBtn");
  engine::Button vipBtn = Find("vipBtn");
  engine::Node vipTime = Find("vipTime");
  engine::Label vipCountDown = Find("vipCountDown");
  engine::Node monthCardTime = Find("monthCardTime");
  engine::Label monthCardCountDown = Find("monthCardCountDown");
  engine::Node seasonPanel = Find("seasonPanel");
  engine::Button seasonBtn = Find("seasonBtn");
  engine::Node gemPanel = Find("gemPanel");
  std::vector<engine::Button> buyGemGoods = Root().FindAll<engine::Button>("buyGemGoods");
  // Rows bind their own buttons, so they must not move.
  std::deque<GoodsItem> daliyGoods;
  std::deque<GoodsItem> hotGoods;
};
