#include "town/community/community.h"

#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "town/map/town_pieces.h"

namespace community {

Json Table() {
  const Json table = GameConfig::Table().communityTable;
  return table.IsArray() ? table : town::ReadTownTable("Community");
}

int GiftValue(int resident, int kind) {
  const int id = kGiftFirst + kind;
  const auto& pieces = GameConfig::Database().groupDatabase;
  const int price = pieces.Has(id) ? pieces.GetInfo(id).price : 0;
  return price + (Table()[resident]["habby"].Int() == id ? kHabbyBonus : 0);
}

bool IsUnlocked(int resident) {
  const Json conditions = Table()[resident]["UnlockConditions"];
  if (!conditions.IsObject() || conditions.Empty()) return false;
  const Json player = GameData::PlayerData();
  return player["Level"].Int() >= conditions["level"].Int() &&
         player["Community"]["progress"][0]["level"].Int() >= conditions["favor"].Int();
}

PlayedReward& Played() { return engine::RunState<PlayedReward>(); }

int EnergyGiftResident(const Json& progress) {
  int best = 0;
  for (int r = 1; r < progress.Size(); ++r) {
    if (progress[r]["level"].Int() > progress[best]["level"].Int()) best = r;
  }
  return best;
}

void AddRenovate(int resident, int level) {
  const Json renovate = GameData::PlayerData()["Community"]["renovate"];
  if (!renovate.IsArray()) return;
  const std::string name = std::to_string(resident + 1) + "_" + std::to_string(level + 1);
  for (const Json& entry : renovate.Items()) {
    if (entry.String() == name) return;
  }
  renovate.Push(name);
  GameData::SavePlayer();
}

}  // namespace community

namespace GameData {

void GetCommunityPoint(int index, int value) {
  const Json entry = PlayerData()["Community"]["progress"][index];
  if (!entry.IsObject()) return;
  entry.Set("point", entry["point"].Int() + value);
  const int level = entry["level"].Int();
  const Json levels = community::Table()[index]["level"];
  if (level < levels.Size() && entry["point"].Int() >= levels[level]["point"].Int()) {
    entry.Set("point", entry["point"].Int() - levels[level]["point"].Int());
    entry.Set("level", level + 1);
  }
  SavePlayer();
}

void ReceiveCommunityReward(int index, int level) {
  const Json entry = PlayerData()["Community"]["progress"][index];
  if (!entry.IsObject() || level < 0 || level >= 32) return;
  entry.Set("receive", entry["receive"].Int() | (1 << level));
  SavePlayer();
}

}  // namespace GameData
