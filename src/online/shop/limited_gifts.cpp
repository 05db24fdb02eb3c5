/*
 * Fills the two three-pack offers and keeps their countdowns. Both windows hand their price
 * buttons to PackOffer with a goods id and show the rewards that the config lists. The triple gift
 * is queued with its rows, purchase count and end time; its page falls back to the config and the
 * save for an argument it is not given, and then works from its own copies of the count and the
 * end.
 */
#include "online/shop/limited_gifts.h"

#include <fmt/format.h>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "core/save/game_data.h"
#include "online/shop/pack_offer.h"
#include "online/shop/shop_catalogue.h"
#include "ui/pop_manager.h"

namespace {

/// The first pack of the triple gift sells three times at most.
constexpr int kFirstPackLimit = 3;

}  // namespace

namespace LimitedGifts {

void QueueTripleGift() {
  PopManager::PopWindow("TripleGiftPage", ui::WindowArgs{GameConfig::Table().shopTable["TripleGift"],
                                                         GameData::PlayerData()["TripleGift"]["payCount"].Int(),
                                                         GameConfig::TripleGift().endT});
}

}  // namespace LimitedGifts

// ---- One of three ----

OneFromThreeGiftWindow::OneFromThreeGiftWindow(engine::Node root) : BaseWindow(std::move(root)) {
  for (size_t i = 0; i < payBtn.size(); ++i) {
    // A button's place in the view picks its goods: button 2 sells kOneFromThreeSmall + 2. The ids
    // must therefore stay consecutive and in the order of the buttons.
    const int goods = GoodsId::kOneFromThreeSmall + static_cast<int>(i);
    PackOffer::BindPriceButton(payBtn[i], goods);
    if (i < rewards.size()) PackOffer::ShowRewards(rewards[i], GameConfig::OneFromThreeRewards(goods));
  }
}

void OneFromThreeGiftWindow::RefreshTime() {
  // When ShowCountdown returns false, the window closes through its own close button; a view
  // without that button stays open.
  if (!PackOffer::ShowCountdown(countDown, GameData::PlayerData()["OneFromThree"].Long()) && closeBtn) {
    closeBtn.Click();
  }
}

// ---- The triple gift ----

TripleGiftPage::TripleGiftPage(engine::Node root) : BaseWindow(std::move(root)) {}

void TripleGiftPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  const Json rows = ui::Arg<Json>(args, 0, GameConfig::Table().shopTable["TripleGift"]);
  payCount = ui::Arg<int>(args, 1, GameData::PlayerData()["TripleGift"]["payCount"].Int());
  endT = ui::Arg<int64_t>(args, 2, GameConfig::TripleGift().endT);
  for (size_t i = 0; i < packs.size(); ++i) {
    // Packs and rows are matched by position. A row that names no productId falls back to
    // kTripleGiftFirst plus its position.
    const Json row = rows[static_cast<int>(i)];
    PackOffer::ShowRewards(packs[i].Find("rewards"), row["reward"]);
    // The price comes from the catalogue, which sells the row's goods at the row's price.
    PackOffer::BindPriceButton(packs[i].Find("payBtn"),
                               row["productId"].Int(GoodsId::kTripleGiftFirst + static_cast<int>(i)));
  }
  ShowLimit();
}

void TripleGiftPage::ShowLimit() {
  if (packs.empty()) return;
  const engine::Node first = packs[0];
  // Only the first pack is limited. After 2 purchases the label shows 3 - 2 = 1 left, and after 3
  // both button and label are hidden.
  first.Find("payBtn").SetActive(payCount < kFirstPackLimit);
  engine::Label(first.Find("limit")).SetText(fmt::format("限购{}次", kFirstPackLimit - payCount));
  first.Find("limit").SetActive(payCount < kFirstPackLimit);
}

void TripleGiftPage::RefreshWindow() {
  // Counts the purchase here instead of reading the save again, so each call must stand for
  // exactly one purchase of the first pack.
  payCount += 1;
  ShowLimit();
}

void TripleGiftPage::RefreshTime() { PackOffer::ShowCountdown(countDown, endT); }

SHELLBAY_WINDOW(OneFromThreeGiftWindow);
SHELLBAY_WINDOW(TripleGiftPage);
