// The configuration load of the main load, in its order: the catalogues, the tables kept for the run, the growth
// fund, the configuration tables and the goods. Nothing is stored before all of it has loaded.
#include <memory>

#include "core/config/game_config.h"
#include "core/databases/database_load.h"
#include "core/features/feature_registry.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"

namespace GameConfig {
namespace {

/// Above this level a save's order reserves refill only to 12.
constexpr int kSmallReservesAbove = 40;
constexpr int kSmallReserves = 12;
constexpr int kLargeReserves = 100;

constexpr Json::Type kArray = Json::Type::kArray;
constexpr Json::Type kObject = Json::Type::kObject;

}  // namespace

void Init() {
  GameData::Run().isNewSaveData = true;
  Values& values = Get();
  values.energyVideoLimit = 3;
  values.videoForStrength = 15;
  values.orderStorageLimit =
      GameData::PlayerData()["Level"].Int() > kSmallReservesAbove ? kSmallReserves : kLargeReserves;

  LoadDatabases();

  Tables& tables = Table();
  tables.taskTable = ReadTableOf("Task", kArray);
  tables.levelTable = ReadTableOf("Level", kArray);
  tables.pushTable = ReadTableOf("Order/Push", kObject);
  tables.communityOrderTable = ReadTableOf("Order/Community", kArray);
  tables.cardOrderTable = ReadTableOf("Order/Card", kObject);
  tables.cardTable = ReadTableOf("Card", kArray);
  tables.guideTable = ReadTableOf("Guide", kObject);
  tables.activityTable = ReadTableOf("Activity", kObject);
  tables.specialTable = ReadTableOf("Special", kArray);
  tables.memoirTable = ReadTableOf("Memoir", kArray);
  tables.communityTable = ReadTableOf("Community", kArray);
  tables.sceneTable = ReadTableOf("Scene", kArray);
  tables.benefitTable = ReadTableOf("Benefit", kObject);
  tables.bankTable = ReadTableOf("PiggyBank", kArray);
  const bool fundChanged = PrepareGrowthFund();
  tables.shopTable = ReadTableOf("Shop", kObject);
  for (const features::Feature& feature : features::AllFeatures()) {
    for (const std::string& path : feature.tables) FeatureTable(path) = ReadTableOf(path, kObject);
  }

  SetJsonTables(std::make_unique<cfg::Tables>(cfg::ReadTableAsset));

  BuildGoodsCatalogue();
  if (fundChanged) GameData::SavePlayer();
}

}  // namespace GameConfig
