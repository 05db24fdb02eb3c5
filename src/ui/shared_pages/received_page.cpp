#include "ui/shared_pages/received_page.h"

#include <fmt/core.h>

#include "board/orders/order_bar.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/features/feature_registry.h"
#include "core/views/core_views.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "town/map/map_manager.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"

namespace ui {
namespace {

constexpr float kRewardsPopSeconds = 0.3f;
/// The list form is chosen whenever the argument list has more than two entries.
constexpr size_t kListFormArguments = 2;

struct CloseEventHolder {
  engine::Action closeEvent;
  /// A tutorial step that was on the screen when the page opened, to show again when it closes.
  bool guideSetAside = false;
};

/// The banner's title by its animation: bought or claimed.
std::string BannerTitle(const std::string& banner) { return banner == "goumaichenggong" ? "购买成功" : "领取成功"; }

}  // namespace

void ReceivedPage::SetCloseEvent(engine::Action action) {
  engine::RunState<CloseEventHolder>().closeEvent = std::move(action);
}

void ReceivedPage::PopUpWindow(WindowArgs args, engine::Action) {
  std::vector<engine::Sprite> icons;
  std::vector<int> counts;
  std::vector<int> ids;
  if (args.size() > kListFormArguments) {
    icons = Arg<std::vector<engine::Sprite>>(args, 2);
    counts = Arg<std::vector<int>>(args, 3);
  } else {
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    for (const Json& reward : Arg<Json>(args, 0).Items()) {
      const int id = reward["id"].Int();
      // An entry that its feature could not give (packs of a season that is not running) is not shown.
      if (id == features::RewardRange::kNotGiven) continue;
      if (!catalogue.Has(id)) {
        engine::LogError("the reward {} has no piece in the catalogue to show", id);
        continue;
      }
      icons.push_back(catalogue.GetInfo(id).sprite);
      counts.push_back(reward["count"].Int());
      ids.push_back(id);
    }
  }
  if (icons.empty()) {
    // A window with nothing in it would only cover the screen. One already showing keeps what it shows; a new one
    // closes at once, so that its close action runs and the queue moves on.
    engine::LogInfo("a reward window with nothing to show is not shown");
    if (!IsOpen()) CloseWindow();
    return;
  }

  Root().SetActive(true);
  MapManager::SetLastPos({0, 0});
  UIManager::ShowHideHud(false);
  UIManager::HideDropDownList();
  AudioManager::PlaySound("sfxWindowPop");
  Root().MoveToLast();
  // A reward that comes in while a tutorial step shows (a purchase answered after its page was closed) would lie
  // under the step's mask, with the step's control hidden under the page: the step stands aside until it is seen.
  if (GuidePage::OverlayShown()) {
    GuidePage::RefreshGuidePage(false);
    engine::RunState<CloseEventHolder>().guideSetAside = true;
  }

  if (closeBtn) closeBtn.SetInteractable(false);
  rewardTip.SetActive(false);
  engine::KillTweens(rewardPanel);
  rewardPanel.SetScale(0);

  const std::string banner = ArgText(args, 1);
  RefreshImgs(icons, counts);
  const std::vector<engine::Node> slots = rewardPanel.Children();
  for (size_t i = 0; i < ids.size() && i < slots.size(); ++i) orders::ShowLevelBadge(slots[i].Find("icon"), ids[i]);

  rewardTitle.SetText(BannerTitle(banner));
  rewardBanner.Clear();
  rewardBanner.Play(banner, engine::Loop::kOnce, [this] { OnRewardBannerComplete(); });
}

void ReceivedPage::RefreshImgs(const std::vector<engine::Sprite>& icons, const std::vector<int>& counts) {
  const std::vector<engine::Node> slots = rewardPanel.Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    const bool used = i < icons.size();
    slots[i].SetActive(used);
    if (!used) continue;
    const engine::Image icon = slots[i].Find("icon");
    icon.SetSprite(icons[i]);
    // Only a reward given by its pieces can tell their levels.
    if (const engine::Node badge = icon.TryFind("levelBadge")) badge.SetActive(false);
    engine::Label(slots[i].Find("count")).SetText(fmt::format("x{}", i < counts.size() ? counts[i] : 0));
  }
}

void ReceivedPage::OnRewardBannerComplete() {
  engine::ScaleTo(rewardPanel, 1, kRewardsPopSeconds).OnDone([this] {
    if (closeBtn) closeBtn.SetInteractable(true);
    rewardTip.SetActive(true);
  });
}

void ReceivedPage::ActionWhenCloseWindow() {
  CloseEventHolder& holder = engine::RunState<CloseEventHolder>();
  if (std::exchange(holder.guideSetAside, false) && GuidePage::isGuiding()) GuidePage::RefreshGuidePage(true);
  // Taken before it runs: the action may set the next one, for a reward window that follows this one.
  engine::Action run = std::exchange(holder.closeEvent, {});
  if (run) run();
}

SHELLBAY_WINDOW(ReceivedPage);

// A grant with a banner shows what it gave at once, ahead of the queue.
SHELLBAY_HOOK(CoreViews::OnGrantShown(), 0, [](const CoreViews::GrantShown& grant) {
  PopManager::PopWindowImmediate("ReceivedPage", {grant.rewards, grant.banner});
});

}  // namespace ui
