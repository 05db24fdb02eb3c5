// The lasting effects of the VIP, starter and weekly packs on the player document.
#include <cstdint>

#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "online/sdk/ad_cards.h"
#include "online/shop/pack_goods.h"
#include "ui/main_screen/red_dots.h"
#include "ui/window_registry.h"

namespace GameData {
namespace {

constexpr int64_t kDay = 86400;
/// A new membership refills the paid ad cards to this, as every daily reset does while it runs.
constexpr int kVipAdCards = 6;
constexpr int kStarterAdCards = 10;

int64_t TodayMidnight() {
  engine::DateTime local = TimerManager::ToDateTime(TimerManager::NowT());
  local.hour = local.minute = local.second = 0;
  return TimerManager::ToTimeStamp(local);
}

/// The end of a running membership; none when it is over, even before the tick has cleared it.
int64_t RunningVipEnd() {
  const int64_t end = PlayerData()["VipPack"].Long();
  return end > TimerManager::NowT() ? end : 0;
}

}  // namespace

void BuyVipPack(int days) {
  Json player = PlayerData();
  if (const int64_t end = RunningVipEnd()) {
    player.Set("VipPack", end + days * kDay);
  } else {
    // Today counts as the membership's first day.
    player.Set("VipPack", TodayMidnight() + days * kDay);
    player.Ensure(AdCards::kSaveKey).Set("pay", kVipAdCards);
    UIManager::RefreshAdCard();
    UIManager::RefreshWindow("StoragePage");
  }
  SavePlayer();
}

void BuyStarterPack() {
  Json player = PlayerData();
  if (const int64_t end = RunningVipEnd()) {
    player.Set("VipPack", end + kDay);
  } else {
    player.Set("VipPack", TodayMidnight() + kDay);
    UIManager::RefreshWindow("StoragePage");
  }
  const Json cards = player.Ensure(AdCards::kSaveKey);
  cards.Add("free", kStarterAdCards);
  PushDataList(AdCards::kSaveKey, cards["free"].Int());
  UIManager::RefreshAdCard();
  SavePlayer();
}

void BuyWeeklyPack() {
  const Json weekly = PlayerData().Ensure("Weekly");
  const int64_t start = TodayMidnight();
  // A new purchase starts a fresh period from today; the days left of a running one are not added.
  weekly.Set("start", start);
  weekly.Set("end", start + GameConfig::Table().benefitTable["Weekly"]["duration"].Long() * kDay);
  weekly.Set("receive", 0);
  UIManager::RefreshWindow("ShopPage");
  UIManager::CheckRedPoint();
  SavePlayer();
  UIManager::RefreshWindow("MonthlyCardPage");
}

}  // namespace GameData
