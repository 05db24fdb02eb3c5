/*
 * Drives the community windows: the group link, the game club with its invitation tab, the
 * subscriptions and the sidebar reward. Each one reads its claimed state from the saved player
 * data, pays through GameData::AddReward and records the claim so that it is not paid twice. The
 * invitation reward differs, as the backend counts the friends and has to approve each grant
 * first. Its requests run in the timer manager's scope and can outlast the page, so their
 * callbacks test the page's node before they use members.
 */
#include "online/shop/community_pages.h"

#include <fmt/format.h>

#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "engine/platform/system.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "online/shop/pack_offer.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/red_dots.h"
#include "ui/window_registry.h"

namespace {

Json Reward(int id, int count) { return Json::Object({{"id", id}, {"count", count}}); }

constexpr int kGem = 3601;
constexpr int kEnergy = 3602;
constexpr int kEnergyChest = 2500;
constexpr int kStarterChest = 2800;
/// After this many grants the share tab is full.
constexpr int kShareGrants = 15;
constexpr int kShareSlots = 3;

// The index is at once the position among the "clubItem" nodes and the bit in
// "GameClub"."receive", so the order here must match the page's layout. An index without a case
// gives an empty list.
Json ClubRewards(int index) {
  switch (index) {
    case 0:
      return Json::Array({Reward(kGem, 50), Reward(kEnergy, 50)});
    case 1:
    case 2:
      return Json::Array({Reward(kEnergy, 20)});
    case 3:
      return Json::Array({Reward(kEnergy, 30)});
    default:
      return Json::Array();
  }
}

struct Sidebar {
  bool started = false;
};

}  // namespace

// ---- The group link ----

GroupWindow::GroupWindow(engine::Node root) : BaseWindow(std::move(root)) {
  groupBtn.OnClick([] { engine::OpenUrl(GameConfig::Deploy().groupUrl); });
}

// ---- The game club ----

GameClubPage::GameClubPage(engine::Node root) : BaseWindow(std::move(root)) {
  SDKController::CreateGameClubBtn(gameClubRect);
  for (size_t i = 0; i < items.size(); ++i) {
    engine::Button(items[i].Find("unReceivedBtn")).OnClick([this, i] { ClaimClubReward(static_cast<int>(i)); });
    PackOffer::ShowRewards(items[i].Find("rewards"), ClubRewards(static_cast<int>(i)));
  }
  for (size_t i = 0; i < toggles.size(); ++i) {
    // Each toggle shows or hides its own content. Switching on the first tab brings up the
    // platform's club button; any other tab hides it and asks the backend for the invitations.
    toggles[i].OnChange([this, i](bool on) {
      if (i < contents.size()) contents[i].SetActive(on);
      if (!on) return;
      SDKController::ShowHideGameClubBtn(i == 0);
      if (i != 0) RefreshShare();
    });
  }
  // The dot marks a share tab that was never opened; RefreshShare sets "pop" and clears it.
  if (toggles.size() > 1) toggles[1].Find("redPoint").SetActive(!GameData::PlayerData()["Share"]["pop"].Bool());
  for (const engine::Node& slot : shareItems) {
    engine::Button(slot.Find("addBtn")).OnClick([] {
      SDKController::Share("快！帮我点一下，升级奖励就靠你了。", GameConfig::Deploy().sharePictureUrl,
                           fmt::format("&invite={}", 1));
    });
  }
  shareReceiveBtn.OnClick([this] { ClaimShareReward(); });
}

void GameClubPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  SDKController::ShowHideGameClubBtn(true);
  ShowClubItems();
  if (!toggles.empty()) toggles[0].SetOn(true);
  // The contents are also set directly, so the first one shows whether or not SetOn led to a
  // change event.
  for (size_t i = 0; i < contents.size(); ++i) contents[i].SetActive(i == 0);
}

void GameClubPage::ActionWhenCloseWindow() { SDKController::ShowHideGameClubBtn(false); }

void GameClubPage::ShowClubItems() {
  // A reward claimed today (or, for the first, ever) cannot be claimed again.
  const int64_t claimed = GameData::PlayerData()["GameClub"]["receive"].Long();
  for (size_t i = 0; i < items.size(); ++i) {
    // Bit i stands for item i: a saved 5, binary 101, hides the buttons of items 0 and 2 and
    // leaves item 1 open.
    items[i].Find("unReceivedBtn").SetActive(!((claimed >> i) & 1));
  }
}

