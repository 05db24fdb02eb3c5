// The key-and-treasure event's notice, before the first play and after the settlement, and its gate-reward page.

#include <any>
#include <vector>

#include "core/rewards/add_reward.h"
#include "engine/json/mapping.h"
#include "engine/scene/widgets.h"
#include "events/framework/event_notice_page.h"
#include "events/key_treasure/salt_fish_controller.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/received_page.h"
#include "ui/widgets/reward_row.h"

namespace {

class SaltFishNoticePage final : public events::EventNoticePage {
 public:
  explicit SaltFishNoticePage(engine::Node root)
      : EventNoticePage(std::move(root), "在有限的时间内尽可能获得更多的奖励！") {}
};

class SaltFishRewardPage final : public ui::BaseWindow {
 public:
  explicit SaltFishRewardPage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_getClick.OnClick([this] { Get(); });
    // The prize is already the player's; the page is left only by taking it.
    if (closeBtn) closeBtn.SetActive(false);
  }

  /// [rewards, endEvent]: the gate's grand prize, and what the event page does once it is taken.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const std::vector<NetApis::Reward> list = ui::Arg<std::vector<NetApis::Reward>>(args, 0);
    endEvent = ui::Arg<engine::Action>(args, 1);
    rewards.Show(list);
    gainRewards = engine::ToJson(list);
  }

  void ActionWhenCloseWindow() override {
    SaltFishController::Instance().CheckLevelEnd();
    if (engine::Action next = std::exchange(endEvent, {})) next();
  }

 private:
  void Get() {
    const engine::Node root = Root();
    ui::ReceivedPage::SetCloseEvent([root] {
      if (!root) return;
      if (auto* page = root.Get<SaltFishRewardPage>(); page && page->IsOpen()) page->CloseWindow();
    });
    PopManager::PopWindowImmediate("ReceivedPage", {gainRewards, std::string(GameData::kClaimedBanner)});
  }

  ui::RewardRow rewards{Find("tran_curRewardParent"), &SaltFishController::GetGoodSprite};
  engine::Button btn_getClick = Find("btn_getClick");
  Json gainRewards;
  engine::Action endEvent;
};

}  // namespace

SHELLBAY_WINDOW(SaltFishNoticePage);
SHELLBAY_WINDOW(SaltFishRewardPage);
