// The one check of the shipped content: every id that a table names is a piece of the catalogue with a picture, no
// two pieces share a picture, producers' chances rise to 100, goods ids are unique, and the tables hold the rows that
// the game reads by position.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/chess.h"
#include "board/orders/order_controller.h"
#include "config_tables/tables.h"
#include "core/config/game_config.h"
#include "core/databases/database_load.h"
#include "core/feedback/game_util_scene.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/art/picture.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/skeleton.h"
#include "engine/storage/stored_settings.h"

namespace content_test {
namespace {

using engine::ReadJsonAsset;

// The catalogue is filled by `GameConfig::Init` in the fixture's `SetUp`, so this is for use
// inside the tests and not while statics are set up.
const GroupDatabase& Pieces() { return GameConfig::Database().groupDatabase; }
// Takes the path below the tables folder without its ending, subfolder included: "Order/Push"
// reads tables/Order/Push.json.
Json Table(const std::string& path) { return ReadJsonAsset("tables/" + path + ".json"); }

/// Every packaged table below assets/tables, by its path there, but the catalogues themselves.
std::map<std::string, Json> PackagedTables() {
  std::map<std::string, Json> tables;
  for (const std::string& path : engine::ListAssets("tables", ".json")) {
    // The 12 is the 7 characters of "tables/" plus the 5 of ".json". For "tables/Order/Push.json",
    // 22 characters long, it keeps 10 characters from position 7: "Order/Push".
    const std::string name = path.substr(std::string("tables/").size(), path.size() - 12);
    // The first test is on the folder, the other two on the full name, so a table whose name
    // merely begins like those two is still checked.
    if (name.starts_with("GroupDatabase/") || name == "CardGroupDatabase" || name == "PopWindowDatabase") continue;
    tables[name] = ReadJsonAsset(path);
  }
  return tables;
}

/// Calls `visit` with every {"id", "count"} record below `node` and the JSON path that leads to it.
void EachReward(const Json& node, const std::string& at, const std::function<void(int id, const std::string&)>& visit) {
  if (node.IsObject()) {
    // A record counts as a reward when it has both keys and its id is an integer. The walk then
    // goes on into its members, so rewards nested inside a reward are found as well.
    if (node.Has("id") && node.Has("count") && node["id"].IsInt()) visit(node["id"].Int(), at);
    for (const auto& [key, value] : node.Members()) EachReward(value, at + "/" + key, visit);
  } else if (node.IsArray()) {
    // List positions become part of the path, so a failure reads like "Monopoly/Cell/4" and leads
    // straight to the entry.
    for (int index = 0; index < node.Size(); ++index) EachReward(node[index], at + "/" + std::to_string(index), visit);
  }
}

/// Every list of piece ids below `node` under a key of `keys` (an order's goods, a bingo card, a chest's choices).
void EachPieceList(const Json& node, const std::string& at, const std::set<std::string>& keys,
                   const std::function<void(int id, const std::string&)>& visit, bool inList = false) {
  // `inList` says that the array at hand is a piece list. Its integers are visited, and its other
  // items are walked with the flag still set, so lists inside lists count too. With the key
  // "goods", {"goods": [101, [205]], "cost": [7]} visits 101 and 205 but not 7.
  if (node.IsArray() && inList) {
    for (int index = 0; index < node.Size(); ++index) {
      const Json item = node[index];
      if (item.IsInt()) {
        visit(item.Int(), at + "/" + std::to_string(index));
      } else {
        EachPieceList(item, at + "/" + std::to_string(index), keys, visit, true);
      }
    }
    return;
  }
  if (node.IsObject()) {
    for (const auto& [key, value] : node.Members()) {
      // The key decides the flag afresh for each member. An object inside a piece list therefore
      // does not pass the flag on to its own arrays unless their key is listed too.
      EachPieceList(value, at + "/" + key, keys, visit, keys.contains(key));
    }
  } else if (node.IsArray()) {
    for (int index = 0; index < node.Size(); ++index) {
      // Arrays outside a piece list are searched for objects further down, but their own numbers
      // are not taken for pieces.
      EachPieceList(node[index], at + "/" + std::to_string(index), keys, visit, false);
    }
  }
}

// Gives each test a new save in a temporary folder and a freshly initialised configuration, so
// that no test depends on what another one added to the catalogue or the save.
class Content : public testing::Test {
 protected:
  // The order matters: the run state is reset first, and the settings store is opened on the
  // temporary folder before the new save and the configuration are made.
  void SetUp() override {
    engine::ResetRunState();
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = (std::filesystem::temp_directory_path() / ("shellbay-content-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    engine::StoredSettings::Open(folder + "/save.db");
    GameData::GetNewSaveData();
    GameConfig::Init();
  }
  void TearDown() override {
    // The store is let go before the folder that holds its file is deleted.
    engine::StoredSettings::Abandon();
    engine::ResetRunState();
    // With an error code `remove_all` reports a failure there instead of throwing, so a leftover
    // folder does not fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Looks the piece up only once it is known to exist, so an unknown id gives one clear failure
  // that names the place where it was found, and the test carries on to the next id.
  static void ExpectPiece(int id, const std::string& where) {
    EXPECT_TRUE(Pieces().Has(id)) << where << " names " << id << ", which is no piece of the catalogue";
    if (Pieces().Has(id)) {
      EXPECT_TRUE(engine::HasPicture(Pieces().GetInfo(id).sprite)) << where << ": " << id << " has no picture";
    }
  }

  std::string folder;
};

TEST_F(Content, EveryPieceHasANameADescriptionAndAPictureOfItsOwn) {
  // Maps each picture to the first piece that uses it.
  std::map<std::string, int> owners;
  for (int chain = 0; chain < Pieces().ChainCount(); ++chain) {
    const ItemDatabase& database = Pieces().itemsDatabases[chain];
    EXPECT_FALSE(database.items.empty()) << "chain " << chain;
    EXPECT_LE(database.items.size(), 32u) << "chain " << chain << ": the collection book keeps 32 levels a chain";
    for (int level = 0; level < static_cast<int>(database.items.size()); ++level) {
      // This is the id scheme that the other tests undo with / 100 and % 100: level 3 of chain 27
      // is 2703. It leaves room for 100 levels a chain.
      const int id = chain * 100 + level;
      const ItemDatabase::ItemInfo& info = database.items[level];
      EXPECT_FALSE(info.name.empty()) << id;
      EXPECT_FALSE(info.describe.empty()) << id;
      EXPECT_TRUE(engine::HasPicture(info.sprite)) << id;
      // `emplace` leaves an existing entry as it is, so on a clash `owner` still points at the
      // earlier piece and the message can name both.
      const auto [owner, fresh] = owners.emplace(info.sprite, id);
      EXPECT_TRUE(fresh) << id << " and " << owner->second << " share the picture " << info.sprite;
    }
  }
  EXPECT_GE(Pieces().ChainCount(), 73);
}

/// Calls `visit` with the size that every text layer below `layer` is drawn at, in the picture's own pixels.
void EachTextSize(const Json& layer, double scale, const std::function<void(double size, const std::string&)>& visit) {
  // `scale` is passed by value and gathers the factors from the outer layers inwards, so a layer's
  // scale reaches its sublayers but not its siblings. A text of size 60 in a layer scaled by 0.5,
  // drawn at 0.75 overall, is visited as 22.5.
  if (layer.IsArray()) {
    for (int i = 0; i < layer.Size(); ++i) EachTextSize(layer[i], scale, visit);
    return;
  }
  if (!layer.IsObject()) return;
  const Json own = layer["scale"];
  if (own.IsNumber()) scale *= own.Double();
  // A layer scaled differently in width and height counts with its smaller factor, as that side is
  // the harder one to read.
  if (own.IsArray()) scale *= std::min(own[0].Double(1), own[1].Double(1));
  // The smallest of the copies is the one that counts.
  double copies = 1;
  // The third value of a copy is its scale. The minimum starts at 1, so copies can lower the size
  // that is reported but not raise it: scales of 0.5 and 2 count as 0.5.
  for (int i = 0; i < layer["copies"].Size(); ++i) copies = std::min(copies, layer["copies"][i][2].Double(1));
  scale *= copies;
  // A text layer that gives no font size is measured at 48.
  if (layer.Has("text")) visit(layer["fontSize"].Double(48) * scale, layer["text"].String());
  EachTextSize(layer["layers"], scale, visit);
}

TEST_F(Content, NoPiecesPictureCarriesTextTooSmallToReadOnTheBoard) {
  // A piece is drawn at 96 of its 128 pixels in a cell; no text of the game is under 22 on the screen.
  constexpr double kCellScale = 96.0 / 128.0;
  // An unscaled text thus needs a font size of 30: that shows at 30 * 0.75 = 22.5, while 29 shows
  // at 21.75 and fails.
  constexpr double kSmallestText = 22;
  const Json recipes = ReadJsonAsset("art/pieces/pieces.json");
  // An empty recipe file would otherwise pass, as there would be nothing to measure.
  ASSERT_GT(recipes.Size(), 0);
  for (const auto& [key, recipe] : recipes.Members()) {
    EachTextSize(recipe, kCellScale, [&key, kSmallestText](double size, const std::string& text) {
      EXPECT_GE(size, kSmallestText) << key << ": \"" << text << "\" shows at " << size << " px";
    });
  }
}

TEST_F(Content, ProducersChancesRiseTo100AndChestsOpenWhatTheyHold) {
  for (int chain = 0; chain < Pieces().ChainCount(); ++chain) {
    const ItemDatabase& database = Pieces().itemsDatabases[chain];
    for (int level = 0; level < static_cast<int>(database.items.size()); ++level) {
      const int id = chain * 100 + level;
      const ItemDatabase::ItemInfo& info = database.items[level];
      for (int source : info.source) ExpectPiece(source, "the source of " + std::to_string(id));
      if (info.bubbleProbability > 0) {
        EXPECT_EQ(database.type, ItemDatabase::Type::Product) << id << ": only products leave bubbles";
      }
      // A piece without a box produces nothing, so the rest of the loop does not apply to it.
      if (!info.boxInfo) continue;
      const ItemDatabase::BoxInfo& box = *info.boxInfo;
      for (const ItemDatabase::ProductId& product : box.products)
        ExpectPiece(product.id, "the box of " + std::to_string(id));
      // A special box is checked for its limit and not for chances: the limit must lie between 1
      // and the number of products listed. One without products has no limit to check.
      if (box.special) {
        if (!box.products.empty()) {
          EXPECT_GE(box.limit, 1) << id;
          EXPECT_LE(box.limit, static_cast<int>(box.products.size())) << id;
        }
        continue;
      }
      if (box.products.empty()) continue;
      // Starting at 0 makes the first product's chance positive as well. Thresholds of 20, 50 and
      // 100 stand for chances of 20, 30 and 50 percent; two equal thresholds would leave the later
      // product no chance, and so fail.
      int last = 0;
      for (const ItemDatabase::ProductId& product : box.products) {
        EXPECT_GT(product.probability, last) << id << ": the chances are cumulative and rise";
        last = product.probability;
      }
      EXPECT_EQ(last, 100) << id;
      if (box.autoProduce) {
        EXPECT_TRUE(box.freeEnergy) << id << ": a producer that fills by itself costs nothing";
      }
    }
  }
}

TEST_F(Content, EveryIdThatATableNamesIsAPieceWithAPicture) {
  // The keys whose arrays hold bare piece ids. `EachReward` cannot see those, because it looks for
  // records with an id and a count.
  const std::set<std::string> pieceLists = {"goods", "order", "Slot", "HouseBoat", "WaterChallenge"};
  for (const auto& [name, table] : PackagedTables()) {
    // The order pools are lists of goods lists, at their top.
    const bool orderPool = name.starts_with("Order/Order_");
    // Each table is walked twice, first for reward records and then for bare id lists, because one
    // table may hold both.
    EachReward(table, name, [&](int id, const std::string& at) {
      // The dice board's plain cells name their look, and its puzzle cell is 1.
      if (name == "Monopoly" && id >= -99 && id <= 99 && at.find("/Cell/") != std::string::npos) return;
      ExpectPiece(id, at);
    });
    // For an order pool the walk starts with `inList` set, since the table is itself an array with
    // no key above it. In [[101, 205]] both numbers are then visited; without the flag neither
    // would be.
    EachPieceList(
        table, name, pieceLists, [&](int id, const std::string& at) { ExpectPiece(id, at); }, orderPool);
    // The keys of this table are piece ids themselves, which neither walk looks at. `std::stoi`
    // throws on a key that does not start with a number, and that fails the test too.
    if (name == "Order/Push") {
      for (const auto& [key, lists] : table.Members()) ExpectPiece(std::stoi(key), name + "/" + key);
    }
    // `habby` is a single id without a count or a list around it, so it is checked by hand.
    if (name == "Community") {
      for (const Json& resident : table.Items()) ExpectPiece(resident["habby"].Int(), name + " habby");
    }
  }
  // The configuration tables: ids from -99 to 99 are the events' own pieces and packs.
  for (const std::string_view file : cfg::TableNames()) {
    EachReward(cfg::ReadTableAsset(file), std::string(file), [&](int id, const std::string& at) {
      if (id >= -99 && id <= 99) return;
      ExpectPiece(id, at);
    });
  }
}

TEST_F(Content, GoodsIdsAreUniqueOverTheGameAndEveryTable) {
  // The start-up build has inserted strictly; the tables' goods must fit beside them.
  const cfg::Tables& tables = *GameConfig::JsonTables();
  // Collects the goods of every table first, so that ids are compared across tables and not just
  // within one.
  std::vector<cfg::GoodConfig> goods;
  for (const auto& pack : tables.PayGearSinglePay().DataList()) {
    goods.insert(goods.end(), pack.goodConfigList.begin(), pack.goodConfigList.end());
  }
  // Works for any table whose rows carry a `goodConfig`; the single-pay packs hold a list of them
  // per row and are therefore added separately above.
  const auto addRows = [&goods](const auto& table) {
    for (const auto& row : table.DataList()) goods.push_back(row.goodConfig);
  };
  addRows(tables.GewlShop());
  addRows(tables.PuggsyShop());
  addRows(tables.FishShop());
  addRows(tables.FishPassportShop());
  addRows(tables.BakeGiftShop());
  // The key-and-treasure packs are in the catalogue already: the event registers them at start-up.
  std::erase_if(goods, [](const cfg::GoodConfig& good) { return good.id < 0; });
  // No two table rows share an id; rows that a running feature registered at start-up are in the catalogue already,
  // the others must fit beside what is there.
  std::set<int> seen;
  // Runs before the goods that are already registered are taken out. The other way round, two rows
  // sharing a registered id would both be dropped and the clash would go unseen.
  for (const cfg::GoodConfig& good : goods) EXPECT_TRUE(seen.insert(good.id).second) << "goods " << good.id;
  std::erase_if(goods, [](const cfg::GoodConfig& good) { return GameConfig::FindGoods(good.id) != nullptr; });
  // What is left has ids that are new to the catalogue, so adding it must not throw. This changes
  // the catalogue itself, which the next test's `SetUp` builds again.
  EXPECT_NO_THROW(GameConfig::AddConfigGoods(goods, nullptr));
}

TEST_F(Content, EveryGoodsHasAPriceAndEveryListedPriceSellsGoods) {
  for (const auto& [id, goods] : GameConfig::GoodsDict()) EXPECT_GT(goods.price, 0) << "goods " << id;
  // The price list holds the goods that no table of their own prices, and each row is the price they sell at.
  const Json listed = Table("GoodsPrice");
  ASSERT_TRUE(listed.IsObject());
  for (const auto& [key, price] : listed.Members()) {
    const GameConfig::Goods* goods = GameConfig::FindGoods(std::stoi(key));
    // Reports the unknown id and moves on, which keeps the null pointer away from the price check
    // below and lets one run list every bad row.
    if (!goods) {
      ADD_FAILURE() << "the price list names " << key << ", which no goods are";
      continue;
    }
    EXPECT_EQ(goods->price, price.Int()) << "goods " << key << " are priced elsewhere too";
  }
}

// The counts are EXPECTs, so one run shows all the tables that are out of step. An exact count, an
// upper bound and a lower bound are different promises: changing a table's length may need a
// change in the code that indexes it.
TEST_F(Content, TablesHoldTheRowsThatTheGameReadsByPosition) {
  const auto rows = [](const Json& node) { return node.Size(); };
  EXPECT_EQ(rows(Table("PiggyBank")), 4);
  for (const Json& step : Table("PiggyBank").Items()) EXPECT_EQ(rows(step["milestone"]), 2);
  EXPECT_EQ(rows(Table("Shop")["TripleGift"]), 3);
  EXPECT_EQ(rows(Table("ChestActivity")["Shop"]), 3);
  EXPECT_EQ(rows(Table("Monopoly")["Shop"]), 3);
  EXPECT_EQ(rows(Table("LotteryActivity")["shop"]), 3);

  const Json benefit = Table("Benefit");
  EXPECT_LE(rows(benefit["Sweet"]), 3);
  EXPECT_LE(rows(benefit["Treasure"]), 2);
  EXPECT_LE(rows(benefit["Level"]), 7);
  EXPECT_GE(rows(benefit["AdCard"]), 3);
  const Json track = benefit["Track1"];
  EXPECT_GE(rows(track), 62);
  EXPECT_EQ(track[0]["price"].Int(), 0);
  EXPECT_EQ(track[1]["price"].Int(), 0);
  // Starts at 2 because rows 0 and 1 are the free ones checked above.
  for (int index = 2; index < rows(track); ++index) EXPECT_GT(track[index]["price"].Int(), 0) << index;
  for (const char* fund : {"GrowthFund", "GrowthFundNew"}) EXPECT_GE(rows(Table(fund)), 1) << fund;
  EXPECT_GE(rows(Table("Level")), 50);
  // Covers Order_0 to Order_31, each a file of its own with an array at its top.
  for (int level = 0; level < 32; ++level) {
    EXPECT_TRUE(Table("Order/Order_" + std::to_string(level)).IsArray()) << level;
  }

  const Json activity = Table("Activity");
  for (const char* type : {"Balloon", "Bottle", "CashDash", "Lollipop", "Bubbly", "Surfing", "OneDayTask"}) {
    EXPECT_GE(rows(activity[type]), 1) << type;
    for (const Json& stage : activity[type].Items()) {
      EXPECT_GT(stage["cost"].Int(), 0) << type;
      // A Surfing row keeps its prizes under `rewards`, which the race loop further down counts.
      EXPECT_LE(rows(stage["reward"]), 3) << type;
    }
  }
  EXPECT_EQ(rows(activity["Balloon"]), 10);
  for (const Json& race : activity["Surfing"].Items()) {
    EXPECT_EQ(rows(race["point"]), 4);
    EXPECT_EQ(rows(race["section"]), 2);
    EXPECT_EQ(rows(race["rewards"]), 3);
  }

  const Json chest = Table("ChestActivity");
  EXPECT_EQ(rows(chest["Chest"]), 30);
  for (const Json& box : chest["Chest"].Items()) EXPECT_EQ(rows(box["reward"]), 3);
  for (const char* ladder : {"ChestActivity", "TreasureHunt/TreasureHunt"}) {
    EXPECT_GE(rows(Table(ladder)["Rank"]), 1) << ladder;
    EXPECT_LE(rows(Table(ladder)["Rank"]), 32) << ladder;
    for (const Json& rank : Table(ladder)["Rank"].Items()) EXPECT_EQ(rows(rank["reward"]), 2) << ladder;
  }
  EXPECT_EQ(rows(Table("TreasureHunt/TreasureHunt")["Milestone"]), 3);
  const Json floor = Table("Floor");
  EXPECT_LE(rows(floor["Step"]), 32);
  for (const Json& step : floor["Step"].Items()) EXPECT_EQ(rows(step["reward"]), 3);
  EXPECT_GE(rows(floor["Round"]), 1);

  const Json dice = Table("Monopoly");
  EXPECT_GE(rows(dice["Cell"]), 13);
  // The first cell is compared as a whole, so a changed id, a changed count or an added key fails.
  EXPECT_EQ(dice["Cell"][0], Json::Object({{"id", 3619}, {"count", 1}}));
  EXPECT_EQ(rows(dice["Collect"]), 9);
  EXPECT_EQ(rows(dice["Exchange"]), 21);
  EXPECT_EQ(rows(dice["Redeem"]), 3);
  EXPECT_EQ(rows(dice["Plot"]), 3);

  const Json lottery = Table("LotteryActivity");
  for (const Json& layout : lottery["slot"].Items()) {
    // All layouts must be as long as the first, so that a position valid in one is valid in all of
    // them.
    EXPECT_EQ(rows(layout), rows(lottery["slot"][0]));
    EXPECT_GE(rows(layout), 15);
    int jackpots = 0;
    for (const Json& prize : layout.Items()) {
      EXPECT_TRUE(rows(prize) == 1 || rows(prize) == 3);
      // The comparison adds 1 for a prize of three entries and 0 for a prize of one, so `jackpots`
      // must end at exactly 1 in each layout.
      jackpots += rows(prize) == 3;
    }
    EXPECT_EQ(jackpots, 1);
  }
  for (const Json& card : Table("Bingo")["Slot"].Items()) EXPECT_EQ(rows(card), 25);

  for (int code = 0; code <= 4; ++code) {
    const Json season = Table("Season/Season_" + std::to_string(code));
    EXPECT_GE(rows(season["Step"]), 2) << code;
    EXPECT_LE(rows(season["Step"]), 64) << code;
    // Step 0 is left out: it needs neither points nor three rewards.
    for (int step = 1; step < rows(season["Step"]); ++step) {
      EXPECT_GT(season["Step"][step]["point"].Int(), 0) << code;
      EXPECT_EQ(rows(season["Step"][step]["reward"]), 3) << code;
    }
    // Seasons 1 and 3 are checked for their steps alone; the task tables below are for seasons 0,
    // 2 and 4.
    if (code % 2 == 1) continue;
    EXPECT_EQ(rows(season["Task"]["CoinRequire"]), 7) << code;
    EXPECT_EQ(rows(season["Task"]["OrderRequire"]), 7) << code;
    for (const Json& tier : season["Task"]["NormalReward"].Items()) EXPECT_EQ(rows(tier), 7) << code;
    // A task's claim pays season points: every tier holds plain numbers, not reward lists.
    for (const Json& tier : season["Task"]["NormalReward"].Items()) {
      for (const Json& points : tier.Items()) EXPECT_TRUE(points.IsInt() && points.Int() > 0) << code;
    }
    for (const char* tiers : {"GemReward", "FinalReward"}) {
      EXPECT_GE(rows(season["Task"][tiers]), 1) << code << tiers;
      for (const Json& points : season["Task"][tiers].Items()) EXPECT_TRUE(points.IsInt() && points.Int() > 0) << tiers;
    }
    EXPECT_TRUE(season["Task"]["GemRequire"].IsInt()) << code;
    EXPECT_EQ(rows(season["Task"]["FinalRequire"]), 2) << code;
  }
}

// These chains are tied to fixed numbers in the rules, so a chain inserted in the middle of the
// catalogue would shift the later ones and show up here. Exact lengths stand where a chain must
// not grow either, lower bounds where it may.
TEST_F(Content, TheCatalogueHasTheChainsThatTheRulesNameByNumber) {
  const auto length = [](int chain) { return Pieces().ChainLength(chain); };
  const auto type = [](int chain) { return Pieces().itemsDatabases[chain].type; };
  EXPECT_GE(length(0), 9);
  EXPECT_NE(type(0), ItemDatabase::Type::Currency);
  EXPECT_GE(length(29), 32);
  EXPECT_GE(length(36), 23);
  for (int tool : {41, 42, 43, 44}) EXPECT_EQ(length(tool), 3) << tool;
  for (int chest : {62, 63}) EXPECT_EQ(length(chest), 1) << chest;
  EXPECT_EQ(length(61), 4);
  EXPECT_EQ(length(71), 3);
  EXPECT_EQ(length(72), 5);
  EXPECT_EQ(length(67), 11);
  for (int currency : {20}) EXPECT_GE(length(currency), 4);
  for (int currency : {21, 22, 48, 55, 56, 60, 64}) EXPECT_GE(length(currency), 3) << currency;
  for (int currency : {20, 21, 22, 56}) EXPECT_EQ(type(currency), ItemDatabase::Type::Currency) << currency;
  // Picture-only chains stay out of the collection book.
  for (int pictures : {29, 36, 52, 53, 54, 68, 72}) EXPECT_EQ(type(pictures), ItemDatabase::Type::Tool) << pictures;
  // Ties the chain to the new player's data: one level for each entry of the community's `gift`
  // list.
  EXPECT_EQ(length(52), GameData::PlayerData()["Community"]["gift"].Size());
  // These three are levels 0 to 2 of chain 54, whose prices are fixed at 50, 100 and 300.
  EXPECT_EQ(Pieces().GetInfo(5400).price, 50);
  EXPECT_EQ(Pieces().GetInfo(5401).price, 100);
  EXPECT_EQ(Pieces().GetInfo(5402).price, 300);

  // The card album: nine backs, and a name for every card of every group.
  const CardGroupDatabase& album = GameConfig::Database().cardGroupDatabase;
  EXPECT_EQ(album.cardBack.size(), 9u);
  const Json names = Table("Card");
  // The loop below uses the album's own season count to index the names, so a season added to the
  // album needs its 9 groups of 9 names in the card table too.
  ASSERT_GE(album.seasons.size(), 8u);
  for (size_t season = 0; season < album.seasons.size(); ++season) {
    EXPECT_EQ(album.seasons[season].groups.size(), 9u) << season;
    EXPECT_TRUE(engine::HasPicture(album.seasons[season].sprite)) << season;
    for (int group = 0; group < 9; ++group) {
      EXPECT_EQ(names[static_cast<int>(season)][group].Size(), 9) << season << "/" << group;
    }
  }
  for (const engine::Sprite& back : album.cardBack) EXPECT_TRUE(engine::HasPicture(back)) << back;
}

TEST_F(Content, EveryQueuedWindowHasARuleAndNoRuleIsHiddenByAnEarlierOne) {
  const PopWindowDatabase& rules = GameConfig::Database().popDatabase;
  for (const char* window : {"ConfirmPage",
                             "CostMultipleWindow",
                             "TripleGiftPage",
                             "ShoppingPage",
                             "SweetPackPage",
                             "LevelPackPage",
                             "StarterRewardPage",
                             "PiggyBankPage",
                             "VipPage",
                             "MainDecorActivityMultipleWindow_2",
                             "SelectPage",
                             "BuyEnergyPage",
                             "HouseBoatPage",
                             "SpecialRewardPage",
                             "SpecialPage_1",
                             "SpecialConfirmPage_1",
                             "InventoryPage",
                             "UpgradePage",
                             "ReceivedPage",
                             "CardSeasonPage",
                             "CardSeasonNoticePage",
                             "CardSeasonEndPage",
                             "SeasonPage_2",
                             "SeasonNoticePage_2",
                             "SeasonCompletePage_2",
                             "SeasonFinalChoicePage",
                             "SeasonRewardPage",
                             "CardPage",
                             "CardNoticePage",
                             "CardCountDownWindow",
                             "CardEndWindow",
                             "OneDayTaskPage",
                             "WaterChallengeWindow",
                             "PuggsyInsidePage",
                             "CashDashPage",
                             "BottlePage",
                             "LollipopPage",
                             "BalloonPage",
                             "BubblyPage",
                             "SurfingPage",
                             "NoticePage"}) {
    // Only the presence of a rule is checked here; the loops below check that the rule can be
    // reached.
    EXPECT_TRUE(rules.GetPopByName(window)) << window << " has no pop-up rule";
  }
  // Compares each rule with all those before it. "SeasonPage" ahead of "SeasonPage_2" fails, since
  // the shorter name also matches the longer one; the longer name first is fine. A repeated name
  // fails as well, as a name starts with itself.
  for (size_t later = 0; later < rules.popViews.size(); ++later) {
    for (size_t earlier = 0; earlier < later; ++earlier) {
      EXPECT_FALSE(rules.popViews[later].name.starts_with(rules.popViews[earlier].name))
          << rules.popViews[later].name << " is never used: " << rules.popViews[earlier].name << " comes first";
    }
  }
}

TEST_F(Content, TheScenesFramesAndAvatarsAreDrawn) {
  const GameUtil::SceneValues& values = GameUtil::Values();
  for (const engine::Sprite& picture : values.coinFrames) EXPECT_TRUE(engine::HasPicture(picture)) << picture;
  for (const engine::Sprite& picture : values.gemFrames) EXPECT_TRUE(engine::HasPicture(picture)) << picture;
  for (const engine::Sprite& picture :
       {values.energyIcon, values.expIcon, values.eventIcon, values.coinIcon, values.gemIcon, values.videoIcon}) {
    EXPECT_TRUE(engine::HasPicture(picture)) << picture;
  }
  EXPECT_EQ(values.cardFront.size(), 5u);
  EXPECT_EQ(values.cardBack.size(), 5u);
  // An ASSERT, because calling `front()` on an empty list is undefined.
  ASSERT_FALSE(values.avatarFrame.empty());
  EXPECT_EQ(values.avatarFrame.front().id, "none");
  std::set<std::string> ids;
  for (const GameUtil::AvatarFrame& frame : values.avatarFrame) {
    EXPECT_TRUE(ids.insert(frame.id).second) << frame.id;
    EXPECT_TRUE(engine::HasPicture(frame.sprite)) << frame.id;
  }
  // Every frame that a grant or a ranking season can award.
  for (int k = 0; k < Pieces().ChainLength(68); ++k) EXPECT_TRUE(ids.contains("activity_" + std::to_string(k)));
  // Seasons 1 and 3 with bands 1 to 3 make six ids, from "season_1_1" to "season_3_3".
  for (int code : {1, 3}) {
    for (int band = 1; band <= 3; ++band) {
      EXPECT_TRUE(ids.contains("season_" + std::to_string(code) + "_" + std::to_string(band)));
    }
  }
}

TEST_F(Content, EveryCustomerOfAnOrderHasARigThatPlaysItsVisit) {
  std::set<std::string> customers(OrderController::CustomerPool().begin(), OrderController::CustomerPool().end());
  // Counted before the named customers join the set, so that the pool has to reach six different
  // names by itself.
  EXPECT_GE(customers.size(), 6u) << "more names than there are normal slots";
  customers.insert({"Marnie", "Elsie"});
  // The set drops repeated names, so a customer who appears in several tables is checked once.
  for (const Json& step : Table("Special").Items()) customers.insert(step["character"].String());
  for (const Json& order : Table("ChessBoard")["Order"].Items()) {
    // An order without goods is an empty slot, and its customer is not looked at.
    if (!order["goods"].Empty()) customers.insert(order["customer"].String());
  }
  for (const std::string& name : customers) {
    const std::string rig = name + "order";
    // Rig and animations are named after the customer: "Marnie" needs the rig "Marnieorder" with
    // "Marnie_appear" and the other four. A missing rig ends the test here, before its animations
    // are asked for.
    ASSERT_TRUE(engine::HasSkeleton(rig)) << rig;
    for (const char* visit : {"_appear", "_appear_loop", "_finish", "_finish_loop", "_leave"}) {
      EXPECT_TRUE(engine::HasAnimation(rig, name + visit)) << rig << " cannot play " << name << visit;
    }
  }
}

TEST_F(Content, TheShopsTablesHoldWhatItsPagesSell) {
  // Each bank tier pays its first milestone when bought and at least a hundred more when it breaks.
  for (const Json& tier : Table("PiggyBank").Items()) {
    EXPECT_GT(tier["milestone"][0].Int(), 0) << tier.Dump();
    EXPECT_GE(tier["milestone"][1].Int() - tier["milestone"][0].Int(), 100) << tier.Dump();
    EXPECT_GT(tier["price"].Int(), 0) << tier.Dump();
  }
  const Json triple = Table("Shop")["TripleGift"];
  // The product ids run on in row order: 1006, 1007 and 1008 for the three rows.
  for (int k = 0; k < triple.Size(); ++k) EXPECT_EQ(triple[k]["productId"].Int(), 1006 + k) << k;
  // Every ad-card bundle gives cards.
  for (const Json& bundle : Table("Benefit")["AdCard"].Items()) {
    // One reward with id 3603 anywhere in the bundle is enough; its position does not matter.
    bool cards = false;
    for (const Json& reward : bundle["reward"].Items()) cards = cards || reward["id"].Int() == 3603;
    EXPECT_TRUE(cards) << bundle.Dump();
  }
  // The daily sale as the daily reset writes it, and a hot sale of goods pieces, one for each of the page's rows.
  const Json shop = Table("ChessBoard")["Shop"];
  // Compares the written-out text, so the order of the three entries counts as well as their ids
  // and counts.
  EXPECT_EQ(shop[0].Dump(), R"([{"id":2700,"count":1},{"id":2500,"count":1},{"id":4800,"count":1}])");
  EXPECT_EQ(shop[1].Size(), 3);
  for (const Json& entry : shop[1].Items()) {
    ExpectPiece(entry["id"].Int(), "the hot sale");
    // `isGoods` is asked about the chain, hence the division by 100.
    EXPECT_TRUE(Chess::isGoods(entry["id"].Int() / 100)) << entry.Dump();
  }
  // The shop's tutorial hands out the daily sale's last piece for nothing.
  EXPECT_EQ(Pieces().GetInfo(4800).gem, 0);
}

TEST_F(Content, ANewPlayersBookKnowsThePiecesOfTheStartingBoard) {
  std::map<int, int> highest;
  for (const Json& cell : Table("ChessBoard")["Slot"].Items()) {
    if (!cell.Has("id")) continue;
    const int id = cell["id"].Int();
    // Keeps the highest level seen in each chain, starting from -1 for a chain not met before.
    // Pieces 101 and 103 on the board leave 3 for chain 1.
    highest[id / 100] = std::max(highest.count(id / 100) ? highest[id / 100] : -1, id % 100);
  }
  const Json unlock = Table("PlayerData")["Unlock"];
  // An ASSERT, as the loop pairs the entries with the chains by position. A chain added to the
  // catalogue therefore needs an entry in the new player's data.
  ASSERT_EQ(unlock.Size(), Pieces().ChainCount()) << "one entry a chain";
  for (int chain = 0; chain < unlock.Size(); ++chain) {
    // A chain with no piece on the starting board must be written as [-1, 0]; one whose highest
    // piece is level 3 as [3, 0]. Changing the board means changing this list too.
    const int expected = highest.count(chain) ? highest[chain] : -1;
    EXPECT_EQ(unlock[chain], Json::Array({expected, 0})) << "chain " << chain;
  }
}

TEST_F(Content, TheFirstBoardLeavesRoomToPlayAndKeepsTheTutorialsCells) {
  const Json cells = Table("ChessBoard")["Slot"];
  // The tutorial's cells are indexed further down, so a board of another size ends the test here.
  ASSERT_EQ(cells.Size(), 63);
  int hidden = 0;
  int open = 0;
  for (const Json& cell : cells.Items()) {
    // A cell without a piece counts as open, and so does one whose piece has mask 0. A piece with
    // mask 1 adds to neither count.
    if (!cell.Has("id") || cell["mask"].Int() == 0) ++open;
    if (cell.Has("id") && cell["mask"].Int() == 2) ++hidden;
  }
  // Sand is the frame of the first board, not its face: a new player sees most of the pieces and has room to move.
  EXPECT_LE(hidden, 63 / 3);
  // The divisions are between integers: at most 21 cells may be hidden and at least 15 must be
  // open.
  EXPECT_GE(open, 63 / 4);
  // The first tutorial drags and taps these cells: the pieces it names, free or in sand, and the empty cells that its
  // productions fill, in the order that they fill them.
  const std::map<int, Json> tutorial = {
      {17, Json::Array({101, 1})},
      {24, Json()},
      {25, Json()},
      {30, Json::Array({1, 0})},
      {31, Json::Array({2, 1})},
      {32, Json()},
      {37, Json::Array({1, 0})},
  };
  // Each entry is a piece's id and mask, and a null Json stands for a cell that must be empty.
  // Cell 17 must hold piece 101 with mask 1, for example; a piece put on cell 24 would fail
  // against the null.
  for (const auto& [at, piece] : tutorial) {
    const Json cell = cells[at];
    EXPECT_EQ(cell.Has("id") ? Json::Array({cell["id"].Int(), cell["mask"].Int()}) : Json(), piece) << "cell " << at;
  }
}

}  // namespace
}  // namespace content_test