void GameClubPage::ClaimClubReward(int index) {
  const Json club = GameData::PlayerData().Ensure("GameClub");
  const int64_t claimed = club["receive"].Long();
  if ((claimed >> index) & 1) return;
  // The bit joins those already set, so claiming item 2 after item 0 turns 1 into 5. It is set
  // before the reward is added, and the save below comes after both.
  club.Set("receive", claimed | (int64_t{1} << index));
  GameData::AddReward(ClubRewards(index), GameData::kClaimedBanner, GameData::kGrantSource);
  GameData::SavePlayer();
  ShowClubItems();
}

void GameClubPage::RefreshShare() {
  const Json share = GameData::PlayerData().Ensure("Share");
  if (!share["pop"].Bool()) {
    share.Set("pop", true);
    GameData::SavePlayer();
    if (toggles.size() > 1) toggles[1].Find("redPoint").SetActive(false);
    UIManager::CheckShareRedPoint();
  }
  LoadingPage::ShowLoading(true);
  // The answer may come after the page has been unloaded: its node tells.
  const engine::Node root = Root();
  engine::Start(TimerManager::Scope(), QVInterface::GetShareList([this, root](const Json& data) {
                  // The cover comes down before the page is tested; otherwise a page that has gone
                  // would leave it over the game.
                  LoadingPage::ShowLoading(false);
                  if (!root) return;
                  const int unGrant = data["unGrant"].Int();
                  alreadyGrant = data["alreadyGrant"].Int();
                  // The tier is how many friends the next grant needs, and how many slots show: 1
                  // with no grant yet, 2 after the first, 3 from then on.
                  const int tier = std::min(alreadyGrant + 1, kShareSlots);
                  shareReceiveCount.SetText(std::to_string(tier));
                  const bool full = alreadyGrant >= kShareGrants;
                  for (size_t j = 0; j < shareItems.size(); ++j) {
                    const int slot = static_cast<int>(j);
                    shareItems[j].SetActive(slot < tier);
                    // With one grant made and one friend waiting, the tier is 2: slot 0 shows an
                    // avatar, slot 1 its add button, and the receive button stays hidden until a
                    // second friend joins. At 15 grants all three slots show avatars and the
                    // receive button is gone.
                    const bool joined = full || slot < unGrant;
                    shareItems[j].Find("avatar").SetActive(joined);
                    shareItems[j].Find("addBtn").SetActive(!joined);
                  }
                  shareReceiveBtn.SetActive(!full && unGrant >= tier);
                }));
}

void GameClubPage::ClaimShareReward() {
  // Blocks a second request while one is under way. Both callbacks clear the flag again, as long
  // as the page still exists.
  if (granting) return;
  granting = true;
  LoadingPage::ShowLoading(true);
  // The same formula as the tier in RefreshShare, so the backend is asked for the number that the
  // page shows; change both together.
  const int num = std::min(alreadyGrant + 1, kShareSlots);
  const Json body = Json::Object({{"num", std::to_string(num)}});
  // The reward follows the backend's yes, so that a refused or lost grant cannot be taken again and again.
  // The grant is the player's even when the page has been unloaded before the answer; only the page's part waits on it.
  const engine::Node root = Root();
  auto onReply = [this, root](const Json& reply) {
    LoadingPage::ShowLoading(false);
    if (reply["code"].Int() == 200) {
      GameData::AddReward(Json::Array({Reward(kEnergy, 50), Reward(kGem, 20), Reward(kEnergyChest, 1)}),
                          GameData::kBoughtBanner, GameData::kGrantSource);
      GameData::SavePlayer();
    }
    // From here on the code touches the page's members, which are gone once the node is. The
    // reward above needs only GameData and is paid either way.
    if (!root) return;
    granting = false;
    // Any reply, a refusal included, loads the counts again, so the next tier comes from the
    // backend and not from a local guess.
    RefreshShare();
  };
  // A failed request pays nothing and leaves the shown counts alone; clearing the flag lets the
  // player try again.
  auto onFailure = [this, root](const std::string&) {
    LoadingPage::ShowLoading(false);
    if (root) granting = false;
  };
  engine::Start(TimerManager::Scope(), HttpManager::PostRequest(QVInterface::MainApi() + "member/upgrade/grant", body,
                                                                HttpManager::AuthHead(), onReply, onFailure));
}

// ---- Subscriptions ----

namespace {
constexpr int kSubscribePageShown = 109;
constexpr int kAllAreasEnergy = 188;
}  // namespace

SubscribePage::SubscribePage(engine::Node root) : BaseWindow(std::move(root)) {
  tipPage.SetActive(false);
  RefreshWindow();
}

void SubscribePage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kSubscribePageShown, -1);
  RefreshWindow();
  SDKController::StartSubscribeListener(
      Areas(), [this](const std::string& area) { OnSubscribed(area); }, [this] { ShowTip(); });
}

