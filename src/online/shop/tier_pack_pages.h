// The pages of the price-tier packs: each shows the offered tier's rewards, its price and the running offer's
// countdown, and sells that tier's goods. The key of each pack is also its page's name.
#pragma once

#include <string>

#include "ui/base_window.h"

/// The shopping pack: a day's purchases move it on, so the page is filled anew for the next offer of the day.
class ShoppingPage final : public ui::BaseWindow {
 public:
  explicit ShoppingPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

 private:
  void Fill();
  /// After a purchase, with offers left today: the next offer starts and the page comes back for it.
  void AfterPurchase();

  const std::string key = "ShoppingPage";
  engine::Button shoppingPayBtn = Find("shoppingPayBtn");
  engine::Label shoppingCountDown = Find("shoppingCountDown");
  engine::Node transform_reward = Find("transform_reward");
};

/// The sweet pack: filled once a run, so it keeps selling the tier it had when it was first shown.
class SweetPackPage final : public ui::BaseWindow {
 public:
  explicit SweetPackPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

 private:
  void Fill();

  const std::string key = "SweetPackPage";
  engine::Button sweetPayBtn = Find("sweetPayBtn");
  engine::Label tmp_time = Find("tmp_time");
  engine::Node transform_reward = Find("transform_reward");
  /// The page's own picture of gems.
  std::string spr_gem = Root().GetString("spr_gem");
};

/// The level pack: a purchase made while the page is open raises the tier, and the page shows the new one when it
/// opens next.
class LevelPackPage final : public ui::BaseWindow {
 public:
  explicit LevelPackPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  /// The older level goods of the benefit table refresh the page when they are granted.
  void RefreshWindow() override;

 private:
  void Fill();

  const std::string key = "LevelPackPage";
  engine::Button benefitLevelBuyBtn = Find("benefitLevelBuyBtn");
  engine::Label tmp_time = Find("tmp_time");
  engine::Label tmp_discount = Find("tmp_discount");
  engine::Node transform_reward = Find("transform_reward");
  bool buySuccess = false;
};
