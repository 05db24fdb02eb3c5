// The dice board's two windows beside its page: the notice at an edition's start and after its end, and the dice
// shop with its three packs.
#include <fmt/core.h>

#include <vector>

#include "activities/monopoly/monopoly_rules.h"
#include "activities/monopoly/monopoly_schedule.h"
#include "activities/week_notice_page.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "engine/scene/widgets.h"
#include "online/shop/vorsk_interface.h"
#include "ui/base_window.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

// The schedule's check opens this with true when an edition starts and with false after it has
// settled one.
class MonopolyNoticePage final : public activities::WeekNoticePage {
 public:
  // The text tells the player that the event is over and unused points were paid out as energy,
  // which holds because the payout runs before the window is popped.
  explicit MonopolyNoticePage(engine::Node root)
      : WeekNoticePage(std::move(root), "活动已结束，未使用的活动积分已转换成体力发放。") {}
};

/// The three packs of dice. Opened with the table's packs, the first pack's purchases and the edition's end; a
/// purchase of the first pack redraws it from the save.
class MonopolyShopPage final : public ui::BaseWindow {
 public:
  explicit MonopolyShopPage(engine::Node root) : BaseWindow(std::move(root)) {}

  // Arguments are the packs, the purchase count and the end time, in that order; each has a
  // fallback from the table, the save or the window, so the shop also opens without them.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const Json fallback = GameConfig::FeatureTable("Monopoly")["Shop"];
    const Json packs = ui::Arg<Json>(args, 0, fallback);
    endT = ui::Arg<int64_t>(args, 2, DiceBoard::Window().endT);
    const std::vector<engine::Node> slots = Root().FindAll("goods");
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      const Json pack = packs[i];
      // A slot without a pack is hidden and skipped, so its button gets no product here.
      slots[i].SetActive(pack.IsObject());
      if (!pack.IsObject()) continue;
      const std::vector<engine::Node> items = slots[i].Find("goodsPanel").Children();
      const Json rewards = pack["reward"];
      for (int j = 0; j < static_cast<int>(items.size()); ++j) {
        // Places beyond the pack's rewards are hidden: two rewards on three places leave the third
        // off. Setting both states also brings back a place hidden by an earlier opening.
        items[j].SetActive(j < rewards.Size());
        if (j >= rewards.Size()) continue;
        engine::Image(items[j].Find("icon")).SetSprite(ui::RewardRow::CataloguePicture(rewards[j]["id"].Int()));
        engine::Label(items[j].Find("count")).SetText(fmt::format("x{}", rewards[j]["count"].Int()));
      }
      engine::Button pay = slots[i].Find("payBtn");
      pay.SetText(fmt::format("￥{}", pack["price"].Int()));
      // The slot's position decides the product, 1012, 1013 and 1014 from first to third, so
      // slots, packs and shop rows must keep the same order.
      const int product = GoodsId::kMonopolyShopFirst + i;
      // The product is captured by value since the click comes after the loop has ended.
      pay.SetOnClick([product] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(product)); });
    }
    ShowBought(ui::Arg<int>(args, 1, DiceBoard::Node()["payCount"].Int()));
  }
  // Reads the save rather than the opening argument, which a purchase made since would leave
  // outdated.
  void RefreshWindow() override { ShowBought(DiceBoard::Node()["payCount"].Int()); }
  void RefreshTime() override {
    monopolyShopCountDown.SetText(TimerManager::RefreshTimer(endT - TimerManager::NowT()));
  }

 private:
  // With no purchases the label stays hidden.
  void ShowBought(int times) {
    monopolyShopBought.SetActive(times > 0);
    monopolyShopBought.SetText(fmt::format("已购{}次", times));
  }

  engine::Label monopolyShopCountDown = Find("monopolyShopCountDown");
  engine::Label monopolyShopBought = Find("monopolyShopBought");
  // Stays 0 until the window is opened with its arguments; the countdown is measured against it.
  int64_t endT = 0;
};

}  // namespace

SHELLBAY_WINDOW(MonopolyNoticePage);
SHELLBAY_WINDOW(MonopolyShopPage);
