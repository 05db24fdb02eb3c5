/*
 * Draws the cycle-pack list as a row of views and keeps the two in step as packs are taken. The
 * click on the head's button reads the list: a priced head goes to PackOffer::Buy, a free one to
 * BuyGoods, which takes it through TakeHead and counts it in `taken`. When the reward window
 * closes, RefreshWindow slides the chain if exactly one pack was taken, and otherwise redraws it
 * through ShowOffers. `positions` stays fixed while `items` rotates, so at rest items[k] stands at
 * positions[k].
 */
#include "online/shop/track_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/goods/cycle_pack.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pack_offer.h"
#include "online/shop/track_offers.h"
#include "ui/main_screen/red_dots.h"
#include "ui/shared_pages/received_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr int kTrackPageShown = 127;
constexpr float kSlideSeconds = 0.2f;
/// The pack that comes in at the end of the chain starts this far right of its place.
constexpr float kEnterFromRight = 300;
constexpr int kLockTipSize = 40;

ui::BaseWindow* LoadedTrackPage() { return UIManager::FindWindow("TrackPage"); }

}  // namespace

// ---- One pack ----

TrackItem::TrackItem(engine::Node view)
    : view(view),
      icons(view.FindAll("icon")),
      buyBtn(view.Find("buyBtn")),
      price(view.Find("price")),
      lock(view.Find("lock")) {}

void TrackItem::Refresh(const Json& entry) {
  const int yuan = entry["price"].Int();
  // A price of 0 or less marks a free pack, the same split that the button's click makes.
  price.SetText(yuan <= 0 ? std::string("免费") : fmt::format("￥{}", yuan));
  for (const engine::Node& icon : icons) icon.SetActive(false);
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  const std::vector<Json> rewards = entry["reward"].Items();
  for (size_t j = 0; j < rewards.size() && j < icons.size(); ++j) {
    const int id = rewards[j]["id"].Int();
    // An id missing from the catalogue leaves its slot hidden, and later rewards do not close the
    // gap.
    if (!catalogue.Has(id)) continue;
    icons[j].SetActive(true);
    engine::Image(icons[j]).SetSprite(catalogue.GetInfo(id).sprite);
    const engine::Label badge = icons[j].Find("count");
    const int count = rewards[j]["count"].Int();
    // One piece shows no badge; two show "x2".
    badge.SetActive(count >= 2);
    badge.SetText(fmt::format("x{}", count));
  }
}

// Killing the tween can leave the button at any size between 1 and 1.15, so the scale is put back
// by hand.
void TrackItem::StopPulse() const {
  engine::KillTweens(buyBtn);
  buyBtn.SetScale(1);
}

// Views are reused as the chain moves, so the old listener and pulse go before the new state is
// set.
void TrackItem::ChangeButtonState(bool unlock) {
  buyBtn.RemoveListeners();
  StopPulse();
  lock.SetActive(!unlock);
  if (!unlock) {
    const engine::Button button = buyBtn;
    buyBtn.SetOnClick([] {
      const engine::Node board = UIManager::HudParts().cookArea;
      GameUtil::ShowTip("领取前面的礼包后解锁", board ? board.WorldPosition() : engine::kScreenSize / 2, kLockTipSize);
    });
    return;
  }
  engine::ScaleTo(buyBtn, 1.15f, 0.4f).Eased(engine::Ease::kOutQuad).Delayed(0.1f).Yoyo();
  // The handler captures nothing and reads the head at click time, because items change places
  // when the chain rotates.
  buyBtn.SetOnClick([] {
    const Json offers = GameConfig::CyclePackList();
    if (offers.Empty()) return;
    if (offers[0]["price"].Int() > 0) {
      PackOffer::Buy(offers[0]["id"].Int());
    } else if (auto* page = dynamic_cast<TrackPage*>(LoadedTrackPage())) {
      page->BuyGoods();
    }
  });
}

// ---- The page ----

