#include "online/shop/vip_pages.h"

#include <fmt/format.h>

#include <cmath>

#include "core/clock/timer_manager.h"
#include "core/goods/goods_ids.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pack_offer.h"

namespace {

/// The analytics number of the VIP page's showing.
constexpr int kVipPageShown = 117;

}  // namespace

VipPage::VipPage(engine::Node root) : OfferWindow(std::move(root)) {
  PackOffer::BindPriceButton(benefitVipPayBtn, GoodsId::kVipPack);
}

void VipPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  QVInterface::PushEvent("ShowPage", kVipPageShown, -1);
  OfferWindow::ActionWhenOpenWindow(args);
}

void VipPage::RefreshTime() {
  const int64_t left = GameData::PlayerData()["VipPack"].Long() - TimerManager::NowT();
  if (left < 1) {
    benefitVipCountDown.SetText("购买得到30天权益");
  } else {
    benefitVipCountDown.SetText(fmt::format("剩余{}天", static_cast<int>(std::ceil(static_cast<float>(left) / 86400))));
  }
}

StarterRewardPage::StarterRewardPage(engine::Node root) : OfferWindow(std::move(root)) {
  PackOffer::BindPriceButton(starterRewardStartBtn, GoodsId::kStarterPack);
}

void StarterRewardPage::RefreshWindow() { RefreshTime(); }

void StarterRewardPage::RefreshTime() {
  // The offer is open for a day; once it is bought or over, the page only shows what it held.
  starterRewardStartBtn.SetActive(
      PackOffer::ShowCountdown(starterRewardCountDown, GameData::PlayerData()["StarterReward"].Long()));
}

SHELLBAY_WINDOW(VipPage);
SHELLBAY_WINDOW(StarterRewardPage);
