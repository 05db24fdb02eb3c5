// The lottery's notice, its rules and its token shop.
#include <fmt/core.h>

#include <vector>

#include "activities/lottery/lottery_week.h"
#include "core/clock/timer_manager.h"
#include "core/goods/goods_ids.h"
#include "core/tables/packaged_tables.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "online/shop/vorsk_interface.h"
#include "ui/base_window.h"
#include "ui/widgets/reward_row.h"

namespace {

/// Shown once as a lottery begins; the text is the layout's. Its one button closes it, and the close starts the
/// lottery's tutorial.
class LotteryActivityNoticePage final : public ui::BaseWindow {
 public:
  explicit LotteryActivityNoticePage(engine::Node root) : BaseWindow(std::move(root)) {
    startBtn.OnClick([this] { CloseWindow(); });
  }

 private:
  engine::Button startBtn = Find("startBtn");
};

/// The rules, one panel after another.
class LotteryActivityRulesPage final : public ui::BaseWindow {
 public:
  explicit LotteryActivityRulesPage(engine::Node root) : BaseWindow(std::move(root)) {}

  // Plays from the start at each opening: running tweens are stopped and all panels shrink to
  // nothing before the first one grows. A panel takes 0.2 + 0.1 + 0.5 = 0.8 s, so the third begins
  // at 1.6 s.
  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    // The sequence below is bound to the root, so one still running from an earlier opening is
    // stopped here.
    engine::KillTweens(Root());
    for (const engine::Node& panel : step) {
      engine::KillTweens(panel);
      panel.SetScale(0);
    }
    const engine::Sequence sequence(Root());
    for (const engine::Node& panel : step) {
      sequence.Then(engine::ScaleTo(panel, kOvershoot, kGrowSeconds).Eased(engine::Ease::kOutQuad))
          .Then(engine::ScaleTo(panel, 1, kSettleSeconds).Eased(engine::Ease::kOutQuad))
          .Wait(kPause);
    }
  }

 private:
  // Panels grow slightly past full size, then settle back to 1.
  static constexpr float kOvershoot = 1.05f;
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kSettleSeconds = 0.1f;
  static constexpr float kPause = 0.5f;

  std::vector<engine::Node> step = Root().FindAll("step");
};

/// The three token packs of the lottery; one may be bought in a lottery, and the purchase closes the shop.
class LotteryActivityShopPage final : public ui::BaseWindow {
 public:
  explicit LotteryActivityShopPage(engine::Node root) : BaseWindow(std::move(root)) {
    // Packs and goods slots are matched by position: the first slot in the layout shows the first
    // row of the table.
    const Json packs = GameConfig::ReadTableOf("LotteryActivity", Json::Type::kObject)["shop"];
    const std::vector<engine::Node> slots = Root().FindAll("goods");
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
      const Json pack = packs[i];
      // A slot without a row in the table is hidden instead of offering an empty pack.
      if (!pack.IsObject()) {
        slots[i].SetActive(false);
        continue;
      }
      const std::vector<engine::Node> items = slots[i].Find("goodsPanel").Children();
      const Json rewards = pack["reward"];
      for (int j = 0; j < static_cast<int>(items.size()); ++j) {
        // The layout has a fixed set of item places; those beyond the pack's rewards are hidden.
        items[j].SetActive(j < rewards.Size());
        // A place needs two children, the picture first and the count second; one with fewer is
        // left unfilled.
        if (j >= rewards.Size() || items[j].ChildCount() < 2) continue;
        engine::Image(items[j].Children()[0]).SetSprite(ui::RewardRow::CataloguePicture(rewards[j]["id"].Int()));
        engine::Label(items[j].Children()[1]).SetText(fmt::format("x{}", rewards[j]["count"].Int()));
      }
      engine::Label(slots[i].Find("price")).SetText(fmt::format("￥{}", pack["price"].Int()));
      // The position also picks the product: slots 0, 1 and 2 order 1001, 1002 and 1003, so
      // reordering the slots or the rows changes what is bought.
      const int product = GoodsId::kLotteryShopFirst + i;
      engine::Button(slots[i].Find("payBtn")).OnClick([product] {
        // The order runs on the timer manager's scope, so it is not tied to this page staying
        // open.
        engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(product));
      });
    }
  }
};

}  // namespace

SHELLBAY_WINDOW(LotteryActivityNoticePage);
SHELLBAY_WINDOW(LotteryActivityRulesPage);
SHELLBAY_WINDOW(LotteryActivityShopPage);