TrackPage::TrackPage(engine::Node root) : BaseWindow(std::move(root)) {
  for (const engine::Node& view : Root().FindAll("trackItem")) {
    items.emplace_back(view);
    positions.push_back(view.Position());
  }
  ShowOffers();
}

void TrackPage::ShowOffers() {
  slide.Complete();
  taken = 0;
  if (GameConfig::CyclePackList().Empty()) GameConfig::GenerateCyclePackList();
  const Json offers = GameConfig::CyclePackList();
  for (size_t k = 0; k < items.size(); ++k) {
    // With four offers and six views, views 0 to 3 are filled and 4 and 5 are hidden.
    const bool offered = static_cast<int>(k) < offers.Size();
    items[k].View().SetActive(offered);
    if (offered) items[k].Refresh(offers[static_cast<int>(k)]);
    items[k].ChangeButtonState(k == 0);
  }
}

void TrackPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kTrackPageShown, -1);
  // The offers may have been rebuilt while the page was closed (a new level, a late delivery).
  if (!slide.Running()) ShowOffers();
}

void TrackPage::RefreshTime() {
  const int64_t now = TimerManager::NowT();
  countDown.SetText(TimerManager::RefreshTimer(TimerManager::NextWeekEnd(now) - now));
}

void TrackPage::BuyGoods() {
  if (!items.empty()) items.front().StopPulse();
  // When nothing was on offer `taken` stays as it was, and no slide is asked for.
  if (!CyclePackOffers::TakeHead().IsObject()) return;
  ++taken;
  // The page is looked up again by name when the reward window closes, so no pointer to it has to
  // outlive the wait.
  ui::ReceivedPage::SetCloseEvent([] {
    if (ui::BaseWindow* page = LoadedTrackPage()) page->RefreshWindow();
  });
}

void TrackPage::RefreshWindow() {
  if (items.empty() || positions.empty()) return;
  // A slide still running ends at once, so that its views are in their places.
  slide.Complete();
  // The slide moves the chain by one pack; after anything else the views are simply drawn again.
  if (taken != 1) {
    ShowOffers();
    return;
  }
  taken = 0;
  const Json offers = GameConfig::CyclePackList();
  const size_t n = items.size();
  const engine::Node first = items.front().View();
  // Copied now, since the list may have changed by the time the callback draws it.
  const Json last = offers.Empty() ? Json() : offers[offers.Size() - 1].Clone();
  const engine::Vec2 end = positions.back();
  const float d = kSlideSeconds;

  // The views move one place up, so the head's view becomes the last.
  std::rotate(items.begin(), items.begin() + 1, items.end());
  // Each step starts as the one before ends: with six packs the head shrinks from 0 to 0.2 s, the
  // other five move up from 0.2 to 1.2 s, and the refilled view enters until 1.4 s.
  engine::Sequence sequence(Root());
  sequence.Call([] { LoadingPage::ShowBlock(true); });
  sequence.At(0, engine::ScaleTo(first, 0, d));
  // The view is refilled and moved while its scale is 0, so the change is not seen.
  sequence.CallAt(d, [this, first, last, end] {
    first.MoveToLast();
    if (last.IsObject()) items.back().Refresh(last);
    first.SetPosition(end + engine::Vec2{kEnterFromRight, 0});
    items.back().ChangeButtonState(false);
  });
  for (size_t k = 0; k + 1 < n; ++k) {
    sequence.At(d * static_cast<float>(k + 1), engine::MoveTo(items[k].View(), positions[k], d));
  }
  sequence.At(d * static_cast<float>(n), engine::MoveTo(first, end, d));
  sequence.At(d * static_cast<float>(n), engine::ScaleTo(first, 1, d));
  // The new head unlocks only once the whole chain is in place.
  sequence.Call([this] {
    items.front().ChangeButtonState(true);
    LoadingPage::ShowBlock(false);
    UIManager::CheckCyclePackRedPoint();
  });
  slide = sequence;
}

SHELLBAY_WINDOW(TrackPage);
