// What the shop and the packs renew each day and each week: the board shop's daily and hot sales, the monthly card's
// days, the VIP members' paid ad cards, the daily packs, the cycle pack's round and the weekly special.
#include <algorithm>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/resets/resets.h"
#include "core/save/game_data.h"
#include "online/shop/pack_goods.h"

namespace {

/// The paid ad cards that a VIP member gets back each day.
constexpr int kVipAdCards = 6;
/// The cycle pack never goes back more than to this round.
constexpr int kCyclePackTopRound = 4;

/// The least cycle-pack round of a player who has spent this much.
int RoundFloor(int totalRecharge) {
  if (totalRecharge >= 1000) return 3;
  if (totalRecharge >= 500) return 2;
  if (totalRecharge >= 100) return 1;
  return 0;
}

void RenewShopSale() {
  if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().shopUnlockLevel) return;
  GameData::RefreshFreeGood();
  GameData::RefreshHotSale();
}

void EndRunOutMonthlyCard() {
  const Json weekly = GameData::PlayerData().Ensure("Weekly");
  if (TimerManager::NowT() < weekly["end"].Long()) return;
  weekly.Set("start", 0);
  weekly.Set("end", 0);
  weekly.Set("receive", 0);
}

void RenewVipAdCards() {
  const Json player = GameData::PlayerData();
  if (TimerManager::NowT() < player["VipPack"].Long()) player.Ensure("AdCard").Set("pay", kVipAdCards);
}

/// Each daily pack sells once a day; the packs bought in all and the rewards claimed for them stay.
void RenewDailyPacks() {
  const Json player = GameData::PlayerData();
  if (player["DailyPack"].IsObject()) player["DailyPack"].Set("state", 0);
}

/// A new week takes the cycle pack a round back, but not below what the player's spending has earned.
void RenewCyclePack() {
  const Json cyclePack = GameData::PlayerData().Ensure("CyclePack");
  cyclePack.Set("free", 0);
  cyclePack.Set("step", 0);
  const int round = std::min(cyclePack["round"].Int(), kCyclePackTopRound);
  cyclePack.Set("round", std::max(round - 1, RoundFloor(GameData::Run().totalRecharge)));
}

}  // namespace

SHELLBAY_HOOK(GameData::OnNewDay(), GameData::kRenewShopSale, [](const GameData::NewDay&) { RenewShopSale(); });
SHELLBAY_HOOK(GameData::OnNewDay(), GameData::kRenewMonthlyCard,
              [](const GameData::NewDay&) { EndRunOutMonthlyCard(); });
SHELLBAY_HOOK(GameData::OnNewDay(), GameData::kRenewVipAdCards, [](const GameData::NewDay&) { RenewVipAdCards(); });
SHELLBAY_HOOK(GameData::OnNewDay(), GameData::kRenewDailyPack, [](const GameData::NewDay&) { RenewDailyPacks(); });
SHELLBAY_HOOK(GameData::OnNewWeek(), GameData::kRenewCyclePack, [](const GameData::NewWeek&) { RenewCyclePack(); });
SHELLBAY_HOOK(GameData::OnNewWeek(), GameData::kRenewWeeklySpecial,
              [](const GameData::NewWeek&) { GameData::PlayerData().Set("WeeklySpecial", true); });
