/*
 * Runs the version steps first, so that the repairs of every start work on the current form, then
 * writes player and board. What depends on the clock and the level, energy and the order pool,
 * follows that write. The JSON values are handles onto the live save, so a change to a nested list
 * needs no copying back.
 */
#include "core/migration/update_save_data.h"

#include <algorithm>

#include "board/orders/order_save.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/migration/migration_steps.h"
#include "core/save/game_data.h"

namespace GameData {
namespace {

/// Storage and cells may hold a record of the piece -1 after a fault of old versions; it is an empty cell.
void ClearPiecesOfNoId() {
  const Json board = ChessBoard();
  for (const char* list : {"VipInventory", "Inventory", "Slot"}) {
    const Json records = board[list];
    for (int i = 0; i < records.Size(); ++i) {
      const Json record = records[i];
      // Replaced in place rather than removed, so that the records after it keep their positions.
      if (record.IsObject() && !record.Empty() && record["id"].Int() == -1) records.Set(i, Json::Object());
    }
  }
}

// Only ever lengthens the list: with 38 entries and 40 chains, two are added at the end and the
// first 38 stay as they are.
void ExtendUnlock() {
  const Json unlock = PlayerData().Ensure("Unlock", Json::Array());
  const int chains = GameConfig::Database().groupDatabase.ChainCount();
  while (unlock.Size() < chains) unlock.Push(Json::Array({-1, 0}));
}

void RepairEveryStart() {
  const Json player = PlayerData();
  ClearPiecesOfNoId();
  // The piece 3_6_0 was taken out of the town's third day.
  UpdateRenovate(3, {}, {"6_0"});
  if (player["Level"].Int() >= 3) player.Set("Guide", -1);
  ExtendUnlock();
  if (!player.Has("Thanks")) player.Set("Thanks", false);
}

void CatchUpEnergy() {
  const Json player = PlayerData();
  const GameConfig::Values& config = GameConfig::Get();
  // The higher limit holds strictly before the instant in "VipPack"; at that instant the ordinary
  // one applies.
  const int limit = TimerManager::NowT() < player["VipPack"].Long() ? kVipEnergyLimit : config.eneryLimit;
  LoadAddValue(player, "EnergyT", "Energy", "PlayerData", config.enery_cd, limit);
}

}  // namespace

void UpdateSaveData() {
  Migration::RunVersionSteps();
  RepairEveryStart();
  SavePlayer();
  SaveBoard();
  CatchUpEnergy();
  if (ChessBoard()["Special"]["stage"].Int() == 1) UpdateSpecialOrder();
  GameConfig::Table().orderTable = GameConfig::ReadOrderPool(PlayerData()["Level"].Int());
}

void UpdateRenovate(int day, const std::vector<std::string>& add, const std::vector<std::string>& remove) {
  if (day < 1) return;
  const Json renovate = PlayerData().Ensure("Renovate", Json::Array());
  while (renovate.Size() < day) renovate.Push(Json::Array());
  Json pieces = renovate[day - 1];
  if (!pieces.IsArray()) pieces = renovate.Set(day - 1, Json::Array());
  const std::string prefix = std::to_string(day) + "_";
  for (const std::string& entry : add) pieces.Push(prefix + entry);
  for (const std::string& entry : remove) {
    // Runs from the end because a removal shifts the later entries down, and goes on after a match
    // so that duplicates go too. For day 3, "6_0" removes each "3_6_0" from index 2.
    for (int i = pieces.Size() - 1; i >= 0; --i) {
      if (pieces[i].IsString() && pieces[i].String() == prefix + entry) pieces.RemoveAt(i);
    }
  }
}

}  // namespace GameData
