#include "core/resets/resets.h"

#include <algorithm>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "online/shop/pack_goods.h"

namespace GameData {
namespace {

/// The community's gifts are chain 52 of the piece catalogue.
constexpr int kCommunityGiftChain = 52;
constexpr int kFirstCommunityGift = kCommunityGiftChain * 100;

/// The least cycle-pack round of a player who has spent this much.
int RoundFloor(int totalRecharge) {
  if (totalRecharge >= 1000) return 3;
  if (totalRecharge >= 500) return 2;
  if (totalRecharge >= 100) return 1;
  return 0;
}

void RenewSeason(const Json& season) {
  if (season.Has("task")) {
    const Json tasks = season["task"];
    // The last task runs over the whole season and keeps its progress.
    for (int i = 0; i + 1 < tasks.Size(); ++i) tasks.Set(i, Json::Object({{"value", 0}, {"step", 0}}));
  }
  if (season.Has("daily")) {
    season.Set("daily", 0);
    season.Set("rankReward", false);
  }
  season.Set("notice", false);
}

void RenewCommunity(const Json& community) {
  const Json reward = community.Ensure("reward");
  reward.Set("id", -1);
  reward.Set("receive", false);
  const Json shop = community["shop"];
  if (!shop.IsArray()) return;
  const int gifts = GameConfig::Database().groupDatabase.ChainLength(kCommunityGiftChain);
  for (int i = 0; i < shop.Size(); ++i) {
    const Json entry = shop[i].IsObject() ? shop[i] : shop.Set(i, Json::Object());
    if (i == 0) {
      entry.Set("count", 1);
      entry.Set("id", kFirstCommunityGift + engine::RandomInt(0, gifts));
    } else {
      entry.Set("id", kFirstCommunityGift - 1 + i);
      entry.Set("count", 3);
    }
  }
}

}  // namespace

void GetNewWeekData() {
  const Json cyclePack = PlayerData().Ensure("CyclePack");
  cyclePack.Set("free", 0);
  cyclePack.Set("step", 0);
  const int round = std::min(cyclePack["round"].Int(), 4);
  cyclePack.Set("round", std::max(round - 1, RoundFloor(Run().totalRecharge)));
  PlayerData().Set("WeeklySpecial", true);
}

void GetNewDayData() {
  const Json player = PlayerData();
  const Json board = ChessBoard();
  const GameConfig::Values& config = GameConfig::Get();
  const int64_t now = TimerManager::NowT();
  const int level = player["Level"].Int();

  for (const char* key : {"BuyEnergyCount", "EnergyVideoCount", "BubbleVideoCount", "Sweet", "Treasure"}) {
    player.Set(key, 0);
  }
  const Json subscribe = player.Ensure("Subscribe");
  subscribe.Set("Energy", false);
  subscribe.Set("Box", false);
  player.Set("Shopping", 0);
  player.Ensure("GameClub").Set("pop", false);
  player.Ensure("Share").Set("pop", false);
  player.Set("LoginCount", 0);
  player.Ensure("Activity").Set("pop", false);
  for (const char* key : {"OneFromThree", "SpeedUpCount", "OrangeTreeSpeedUpCount", "VideoRefreshCount"}) {
    player.Set(key, 0);
  }
  board.Set("OrderRefreshCount", 0);

  const int clubRewards = player["GameClub"]["receive"].Int();
  if (now >= player["StarterReward"].Long()) player.Set("StarterReward", 0);
  // Only the first of the club's rewards is once for all; the others come back every day.
  player["GameClub"].Set("receive", clubRewards & 1);

  if (level >= config.specialUnlockLevel) RenewSeason(player.Ensure("Season"));
  if (level >= config.mainDecorActivityUnlockLevel && player["MainDecorActivity"].IsObject()) {
    player["MainDecorActivity"].Set("mulStartT", 0);
    player["MainDecorActivity"].Set("mulEndT", 0);
  }
  if (level >= config.communityUnlockLevel) RenewCommunity(player.Ensure("Community"));
  if (level >= config.shopUnlockLevel) {
    RefreshFreeGood();
    RefreshHotSale();
  }

  const Json weekly = player.Ensure("Weekly");
  if (now >= weekly["end"].Long()) {
    weekly.Set("start", 0);
    weekly.Set("end", 0);
    weekly.Set("receive", 0);
  }
  if (now < player["VipPack"].Long()) player.Ensure("AdCard").Set("pay", 6);
  // Each daily pack sells once a day; the packs bought in all and the rewards claimed for them stay.
  if (player["DailyPack"].IsObject()) player["DailyPack"].Set("state", 0);
  const Json eventShop = player.Ensure("Event").Ensure("shop", Json::Array());
  if (eventShop.Empty()) {
    eventShop.Push(true);
  } else {
    eventShop.Set(0, true);
  }

  SavePlayer();
  SaveBoard();
}

}  // namespace GameData
