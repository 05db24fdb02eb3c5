// The offer for the days after a timed event's end: up to three passes, each a row of rewards with its price and its
// buy button, and a close that asks first whether the player gives them up. Arguments: [passes (a vector of
// `ActivityEndPassItem`), state (unused)]. Nothing in the game opens it yet; it behaves as below when opened.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "config_tables/rewards.h"
#include "core/bus/event_manager.h"
#include "ui/base_window.h"

namespace events {

class ActivityEndPassBuyPage final : public ui::BaseWindow, public VelFramework::IMsgRegister {
 public:
  struct ActivityEndPassItem {
    std::vector<NetApis::Reward> rewards;
    int price = 0;
    engine::Action endAction;
  };

  explicit ActivityEndPassBuyPage(engine::Node root);
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  /// Shows the passes in the slots; a page that has none closes.
  void RefreshWindow(const std::vector<ActivityEndPassItem>& list);
  /// Asks whether the passes are given up: confirming destroys the page, turning back shows it again.
  void OnCloseClick();

 private:
  struct PassPage {
    engine::Node page;
    engine::Button btn_buy;
    engine::Label tmp_price;
    engine::Node trans_content;
  };

  void OnBought(const VelFramework::EventManager::Params& params);
  void Fill(PassPage& slot, const ActivityEndPassItem& pass);

  engine::Button btn_buyAll = Find("btn_buyAll");
  engine::Button btn_close = Find("btn_close");
  engine::Template rewardItem = Find("rewardItem");
  std::array<PassPage, 3> _passPages;
  std::vector<ActivityEndPassItem> passItems;
};

}  // namespace events
