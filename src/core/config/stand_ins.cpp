// Stands in for the configuration load until it is built; delete it then. It reads the databases and the tables that
// are there, and leaves out what is not.
#include <fmt/core.h>

#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/json/mapping.h"

namespace GameConfig {
namespace {

Json TableOrEmpty(std::string_view path) {
  if (!engine::HasAsset("tables/" + std::string(path) + ".json")) return Json();
  return ReadTable(path);
}

ItemDatabase ReadChain(const Json& node, int chain) {
  ItemDatabase database;
  const std::string type = node["type"].String();
  database.type = type == "Producer"   ? ItemDatabase::Type::Producer
                  : type == "Currency" ? ItemDatabase::Type::Currency
                  : type == "Tool"     ? ItemDatabase::Type::Tool
                                       : ItemDatabase::Type::Product;
  database.group = node["group"].String();
  database.describe = node["describe"].String();
  int level = 0;
  for (const Json& item : node["items"].Items()) {
    ItemDatabase::ItemInfo info;
    info.name = item["name"].String();
    info.describe = item["describe"].String();
    info.price = item["price"].Int();
    info.gem = item["gem"].Int();
    info.bubbleProbability = item["bubbleProbability"].Int();
    info.source = item["source"].Ints();
    info.sprite = fmt::format("Piece/{}", chain * 100 + level++);
    database.items.push_back(std::move(info));
  }
  return database;
}

void ReadDatabases() {
  Databases& databases = Database();
  databases.groupDatabase.itemsDatabases.clear();
  int chain = 0;
  for (const std::string& path : engine::ListAssets("tables/GroupDatabase", ".json")) {
    databases.groupDatabase.itemsDatabases.push_back(ReadChain(engine::ReadJsonAsset(path), chain++));
  }
  if (const Json cards = TableOrEmpty("CardGroupDatabase"); cards.IsObject()) {
    CardGroupDatabase& album = databases.cardGroupDatabase;
    album.cardBack.clear();
    for (const Json& back : cards["cardBack"].Items()) album.cardBack.push_back(back.String());
    album.seasons.clear();
    for (const Json& season : cards["seasons"].Items()) {
      CardGroupDatabase::SeasonInfo info{season["title"].String(), season["sprite"].String(), {}};
      for (const Json& group : season["groups"].Items()) info.groups.push_back({group["title"].String()});
      album.seasons.push_back(std::move(info));
    }
  }
  if (const Json pops = TableOrEmpty("PopWindowDatabase"); pops.IsObject()) {
    databases.popDatabase.popViews.clear();
    for (const Json& view : pops["popViews"].Items()) {
      databases.popDatabase.popViews.push_back({view["name"].String(), view["priority"].Int(), view["pageMask"].Int(),
                                                view["switchBehavior"].Int(), view["canRepeate"].Bool()});
    }
  }
}

}  // namespace

void Init() {
  GameData::Run().isNewSaveData = true;
  Values& values = Get();
  values.energyVideoLimit = 3;
  values.videoForStrength = 15;
  values.orderStorageLimit = GameData::PlayerData()["Level"].Int() > 40 ? 12 : 100;
  ReadDatabases();
  Tables& tables = Table();
  tables.taskTable = TableOrEmpty("Task");
  tables.levelTable = TableOrEmpty("Level");
  tables.activityTable = TableOrEmpty("Activity");
  tables.guideTable = TableOrEmpty("Guide");
}

}  // namespace GameConfig
