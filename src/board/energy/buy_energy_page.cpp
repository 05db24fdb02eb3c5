/*
 * Refills energy by one of two routes, a gem purchase or a rewarded video. Each route grants the
 * energy, sets buyEnergy and closes the page, and the close hook reads that flag to decide whether
 * to offer the pack. The purchase count, video count and cooldown end live in the player data, so
 * they outlast the page. While the tutorial guides the player, the purchase is free and is not
 * counted.
 */
#include "board/energy/buy_energy_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "core/shared/utility.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "online/shop/pay_gear_controller.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace {

constexpr std::array<int, 7> kCosts = {10, 20, 40, 80, 100, 100, 200};
constexpr int kPageNumber = 115;
constexpr int kVideoSource = 1;
constexpr int kGemSource = 0;
constexpr int kEnergySourceVideo = 1;
constexpr int kEnergySourceBought = 2;
constexpr const char* kEnergyPack = "SweetPackPage";

}  // namespace

namespace GameData {

// The last price repeats once the table runs out: count 0 costs 10, counts 4 and 5 cost 100, count
// 6 and above cost 200. A negative count falls back to the first price.
int BuyEnergyPrice(int count) { return kCosts[std::clamp(count, 0, static_cast<int>(kCosts.size()) - 1)]; }

}  // namespace GameData

BuyEnergyPage::BuyEnergyPage(engine::Node root) : BaseWindow(std::move(root)) {
  // Sets the button before the first RefreshTime, by the same rule: the cooldown is over and
  // videos are switched on.
  buyEnergyVideoBtn.SetActive(TimerManager::NowT() >= GameData::PlayerData()["BuyEnergyCdEndT"].Long() &&
                              GameConfig::Get().isVideo);
  buyEnergyVideoBtn.OnClick([this] { WatchVideo(); });
  buyEnergyStartBtn.OnClick([this] { Buy(); });
}

void BuyEnergyPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  // A flag left from an earlier opening would suppress the offer at close, and an old key would be
  // acted on again.
  buyEnergy = false;
  closekey.clear();
  QVInterface::PushEvent("ShowPage", kPageNumber, -1);
  const Json player = GameData::PlayerData();
  const GameConfig::Values& values = GameConfig::Get();
  const int price = GameData::BuyEnergyPrice(player["BuyEnergyCount"].Int());
  buyEnergyVideoReward.SetText(fmt::format("+{}", values.videoForStrength));
  const int videos = player["EnergyVideoCount"].Int();
  buyEnergyVideo.SetActive(videos < values.energyVideoLimit);
  // The floor at 0 covers a count above the limit: 4 watched against a limit of 3 shows 0, not -1.
  buyEnergyVideoLeft.SetText(fmt::format("今日剩余{}次", std::max(values.energyVideoLimit - videos, 0)));
  if (GuidePage::isGuiding()) {
    // Matches the guided branch of Buy, which grants the energy without taking gems.
    buyEnergyCost.SetText("免费");
    if (ui::SceneBuilt()) MyExtensionMethod::ResetCanvasSort(ui::Scene().energyBtn);
    GuidePage::CheckEnergyGuide(1);
  } else {
    buyEnergyCost.SetText(std::to_string(price));
  }
  if (!args.empty()) closekey = ui::ArgText(args, 0);
}

void BuyEnergyPage::RefreshTime() {
  // In seconds, as WatchVideo stores the end. With the end at 600 and the clock at 540, the label
  // counts down from 60 and the button is hidden; at 0 the button returns if videos are on.
  const int64_t left = GameData::PlayerData()["BuyEnergyCdEndT"].Long() - TimerManager::NowT();
  buyEnergyVideoCd.SetActive(left > 0);
  if (left <= 0) {
    buyEnergyVideoBtn.SetActive(GameConfig::Get().isVideo);
  } else {
    buyEnergyVideoBtn.SetActive(false);
    buyEnergyVideoCd.SetText(TimerManager::FormatTime(left));
  }
}

void BuyEnergyPage::WatchVideo() {
  const GameConfig::Values& values = GameConfig::Get();
  if (GameData::PlayerData()["EnergyVideoCount"].Int() >= values.energyVideoLimit) return;
  // The answer may arrive after the page is gone. The Ref then tests false and the callback stops
  // before it touches the page.
  const engine::Ref<BuyEnergyPage> page(this);
  SDKController::CheckAllowVideo(
      [page] {
        if (!page) return;
        const GameConfig::Values& granted = GameConfig::Get();
        AudioManager::PlaySound("SfxButtonClick");
        const Json player = GameData::PlayerData();
        // The wait is configured in minutes and the clock runs in seconds: 5 minutes from 1000
        // ends at 1300. Widening to int64_t first keeps the multiplication out of int range
        // limits.
        player.Set("BuyEnergyCdEndT", TimerManager::NowT() + int64_t{granted.videoForStrengthWaitMinutes} * 60);
        // Counted before the label is rewritten, so the label shows what is left after this video.
        GameData::AddCount("EnergyVideoCount");
        GameData::ChangeEnergy(granted.videoForStrength, page->Root().WorldPosition(), true, kEnergySourceVideo);
        page->buyEnergyVideoLeft.SetText(
            fmt::format("今日剩余{}次", std::max(granted.energyVideoLimit - player["EnergyVideoCount"].Int(), 0)));
        page->buyEnergyVideoBtn.SetActive(false);
        PopManager::RemovePopWindow("SubscribePage");
        // Must be set before Close, because ActionWhenCloseWindow checks it.
        page->buyEnergy = true;
        page->Close();
      },
      kVideoSource);
}

void BuyEnergyPage::Buy() {
  AudioManager::PlaySound("SfxButtonClick");
  const Json player = GameData::PlayerData();
  // Read before the count goes up, so the player pays the price that the page showed.
  const int price = GameData::BuyEnergyPrice(player["BuyEnergyCount"].Int());
  if (GuidePage::isGuiding()) {
    GameData::ChangeEnergy(GameData::kBoughtEnergy, Root().WorldPosition(), true, kEnergySourceBought);
    MyExtensionMethod::ResetCanvasSort(buyEnergyStartBtn);
    GuidePage::CheckEnergyGuide(2);
  } else {
    // A refused payment leaves the page open and the count unchanged, so the next try costs the
    // same.
    if (!GameData::TryPayGem(price, kGemSource)) return;
    GameData::AddCount("BuyEnergyCount");
    GameData::ChangeEnergy(GameData::kBoughtEnergy, Root().WorldPosition(), true, kEnergySourceBought);
  }
  PopManager::RemovePopWindow("SubscribePage");
  buyEnergy = true;
  Close();
}

// Closes through the close button where the page has one, so a refill takes the same path as a tap
// on it; otherwise it closes the window directly.
void BuyEnergyPage::Close() {
  if (closeBtn) {
    closeBtn.Click();
  } else {
    CloseWindow();
  }
}

// Reached on closing with or without a refill; after one, nothing is offered.
void BuyEnergyPage::ActionWhenCloseWindow() {
  if (buyEnergy) return;
  // The key is optional. Its recharge level and hover state are updated just when no update
  // component exists for it yet.
  if (!closekey.empty() && !PayGearController::IsExistUpdateComponent(closekey)) {
    PayGearController::UpdateRechareLevel(closekey);
    PayGearController::UpdateHoverState(closekey);
  }
  // Does not depend on closekey: a page opened without a key can still lead to the pack.
  if (PayGearController::IsExistUpdateComponent(kEnergyPack)) PopManager::PopWindow(kEnergyPack);
}

SHELLBAY_WINDOW(BuyEnergyPage);
