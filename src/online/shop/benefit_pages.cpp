/*
 * Runs the benefit hub, whose buttons open the offer pages, and the treasure-house pack, whose
 * content depends on the player's progress. Both windows redraw from the saved player data on each
 * opening. BenefitHub holds the rules behind them: FollowAndThank pays once per save, guarded by
 * the "Thanks" flag, and TreasureRow turns the saved number into a table row that the pack page
 * shows and sells.
 */
#include "online/shop/benefit_pages.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/platform/system.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pack_offer.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

/// The hub and the treasure-house pack report their showing under one number.
constexpr int kBenefitPageShown = 119;
constexpr int kThanksEnergy = 88;

void OpenAtOnce(const std::string& window, ui::WindowArgs args = {}) {
  PopManager::PopWindowImmediate(window, std::move(args));
}

}  // namespace

namespace BenefitHub {

// The page opens on every call, but the reward is paid only while "Thanks" is unset. The flag is
// set before the reward is added, so a further call stops at the check.
bool FollowAndThank() {
  engine::OpenUrl(GameConfig::CloudText("tapConfig"));
  const Json player = GameData::PlayerData();
  if (player["Thanks"].Bool()) return false;
  player.Set("Thanks", true);
  GameData::SavePlayer();
  GameData::AddReward(Json::Array({Json::Object({{"id", RewardId::kEnergy}, {"count", kThanksEnergy}})}),
                      GameData::kClaimedBanner, GameData::kGrantSource);
  return true;
}

int TreasureRow() {
  const int rows = std::min(GameConfig::Table().benefitTable["Treasure"].Size(), GoodsId::kTreasureCount);
  // The inner max keeps the upper bound from falling below 0 when the table is empty, which
  // std::clamp does not allow. With two rows a saved 5 gives row 1; with none the result is 0, and
  // RefreshWindow finds no offer there.
  return std::clamp(GameData::PlayerData()["Treasure"].Int(), 0, std::max(rows - 1, 0));
}

}  // namespace BenefitHub

// ---- The hub ----

BenefitPage::BenefitPage(engine::Node root) : BaseWindow(std::move(root)) {
  vipBtn.OnClick([] { OpenAtOnce("VipPage"); });
  sweetBtn.OnClick([] { OpenAtOnce("SweetPackPage"); });
  const std::vector<engine::Node> levelPanels = Root().FindAll("levelPanel");
  for (size_t i = 0; i < levelPanels.size(); ++i) {
    const engine::Button button = levelPanels[i].Find("levelBtn");
    // The panel's position among the "levelPanel" nodes is the argument that LevelPackPage
    // receives, so reordering the panels changes what they open.
    button.OnClick([i] { OpenAtOnce("LevelPackPage", {static_cast<int>(i)}); });
  }
  treasureBtn.OnClick([] { OpenAtOnce("TreasureHousePackPage"); });
  thanksBtn.OnClick([this] {
    BenefitHub::FollowAndThank();
    RefreshWindow();
  });
}

void BenefitPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kBenefitPageShown, -1);
  RefreshWindow();
}

void BenefitPage::RefreshWindow() { thanksDot.SetActive(!GameData::PlayerData()["Thanks"].Bool()); }

// ---- The treasure-house pack ----

TreasureHousePackPage::TreasureHousePackPage(engine::Node root) : BaseWindow(std::move(root)) {}

void TreasureHousePackPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kBenefitPageShown, -1);
  RefreshWindow();
}

void TreasureHousePackPage::RefreshWindow() {
  const Json rows = GameConfig::Table().benefitTable["Treasure"];
  const int row = BenefitHub::TreasureRow();
  const Json offer = rows[row];
  payBtn.SetActive(offer.IsObject());
  if (!offer.IsObject()) return;
  const Json rewardList = offer["reward"];
  PackOffer::ShowRewards(rewards, rewardList);
  for (size_t i = 0; i < rewardBtn.size(); ++i) {
    const int id = rewardList[static_cast<int>(i)]["id"].Int();
    // The row can differ between refreshes, so the id behind each detail button is set anew here.
    rewardBtn[i].SetOnClick([id] { UIManager::ShowDetail(id, false); });
  }
  const int price = offer["price"].Int();
  const int origin = offer["origin"].Int();
  originPrice.SetActive(origin > 0);
  discount.SetActive(origin > 0);
  // This check also guards the division below. The discount is in tenths of the original price,
  // rounded down: price 30 and origin 98 give 300 / 98 = 3.
  if (origin > 0) {
    originPrice.SetText(fmt::format("￥{}", origin));
    discount.SetText(fmt::format("<size=53>{}</size>折", price * 10 / origin));
  }
  // The goods id uses the same row as the rewards shown above; the two must move together, or the
  // button would sell another pack.
  PackOffer::BindPriceButton(payBtn, GoodsId::kTreasureFirst + row);
}

SHELLBAY_WINDOW(BenefitPage);
SHELLBAY_WINDOW(TreasureHousePackPage);
