// Stands in for the configuration load until it is built; delete it then. It reads the databases and the tables that
// are there, and leaves out what is not.
#include "core/config/game_config.h"
#include "core/databases/database_load.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"

namespace GameConfig {
namespace {

Json TableOrEmpty(std::string_view path) {
  if (!engine::HasAsset("tables/" + std::string(path) + ".json")) return Json();
  return ReadTable(path);
}

}  // namespace

void Init() {
  GameData::Run().isNewSaveData = true;
  Values& values = Get();
  values.energyVideoLimit = 3;
  values.videoForStrength = 15;
  values.orderStorageLimit = GameData::PlayerData()["Level"].Int() > 40 ? 12 : 100;
  LoadDatabases();
  Tables& tables = Table();
  tables.taskTable = TableOrEmpty("Task");
  tables.levelTable = TableOrEmpty("Level");
  tables.activityTable = TableOrEmpty("Activity");
  tables.guideTable = TableOrEmpty("Guide");
}

}  // namespace GameConfig
