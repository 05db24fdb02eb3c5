/*
 * Fills the pack cards once, then sets their two pay buttons and the lock from the purchase counts
 * in the event's save. While shown it listens for counted purchases and for the event's countdown;
 * hiding stops both and runs the callback that the opener passed in. A purchase therefore comes
 * back as a message that recomputes the buttons, and the claim of the free pack ends in a hide.
 */
#include "events/bake/bake_gift_shop.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/bus/message.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "events/bake/bake_controller.h"
#include "events/framework/extra_shop_panel.h"

namespace {

/// The free pack of tier t is the row t + 3.
constexpr int kFreePackOffset = 3;

}  // namespace

BakeGiftShop::BakeGiftShop(engine::Node root)
    : Component(std::move(root)), panel(Root().Add<events::ExtraShopPanel>()) {
  btn_closeGift.OnClick([this] { OnCloseClick(); });
  // The packs hold bake pieces, drawn as the tray draws them, and no detail.
  panel.SetRewardLook([](int id) { return BakeController::Instance().GetChessSprite(id); }, [](int) { return false; });
}

void BakeGiftShop::Fill() {
  std::vector<events::ExtraShopRow> rows;
  for (const cfg::Bake_GiftShopItem* pack : BakeController::Instance().GetGiftShops()) {
    events::ExtraShopRow row{
        .rewards = pack->rewardlist, .goodsId = pack->goodConfig.id, .price = pack->goodConfig.price};
    // The free pack of the player's tier, once its paid pack is bought.
    if (row.price <= 0) {
      // The tier is read when the button is pressed, not when the card is filled: tier 1 claims
      // row 1 + 3 = 4, and the 1 counts it as a claim.
      row.claim = [] {
        BakeController& bake = BakeController::Instance();
        const BakeSaveData* save = bake.SaveData();
        if (!save) return;
        bake.GainGiftShopAward(save->rechargeLevel + kFreePackOffset, 1);
      };
    }
    rows.push_back(std::move(row));
  }
  panel.Fill(rows);
  // A free pack wears its badge in place of the price sticker, which would only say the same word again.
  for (size_t k = 0; k < rows.size(); ++k) {
    const bool isFree = rows[k].price == 0;
    if (const engine::Node free = Root().TryFind(fmt::format("goods{}/go_free", k))) free.SetActive(isFree);
    if (const engine::Node price = Root().TryFind(fmt::format("goods{}/price", k))) price.SetActive(!isFree);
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
  timeSubscription = bake.activityUpdateEvent.Add(
      this, [this](int64_t left) { tmp_giftTime.SetText(TimerManager::RefreshTimer(left)); });
  tmp_giftTime.SetText(TimerManager::RefreshTimer(bake.EndT() - TimerManager::NowT()));
  // A purchase counted while the panel was hidden sent no refresh here, so the buttons are set
  // once by hand.
  OnExtraShopBuyEvent();
}

void BakeGiftShop::Hide() {
  // A second hide stops here, so the callback does not run twice for one showing.
  if (!Root().Active()) return;
  Root().SetActive(false);
  Root().SetScale(0);
  bus::Message<BakeGiftBought>::Unsubscribe(this);
  BakeController::Instance().activityUpdateEvent.Remove(timeSubscription);
  timeSubscription = 0;
  if (hidden) hidden();
}

void BakeGiftShop::OnDestroy() { BakeController::Instance().activityUpdateEvent.Remove(timeSubscription); }

// Starts from the locked state and opens up by the counts: {0, 0} leaves the paid pack on sale,
// {1, 0} unlocks the free pack, and {1, 1} hides the panel. Without counts the locked state
// stands.
void BakeGiftShop::OnExtraShopBuyEvent() {
  const engine::Button btn_pay1 = panel.PayButton(0);
  const engine::Button btn_pay2 = panel.PayButton(1);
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
