/*
 * Holds the run's configuration tables, reads packaged JSON tables by name and picks the growth
 * fund's table from the player document. PrepareGrowthFund changes the document in memory and
 * leaves saving to its caller.
 */
#include "core/tables/packaged_tables.h"

#include <memory>
#include <string>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "core/shared/data_reader.h"
#include "engine/base/run_state.h"

namespace GameConfig {
namespace {

struct ConfigTables {
  std::unique_ptr<cfg::Tables> tables;
};

}  // namespace

const cfg::Tables* JsonTables() { return engine::RunState<ConfigTables>().tables.get(); }

void SetJsonTables(std::unique_ptr<cfg::Tables> tables) { engine::RunState<ConfigTables>().tables = std::move(tables); }

Json ReadTableOf(std::string_view path, Json::Type kind) {
  return ReadDataFile("tables/" + std::string(path) + ".json", kind);
}

bool PrepareGrowthFund() {
  Json player = GameData::PlayerData();
  bool changed = false;
  // A node created here has "new" set to true, so it selects GrowthFundNew and skips the step
  // below.
  if (!player["GrowthFund"].IsObject()) {
    player.Set("GrowthFund", Json::Parse(R"({"unlock":false,"popUp":false,"receive":[0,0],"new":true})"));
    changed = true;
  }
  Json fund = player["GrowthFund"];
  // A save that bought the old fund keeps its table; every other one moves to the new fund.
  if (!fund["unlock"].Bool() && !fund.Has("new")) {
    fund.Set("new", true);
    changed = true;
  }
  // Read once the node is settled: "unlock" true without "new" selects GrowthFund.
  Table().growthFundTable = ReadTableOf(fund["new"].Bool() ? "GrowthFundNew" : "GrowthFund", Json::Type::kArray);
  return changed;
}

void UpdateGrowthReward() {
  if (PrepareGrowthFund()) GameData::SavePlayer();
}

}  // namespace GameConfig
