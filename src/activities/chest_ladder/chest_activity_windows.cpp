// The chest ladder's two small windows: what the pot comes to (taken home after a cash-out, bought back or given up
// after the cat), and the notice at the ladder's start and after its end.
#include <fmt/core.h>

#include <any>
#include <string>
#include <vector>

#include "activities/chest_ladder/chest_activity_page.h"
#include "activities/chest_ladder/chest_ladder_game.h"
#include "activities/week_notice_page.h"
#include "core/feedback/game_util.h"
#include "core/shared/utility.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

constexpr int kTipSize = 43;

/// The cat is out in the current row and the pot is not redeemed yet.
bool CatWaits() {
  // The default stands in for a missing cat field, so a node without one counts as no cat.
  const Json chest = ChestLadder::Node();
  return ChestLadder::Running() && chest["cat"].Int(ChestLadder::kNoCat) != ChestLadder::kNoCat &&
         !chest["revive"].Bool();
}

// One window for two questions about the same pot: each opening refills the reward slots and
// clears both buttons, then ShowCashOut or ShowCat gives them their text and action. Opening it
// leaves the ladder as it was; only a tap changes it.
class ChestActivityRewardPage final : public ui::BaseWindow {
 public:
  explicit ChestActivityRewardPage(engine::Node root) : BaseWindow(std::move(root)) {
    // The window closes by its own two buttons only, which the view gives their meaning.
    chestActivityRewardCornerBtn.SetActive(false);
    // The panel's children fix how many pot entries can be drawn; their handles are looked up once
    // here and reused at each opening.
    for (const engine::Node& slot : chestActivityRewardPanel.Children()) {
      const engine::Image icon = slot.Find("slot");
      slots.push_back({.root = slot, .icon = icon, .count = icon.Find("count")});
    }
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const Json chest = ChestLadder::Node();
    const Json pot = chest["reward"];
    // Unused slots are switched off explicitly because the window may open again with a shorter
    // pot: after four entries, a pot of two must hide slots 2 and 3.
    for (size_t i = 0; i < slots.size(); ++i) {
      const bool shown = static_cast<int>(i) < pot.Size();
      slots[i].root.SetActive(shown);
      if (!shown) continue;
      const Json entry = pot[static_cast<int>(i)];
      slots[i].icon.SetSprite(ui::RewardRow::CataloguePicture(entry["id"].Int()));
      slots[i].count.SetText(fmt::format("x{}", entry["count"].Int()));
    }
    // Both modes add their own listeners below, so those of an earlier opening must go first;
    // otherwise one tap would run the old action as well as the new one.
    closeBtn.RemoveListeners();
    chestActivityRewardConfirmBtn.RemoveListeners();
    // A missing argument counts as true, the cash-out; the cat's view needs an explicit false.
    if (ui::Arg<bool>(args, 0, true)) {
      ShowCashOut(chest["level"].Int());
    } else {
      ShowCat(chest);
    }
  }

 private:
  struct Slot {
    engine::Node root;
    engine::Image icon;
    engine::Label count;
  };

  void ShowCashOut(int level) {
    closeBtn.SetText("取消");
    closeBtn.OnClick([this] { CloseWindow(); });
    chestActivityRewardConfirmBtn.SetText("确定");
    success.SetText(fmt::format("本局游戏开箱数：{}", level));
    success.SetActive(true);
    fail.SetActive(false);
    // CashOut already pays the pot and resets the saved round, so a loaded chest page only has to
    // show the new round before it closes. When CashOut refuses, as with an empty pot, that page
    // is left as it was.
    chestActivityRewardConfirmBtn.OnClick([this] {
      CloseWindow();
      if (!ChestLadder::CashOut()) return;
      if (ChestActivityWindow* page = LoadedChestPage()) {
        page->ShowNewRound();
        page->CloseWindow();
      }
    });
  }

  void ShowCat(const Json& chest) {
    if (ChestLadder::FreeRedemption(chest)) {
      GuidePage::CheckFeatureGuide("chestActivity", 2, chestActivityRewardConfirmBtn);
      chestActivityRewardConfirmBtn.SetText("免费赎回");
    } else {
      chestActivityRewardConfirmBtn.SetText(
          fmt::format("<size=25><sprite=0>{}</size>\n赎回", ChestLadder::PriceToRedeem(chest)));
    }
    closeBtn.SetText("忍痛放弃");
    success.SetActive(false);
    fail.SetActive(true);
    // A refused redemption, for instance with too few gems, returns before anything closes, so the
    // player can still try again or give up.
    chestActivityRewardConfirmBtn.OnClick([this] {
      if (!ChestLadder::Redeem()) return;
      MyExtensionMethod::ResetCanvasSort(chestActivityRewardConfirmBtn);
      if (GuidePage::isGuiding()) GuidePage::CheckFeatureGuide("chestActivity", 3, {});
      CloseWindow();
      GameUtil::ShowTip("您的奖励已赎回", Panel().WorldPosition(), kTipSize);
    });
    closeBtn.OnClick([this] {
      // The question can outlive this window, so the action holds the root node instead of `this`
      // and looks the page up again when it runs.
      engine::Action giveUp = [root = Root()] {
        // Only while the cat still waits: a question left open over a round already decided changes nothing.
        if (!CatWaits()) return;
        if (ChestActivityRewardPage* page = root ? root.Get<ChestActivityRewardPage>() : nullptr) page->CloseWindow();
        // A loaded chest page resets through its own method; without one the saved round is reset
        // directly.
        if (ChestActivityWindow* chestPage = LoadedChestPage()) {
          chestPage->ResetLevel();
          chestPage->CloseWindow();
        } else {
          ChestLadder::ResetLevel();
        }
      };
      PopManager::PopWindowImmediate("ConfirmPage",
                                     {std::any(), std::string("请确认放弃全部奖励？"), std::string("确定"), giveUp});
    });
  }

  engine::Button chestActivityRewardConfirmBtn = Find("chestActivityRewardConfirmBtn");
  engine::Button chestActivityRewardCornerBtn = Find("chestActivityRewardCornerBtn");
  engine::Node chestActivityRewardPanel = Find("chestActivityRewardPanel");
  engine::Label success = Find("success");
  engine::Node fail = Find("fail");
  std::vector<Slot> slots;
};

class ChestActivityNoticePage final : public activities::WeekNoticePage {
 public:
  explicit ChestActivityNoticePage(engine::Node root)
      : WeekNoticePage(std::move(root), "活动已结束，未领取的奖励已经放入棋盘储藏栏位。") {}
};

}  // namespace

SHELLBAY_WINDOW(ChestActivityRewardPage);
SHELLBAY_WINDOW(ChestActivityNoticePage);
