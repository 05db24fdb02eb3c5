/*
 * Turns the authored JSON tables into the structs behind Database(). LoadDatabases reads the card
 * album, then the piece chains in the order they are listed, then the pop-up rules; each file goes
 * through ReadDataFile to its own reader, which takes typed values out through DataReader. A piece
 * has no id in its file: its chain is the file's place in the list and its level the entry's place
 * in items.
 */
#include "core/databases/database_load.h"

#include <fmt/core.h>

#include <cctype>

#include "core/shared/data_reader.h"
#include "engine/assets/assets.h"

namespace GameConfig {
namespace {

constexpr const char* kPieceFolder = "tables/GroupDatabase";
constexpr const char* kCardFile = "tables/CardGroupDatabase.json";
constexpr const char* kPopFile = "tables/PopWindowDatabase.json";

ItemDatabase::Type ReadType(const DataReader& chain) {
  const std::string type = chain.Text("type");
  if (type == "Product") return ItemDatabase::Type::Product;
  if (type == "Producer") return ItemDatabase::Type::Producer;
  if (type == "Currency") return ItemDatabase::Type::Currency;
  if (type == "Tool") return ItemDatabase::Type::Tool;
  // An unknown type stops the load here, so no chain silently becomes a Product, the struct's
  // default.
  chain.Fail("type", fmt::format("one of Product, Producer, Currency and Tool is required, found \"{}\"", type));
}

ItemDatabase::BoxInfo ReadBoxInfo(const DataReader& box) {
  ItemDatabase::BoxInfo info;
  for (const DataReader& product : box.Array("products")) {
    info.products.push_back({product.RequiredInt("id"), product.Int("probability")});
  }
  info.showProbability = box.Flag("showProbability");
  info.special = box.Flag("special");
  info.limit = box.Int("limit");
  info.cd = box.Int("cd");
  info.freeEnergy = box.Flag("freeEnergy");
  info.autoProduce = box.Flag("autoProduce");
  return info;
}

/// The chain number that a piece file's name begins with ("07_raw_fish.json"), or -1.
int ChainOfFile(const std::string& path) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  const std::string name = path.substr(path.rfind('/') + 1);
  int chain = 0;
  size_t digits = 0;
  while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) {
    chain = chain * 10 + (name[digits++] - '0');
  }
  // Digits alone are not enough: "07_raw_fish.json" gives 7, but "07.json" and "raw_fish.json"
  // give -1, which no chain count equals.
  return digits == 0 || digits >= name.size() || name[digits] != '_' ? -1 : chain;
}

}  // namespace

std::string PiecePicture(int id) { return fmt::format("Piece/{}", id); }

ItemDatabase ReadItemDatabase(const Json& node, int chain, const std::string& where) {
  const DataReader file(node, where);
  ItemDatabase database;
  database.type = ReadType(file);
  database.group = file.RequiredText("group");
  database.describe = file.Text("describe");
  const std::vector<DataReader> items = file.RequiredArray("items");
  for (size_t level = 0; level < items.size(); ++level) {
    const DataReader& item = items[level];
    ItemDatabase::ItemInfo info;
    info.name = item.RequiredText("name");
    info.describe = item.Text("describe");
    info.price = item.Int("price");
    info.gem = item.Int("gem");
    info.bubbleProbability = item.Int("bubbleProbability");
    info.source = item.Ints("source");
    // Without the key boxInfo stays empty, which differs from a box whose values are all defaults.
    if (item.Has("boxInfo")) info.boxInfo = ReadBoxInfo(item.Object("boxInfo"));
    // The id follows from position: the third entry of chain 7 has level 2 and the picture
    // Piece/702, so inserting an entry shifts the ids after it. A chain has room for 100 levels,
    // as level 100 of chain 7 would be 800, the first id of chain 8.
    info.sprite = PiecePicture(chain * 100 + static_cast<int>(level));
    database.items.push_back(std::move(info));
  }
  return database;
}

CardGroupDatabase ReadCardGroupDatabase(const Json& node, const std::string& where) {
  const DataReader file(node, where);
  CardGroupDatabase album;
  const Json backs = file.Node()["cardBack"];
  for (int index = 0; index < backs.Size(); ++index) {
    if (!backs[index].IsString()) file.Fail(fmt::format("cardBack[{}]", index), "a picture's name is required");
    album.cardBack.push_back(backs[index].String());
  }
  for (const DataReader& season : file.RequiredArray("seasons")) {
    CardGroupDatabase::SeasonInfo info{season.RequiredText("title"), season.Text("sprite"), {}};
    for (const DataReader& group : season.Array("groups")) info.groups.push_back({group.RequiredText("title")});
    album.seasons.push_back(std::move(info));
  }
  return album;
}

PopWindowDatabase ReadPopWindowDatabase(const Json& node, const std::string& where) {
  const DataReader file(node, where);
  PopWindowDatabase rules;
  for (const DataReader& view : file.RequiredArray("popViews")) {
    // An empty name would catch every window named after it.
    rules.popViews.push_back({view.RequiredText("name"), view.Int("priority"), view.Int("pageMask"),
                              view.Int("switchBehavior"), view.Flag("canRepeate")});
  }
  return rules;
}

void LoadDatabases() {
  Databases& databases = Database();
  databases.cardGroupDatabase = ReadCardGroupDatabase(ReadDataFile(kCardFile, Json::Type::kObject), kCardFile);

  GroupDatabase pieces;
  for (const std::string& path : engine::ListAssets(kPieceFolder, ".json")) {
    // The count before the push is the index this file will get. After 00_ and 01_ the chain is 2,
    // so a file named 03_ or a second 01_ stops the load; otherwise later ids would point into the
    // wrong chain.
    const int chain = pieces.ChainCount();
    if (ChainOfFile(path) != chain) {
      throw engine::AssetError(
          fmt::format("{}: the next chain is {}, so its name must begin with {:02}_", path, chain, chain));
    }
    pieces.itemsDatabases.push_back(ReadItemDatabase(ReadDataFile(path, Json::Type::kObject), chain, path));
  }
  if (pieces.ChainCount() == 0) throw engine::AssetError(fmt::format("{}: the piece catalogue is empty", kPieceFolder));
  // Moved in only when every chain has been read, so a failure above leaves the previous
  // groupDatabase in place.
  databases.groupDatabase = std::move(pieces);

  databases.popDatabase = ReadPopWindowDatabase(ReadDataFile(kPopFile, Json::Type::kObject), kPopFile);
}

}  // namespace GameConfig
