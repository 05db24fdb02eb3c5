#include "events/bake/bake_gift_shop.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/bus/message.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "events/bake/bake_controller.h"
#include "online/shop/vorsk_interface.h"

namespace {

/// The free pack of tier t is the row t + 3.
constexpr int kFreePackOffset = 3;
constexpr int kShownRewards = 3;

}  // namespace

BakeGiftShop::BakeGiftShop(engine::Node root) : Component(std::move(root)) {
  btn_close.OnClick([this] { OnCloseClick(); });
  btn_pay1.OnClick([] {
    const std::vector<const cfg::Bake_GiftShopItem*> packs = BakeController::Instance().GetGiftShops();
    if (packs.empty()) return;
    engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(packs[0]->goodConfig.id));
  });
  btn_pay2.OnClick([] {
    BakeController& bake = BakeController::Instance();
    const BakeSaveData* save = bake.SaveData();
    if (!save) return;
    bake.GainGiftShopAward(save->rechargeLevel + kFreePackOffset, 1);
  });
}

void BakeGiftShop::Fill() {
  const std::vector<const cfg::Bake_GiftShopItem*> packs = BakeController::Instance().GetGiftShops();
  const std::vector<engine::Node> shown = tran_rewards.Children();
  for (size_t k = 0; k < shown.size(); ++k) {
    const engine::Node pack = shown[k];
    pack.SetActive(k < packs.size());
    if (k >= packs.size()) continue;
    const cfg::Bake_GiftShopItem& row = *packs[k];
    for (int r = 0; r < kShownRewards; ++r) {
      const engine::Node cell = pack.Find(fmt::format("reward{}", r));
      const bool has = r < static_cast<int>(row.rewardlist.size());
      cell.SetActive(has);
      if (!has) continue;
      engine::Image(cell.Find("icon")).SetSprite(BakeController::Instance().GetChessSprite(row.rewardlist[r].id));
      engine::Label(cell.Find("count")).SetText(fmt::format("x{}", row.rewardlist[r].count));
    }
    const int price = row.goodConfig.price;
    engine::Label(pack.Find("price/tmp_price")).SetText(price <= 0 ? std::string("免费") : fmt::format("￥{}", price));
    pack.Find("price/go_free").SetActive(price == 0);
  }
  filled = true;
}

void BakeGiftShop::Show(std::function<void()> onHidden) {
  hidden = std::move(onHidden);
  if (!filled) Fill();
  Root().SetActive(true);
  AudioManager::PlaySound("SfxButtonClick");
  AudioManager::PlaySound("sfxWindowPop");
  bus::Message<BakeGiftBought>::Subscribe(this, [this](const BakeGiftBought&) { OnExtraShopBuyEvent(); });
  BakeController& bake = BakeController::Instance();
  timeSubscription =
      bake.activityUpdateEvent.Add(this, [this](int64_t left) { tmp_time.SetText(TimerManager::RefreshTimer(left)); });
  tmp_time.SetText(TimerManager::RefreshTimer(bake.EndT() - TimerManager::NowT()));
  OnExtraShopBuyEvent();
}

void BakeGiftShop::Hide() {
  if (!Root().Active()) return;
  Root().SetActive(false);
  Root().SetScale(0);
  bus::Message<BakeGiftBought>::Unsubscribe(this);
  BakeController::Instance().activityUpdateEvent.Remove(timeSubscription);
  timeSubscription = 0;
  if (hidden) hidden();
}

void BakeGiftShop::OnDestroy() { BakeController::Instance().activityUpdateEvent.Remove(timeSubscription); }

void BakeGiftShop::OnExtraShopBuyEvent() {
  btn_pay2.SetInteractable(false);
  btn_pay1.SetInteractable(true);
  go_lock.SetActive(true);
  const BakeSaveData* save = BakeController::Instance().SaveData();
  if (!save || !save->extraShopTime || save->extraShopTime->empty()) return;
  const std::vector<int>& bought = *save->extraShopTime;
  if (bought[0] > 0) {
    btn_pay1.SetInteractable(false);
    go_lock.SetActive(false);
    btn_pay2.SetInteractable(true);
  }
  if (bought.size() > 1 && bought[1] > 0) {
    btn_pay2.SetInteractable(false);
    Hide();
  }
}

void BakeGiftShop::OnCloseClick() {
  AudioManager::PlaySound("SfxButtonClick");
  Hide();
}