std::vector<SDKController::SubscribeArea> SubscribePage::Areas() const {
  const auto& templates = GameConfig::Deploy().subscribeTemplates;
  std::vector<SDKController::SubscribeArea> areas;
  for (const engine::Node& area : subAreas) {
    const std::string name = area.Parent().Name();
    // An area without an entry in the deployment's templates stays in the list with no ids, so the
    // result keeps the order and length of subAreas.
    const auto ids = templates.find(name);
    areas.push_back({name, ids == templates.end() ? std::vector<std::string>{} : ids->second, {}});
  }
  return areas;
}

void SubscribePage::RefreshWindow() {
  const Json subscribed = GameData::PlayerData()["Subscribe"];
  for (const engine::Node& area : subAreas) area.SetActive(!subscribed[area.Parent().Name()].Bool());
}

void SubscribePage::OnSubscribed(const std::string& area) {
  const Json subscribed = GameData::PlayerData().Ensure("Subscribe");
  if (area == "Energy" || area == "All") {
    GameData::PushDataList("Gem");
    engine::Start(TimerManager::Scope(), QVInterface::SendPlotData());
  }
  if (area == "All") {
    // The bonus is paid once per save. This test has to run before "All" is set further down, or
    // the bonus would never be paid.
    if (!subscribed["All"].Bool()) {
      GameData::AddReward(Json::Array({Reward(kEnergy, kAllAreasEnergy)}), GameData::kClaimedBanner,
                          GameData::kGrantSource);
    }
    // Starts at 1 because entry 0 is "All" itself, which the line after this block sets like any
    // single area.
    for (size_t i = 1; i < subAreas.size(); ++i) subscribed.Set(subAreas[i].Parent().Name(), true);
  }
  subscribed.Set(area, true);
  GameData::SavePlayer();
  RefreshWindow();
}

void SubscribePage::ShowTip() {
  // It pops in, stays two seconds and goes; a second failure starts it over.
  const engine::Node tip = tipPage;
  tip.SetActive(true);
  // Ends a sequence still running from an earlier failure, whose last step would otherwise hide
  // the tip too soon.
  engine::KillTweens(tip);
  tip.SetScale(0.7f);
  engine::Sequence(tip).Then(engine::ScaleTo(tip, 1.0f, 0.4f).Eased(engine::Ease::kOutBack)).Wait(2.0f).Call([tip] {
    tip.SetActive(false);
  });
}

// ---- The sidebar reward ----

bool& IsSidebarStart() { return engine::RunState<Sidebar>().started; }

SideBarRewardWindow::SideBarRewardWindow(engine::Node root) : BaseWindow(std::move(root)) {
  sideBarRewardReceiveBtn.OnClick([this] { Claim(); });
}

void SideBarRewardWindow::ActionWhenOpenWindow(const ui::WindowArgs&) {
  RefreshWindow();
  // The first tick raises this to 0, so the first picture gets its full two ticks: times 0 and 1
  // show sidebar_0, 2 and 3 sidebar_1, 4 and 5 sidebar_0 again.
  time = -1;
  bg.SetSprite("Offer/sidebar_0");
}

void SideBarRewardWindow::RefreshWindow() {
  // Both the start from the sidebar and an unclaimed reward are needed; Claim tests the same pair
  // again, since the button stays clickable under either text.
  const bool claimable = IsSidebarStart() && !GameData::PlayerData()["SideBar"].Bool();
  sideBarRewardReceiveTxt.SetText(claimable ? "领取奖励" : "去完成");
}

void SideBarRewardWindow::RefreshTime() {
  time += 1;
  bg.SetSprite((time / 2) % 2 == 0 ? "Offer/sidebar_0" : "Offer/sidebar_1");
}

void SideBarRewardWindow::Claim() {
  // Once per save: a claimed reward stays claimed.
  if (!IsSidebarStart() || GameData::PlayerData()["SideBar"].Bool()) return;
  GameData::AddReward(Json::Array({Reward(kEnergy, 100), Reward(kGem, 50), Reward(kStarterChest, 1)}), "",
                      GameData::kGrantSource);
  GameData::PlayerData().Set("SideBar", true);
  GameData::SavePlayer();
  // The main screen may not be built yet, and its button may be absent, so both are tested before
  // it is hidden.
  if (ui::SceneBuilt()) {
    if (const engine::Node button = ui::Scene().Root().TryFind("sideBarBtn")) button.SetActive(false);
  }
  if (closeBtn) closeBtn.Click();
}

SHELLBAY_WINDOW(GroupWindow);
SHELLBAY_WINDOW(GameClubPage);
SHELLBAY_WINDOW(SideBarRewardWindow);
SHELLBAY_WINDOW(SubscribePage);
