// The configuration load of the main load (`GameConfig::Init`, declared in game_config.h): the three catalogues, the
// packaged tables that stay in memory for the run, the growth fund's table, the configuration tables and the goods
// catalogue. Nothing has a fallback: a table that is missing or of the wrong kind stops the load with a message
// that names it.
#pragma once

#include <string_view>

#include "config_tables/tables.h"
#include "engine/json/json.h"

namespace GameConfig {

/// The configuration tables; null until the load has built them.
const cfg::Tables* JsonTables();

/// Ensures the player document's "GrowthFund" node and loads the fund's table: "GrowthFundNew" for every save that
/// has not bought the old fund, "GrowthFund" for one that has.
void UpdateGrowthReward();

/// A packaged table that must be an array or an object; throws `engine::AssetError` naming it otherwise.
Json ReadTableOf(std::string_view path, Json::Type kind);

}  // namespace GameConfig
