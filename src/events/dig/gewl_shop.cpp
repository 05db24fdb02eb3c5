/*
 * Fills the pack panel once and, while shown, keeps the countdown and the purchase message
 * connected. Showing registers both and hiding removes both, so the two must stay paired. The
 * close button and a delivered pack share one closing path.
 */
#include "events/dig/gewl_shop.h"

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "events/dig/gewl_controller.h"

namespace dig {

GewlExtraShop::GewlExtraShop(engine::Node root) : Component(std::move(root)) {
  panel = &Root().Ensure<events::ExtraShopPanel>();
  btn_close.OnClick([this] { OnCloseClick(); });
}

void GewlExtraShop::OnShown() {
  GewlController& dig = GewlController::Instance();
  if (!panel->Filled()) {
    std::vector<events::ExtraShopRow> rows;
    for (const GewlController::ShopItem& row : dig.GetGewlShopRechargeItems()) {
      rows.push_back({.rewards = row.rewardlist, .goodsId = row.goodConfig.id, .price = row.goodConfig.price});
    }
    panel->Fill(rows);
  }
  const GewlSaveData* save = dig.SaveData();
  // Sets the text at once, since the subscription below changes it only when the event next fires.
  // Without a save it shows zero time left.
  tmp_time.SetText(TimerManager::RefreshTimer(save ? save->endT - TimerManager::NowT() : 0));
  // The handler captures the label by value and so does not depend on `this`.
  const engine::Label time = tmp_time;
  timeSubscription =
      dig.activityUpdateEvent.Add(Root(), [time](int64_t left) { time.SetText(TimerManager::RefreshTimer(left)); });
  VelFramework::EventManager::RegisterLogicMsg(this, dig::kExtraShopBuy, &GewlExtraShop::UpdateBuyState);
}

void GewlExtraShop::OnHidden() {
  GewlController::Instance().activityUpdateEvent.Remove(timeSubscription);
  timeSubscription = 0;
  VelFramework::EventManager::ClearSingleLogicMsg(this, dig::kExtraShopBuy);
}

// Also leaves the root at scale 0, so whatever opens the shop again has to scale it up.
void GewlExtraShop::OnCloseClick() {
  Root().SetActive(false);
  if (action) action();
  Root().SetScale(0);
  VelFramework::EventManager::SendLogicMsg(nullptr, dig::kChangeMask, {false});
}

void GewlExtraShop::UpdateBuyState(const VelFramework::EventManager::Params&) { OnCloseClick(); }

}  // namespace dig
