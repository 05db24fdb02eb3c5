#include "online/shop/tier_pack_pages.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "core/rewards/reward_ids.h"
#include "engine/base/log.h"
#include "engine/json/mapping.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pack_offer.h"
#include "online/shop/pay_gear_controller.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

/// The analytics number of the sweet pack's showing.
constexpr int kSweetPageShown = 120;
/// Currencies and passes are drawn a little larger on the level pack.
constexpr float kTokenScale = 1.1f;

using Dress = std::function<void(const engine::Node& slot, const Json& reward)>;

/// Shows the offer's rewards (every slot that has one, whatever an earlier filling hid) and puts its goods on the
/// button; without an offer the page sells nothing.
void ShowOffer(const std::optional<PayGearController::GearOffer>& offer, const engine::Node& rewardRow,
               const engine::Button& buyButton, const Dress& dress = {}) {
  PackOffer::ShowRewards(rewardRow, offer ? engine::ToJson(offer->rewards) : Json::Array(), dress);
  buyButton.SetActive(offer.has_value());
  if (offer) PackOffer::BindPriceButton(buyButton, offer->goods.id);
}

/// Hands the page's countdown to the controller, which writes it while the offer runs; without a running offer the
/// page shows no time.
void BindCountdown(const std::string& key, const engine::Label& countdown, engine::Action afterPurchase) {
  countdown.SetActive(PayGearController::IsExistUpdateComponent(key));
  PayGearController::BindTimeComponent(key, countdown, std::move(afterPurchase));
}

template <class Page>
Page* LoadedPage(std::string_view name) {
  return dynamic_cast<Page*>(UIManager::FindWindow(name));
}

}  // namespace

// ---- The shopping pack ----

ShoppingPage::ShoppingPage(engine::Node root) : BaseWindow(std::move(root)) { Fill(); }

void ShoppingPage::Fill() { ShowOffer(PayGearController::GetShopRechareReward(key), transform_reward, shoppingPayBtn); }

void ShoppingPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  BindCountdown(key, shoppingCountDown, [] {
    if (ShoppingPage* page = LoadedPage<ShoppingPage>("ShoppingPage")) page->AfterPurchase();
  });
}

void ShoppingPage::AfterPurchase() {
  // With no offer left today the page simply closes with the reward window.
  if (!PayGearController::UpdateRechareLevel(key)) return;
  PopManager::PopWindow(key);
  Fill();
  PayGearController::UpdateHoverState(key);
}

void ShoppingPage::ActionWhenCloseWindow() { PayGearController::UnBindTimeComponent(key); }

// ---- The sweet pack ----

SweetPackPage::SweetPackPage(engine::Node root) : BaseWindow(std::move(root)) { Fill(); }

void SweetPackPage::Fill() {
  ShowOffer(PayGearController::GetRechareReward(key), transform_reward, sweetPayBtn,
            [this](const engine::Node& slot, const Json& reward) {
              const int id = reward["id"].Int();
              if (id == RewardId::kGem && !spr_gem.empty()) engine::Image(slot.Find("icon")).SetSprite(spr_gem);
              slot.Find("go_energy").SetActive(id == RewardId::kEnergy);
            });
}

void SweetPackPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kSweetPageShown, -1);
  BindCountdown(key, tmp_time, [] { PopManager::RemovePopWindow("SubscribePage"); });
}

void SweetPackPage::ActionWhenCloseWindow() { PayGearController::UnBindTimeComponent(key); }

// ---- The level pack ----

LevelPackPage::LevelPackPage(engine::Node root) : BaseWindow(std::move(root)) { Fill(); }

void LevelPackPage::Fill() {
  const std::optional<PayGearController::GearOffer> offer = PayGearController::GetRechareRewardDiscount(key);
  ShowOffer(offer, transform_reward, benefitLevelBuyBtn, [](const engine::Node& slot, const Json& reward) {
    const int id = reward["id"].Int();
    slot.Find("icon").SetScale(id >= RewardId::kTokensFirst && id <= RewardId::kTokensLast ? kTokenScale : 1.0f);
  });
  tmp_discount.SetText(offer ? fmt::format("{}%", offer->discount) : std::string());
}

void LevelPackPage::RefreshWindow() { Fill(); }

void LevelPackPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  buySuccess = false;
  BindCountdown(key, tmp_time, [] {
    engine::LogInfo("购买成功");
    LevelPackPage* page = LoadedPage<LevelPackPage>("LevelPackPage");
    if (PayGearController::SuccessBuyLevel("LevelPackPage") && page) page->buySuccess = true;
  });
}

void LevelPackPage::ActionWhenCloseWindow() {
  // The tier rose with a purchase: the next opening shows the new one.
  if (buySuccess) Fill();
  PayGearController::UnBindTimeComponent(key);
}

SHELLBAY_WINDOW(ShoppingPage);
SHELLBAY_WINDOW(SweetPackPage);
SHELLBAY_WINDOW(LevelPackPage);
