/*
 * Pays for the rows of the "Bubbly" ladder against a copy of the player's node "Activity". The
 * table and the copy live in the run's state and are filled on first use. PayRow changes the copy,
 * and SaveData writes it back, so the copy has to be renewed with UpdateSaveData whenever other
 * code changes the node.
 */
#include "activities/board_activity/bubbly_controller.h"

#include <optional>

#include "activities/activity_calls.h"
#include "activities/board_activity/activity_slot.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"

namespace BubblyController {
namespace {

constexpr const char* kType = "Bubbly";

struct BubblyRun {
  // Empty until first read, which keeps "not read yet" apart from a table without rows.
  std::optional<std::vector<BubblyTableItem>> bubblyTable;
  Json activitySave;
};

BubblyRun& Run() { return engine::RunState<BubblyRun>(); }

}  // namespace

const std::vector<BubblyTableItem>& GetConfig() {
  BubblyRun& run = Run();
  if (!run.bubblyTable) {
    run.bubblyTable.emplace();
    const Json rows = BoardActivity::Stages(kType);
    for (int i = 0; i < rows.Size(); ++i) {
      run.bubblyTable->push_back(
          {.stage = rows[i]["stage"].Int(), .cost = rows[i]["cost"].Int(), .reward = rows[i]["reward"].Clone()});
    }
    UpdateSaveData();
  }
  return *run.bubblyTable;
}

Json GetSaveData() {
  if (!Run().activitySave.IsObject()) UpdateSaveData();
  return Run().activitySave;
}

void SaveData(const Json& record) {
  const Json node = Json::Object();
  // The node is replaced whole, so a new key in it must be added to this list or it is lost here.
  for (const char* key : {"startT", "endT", "step", "coin", "type", "pop"}) node.Set(key, record[key].Clone());
  GameData::PlayerData().Set("Activity", node);
  GameData::SavePlayer();
  UpdateSaveData();
}

bool PayRow() {
  const std::vector<BubblyTableItem>& rows = GetConfig();
  const Json copy = GetSaveData();
  const int step = copy["step"].Int(-1);
  if (copy["type"].String() != kType || step < 0 || step >= static_cast<int>(rows.size())) return false;
  const BubblyTableItem& row = rows[static_cast<size_t>(step)];
  // With 12 coins at step 1 and a cost of 10, the row is paid and the record becomes 2 coins at
  // step 2. The new state is saved before the reward is granted.
  if (copy["coin"].Int() < row.cost) return false;
  copy.Set("coin", copy["coin"].Int() - row.cost);
  copy.Set("step", step + 1);
  SaveData(copy);
  GameData::AddReward(row.reward, GameData::kClaimedBanner, GameData::kGrantSource);
  return true;
}

// The clone cuts the tie to the live node, so edits to the copy stay out of the save until
// SaveData.
void UpdateSaveData() { Run().activitySave = GameData::PlayerData()["Activity"].Clone(); }

}  // namespace BubblyController
