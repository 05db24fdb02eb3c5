#include "core/tables/packaged_tables.h"

#include <memory>
#include <string>

#include "core/config/game_config.h"
#include "core/databases/database_load.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "core/shared/data_reader.h"
#include "engine/base/run_state.h"

namespace GameConfig {
namespace {

/// Above this level a save's order reserves refill only to 12.
constexpr int kSmallReservesAbove = 40;
constexpr int kSmallReserves = 12;
constexpr int kLargeReserves = 100;

struct ConfigTables {
  std::unique_ptr<cfg::Tables> tables;
};

constexpr Json::Type kArray = Json::Type::kArray;
constexpr Json::Type kObject = Json::Type::kObject;

}  // namespace

const cfg::Tables* JsonTables() { return engine::RunState<ConfigTables>().tables.get(); }

Json ReadTableOf(std::string_view path, Json::Type kind) {
  return ReadDataFile("tables/" + std::string(path) + ".json", kind);
}

void UpdateGrowthReward() {
  Json player = GameData::PlayerData();
  if (!player["GrowthFund"].IsObject()) {
    player.Set("GrowthFund", Json::Parse(R"({"unlock":false,"popUp":false,"receive":[0,0],"new":true})"));
    GameData::SavePlayer();
  }
  Json fund = player["GrowthFund"];
  // A save that bought the old fund keeps its table; every other one moves to the new fund.
  if (!fund["unlock"].Bool() && !fund.Has("new")) {
    fund.Set("new", true);
    GameData::SavePlayer();
  }
  Table().growthFundTable = ReadTableOf(fund["new"].Bool() ? "GrowthFundNew" : "GrowthFund", kArray);
}

}  // namespace GameConfig
