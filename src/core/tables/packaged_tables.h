// The configuration load of the main load (`GameConfig::Init`, declared in game_config.h): the three catalogues, the
// packaged tables that stay in memory for the run, the growth fund's table, the configuration tables and the goods
// catalogue. Nothing has a fallback: a table that is missing or of the wrong kind stops the load with a message
// that names it.
#pragma once

#include <memory>
#include <string_view>

#include "config_tables/tables.h"
#include "engine/json/json.h"

namespace GameConfig {

/// The configuration tables; null until the load has built them.
const cfg::Tables* JsonTables();
/// Built whole or not at all: the tables' constructor throws at the first table that breaks its schema.
void SetJsonTables(std::unique_ptr<cfg::Tables> tables);

/// Ensures the player document's "GrowthFund" node and loads the fund's table: "GrowthFundNew" for every save that
/// has not bought the old fund, "GrowthFund" for one that has. Saves the player document when the node changed.
void UpdateGrowthReward();
/// The same without the save; true when the node changed. The configuration load saves only once everything has
/// loaded, so that a load that fails leaves the stored save as it was.
bool PrepareGrowthFund();

/// A packaged table that must be an array or an object; throws `engine::AssetError` naming it otherwise.
Json ReadTableOf(std::string_view path, Json::Type kind);

}  // namespace GameConfig
