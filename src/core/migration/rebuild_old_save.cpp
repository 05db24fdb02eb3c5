// Saves older than the form that every later step builds on begin again from the new-player templates. A player who
// had reached level 4 keeps level, experience, currencies, story position, board, storage, reward queue and town.
#include "core/clock/time_helpers.h"
#include "core/features/feature_registry.h"
#include "core/migration/migration_steps.h"
#include "core/save/game_data.h"

namespace GameData::Migration {
namespace {

constexpr int kKeptFromLevel = 4;
/// The side tutorial of the storage, which old players have seen.
constexpr int kInventoryGuideBit = 1 << 8;

/// Copies a node of the old save, when it has it.
void Carry(const Json& to, std::string_view key, const Json& from) {
  if (from.Exists()) to.Set(key, from.Clone());
}

}  // namespace

void RebuildOldSave() {
  const Json oldPlayer = PlayerData();
  const Json oldBoard = ChessBoard();
  const std::string oldVersion = oldPlayer["Version"].String();
  const int oldLevel = oldPlayer["Level"].Int();

  GetNewSaveData();
  if (oldLevel < kKeptFromLevel) return;

  const Json player = PlayerData();
  const Json board = ChessBoard();
  for (const features::Feature& feature : features::AllFeatures()) {
    if (feature.keepFromOldSave) feature.keepFromOldSave(oldPlayer, player, oldVersion);
  }
  if (oldVersion >= "1.2.5") Carry(player, "Unlock", oldPlayer["Unlock"]);
  if (oldVersion >= "1.7.5") Carry(player, "AvatarFrame", oldPlayer["AvatarFrame"]);
  for (const char* key : {"Level", "Exp", "Coin", "Gem", "Energy", "Day", "Task"})
    player.Set(key, oldPlayer[key].Int());
  player.Set("Guide", -1);
  // Second 1 is no first start, and a day and a week ago: the resets of this start run.
  player.Set("LoginT", TimerManager::ToSaveText(1));
  player.Set("VipPack", oldPlayer["ToyPack"].Long());
  // The template's version may come after the step that flattens the reward queue, so it is flattened here.
  if (oldBoard.Has("Reward")) board.Set("Reward", FlattenRewardQueue(oldBoard["Reward"]));
  Carry(board, "Special", oldBoard["Special"]);
  player.Set("SideGuide", player["SideGuide"].Int() | kInventoryGuideBit);
  for (const char* key : {"VipInventory", "Inventory", "Slot"}) Carry(board, key, oldBoard[key]);

  const Json oldRenovate = oldPlayer["Renovate"];
  const Json renovate = player.Ensure("Renovate", Json::Array());
  while (renovate.Size() < oldRenovate.Size()) renovate.Push(Json::Array());
  for (int day = 0; day < oldRenovate.Size(); ++day) renovate.Set(day, oldRenovate[day].Clone());
}

}  // namespace GameData::Migration
