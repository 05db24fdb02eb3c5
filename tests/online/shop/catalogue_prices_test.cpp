// The local backend prices every order from its own catalogue (assets/config/local_backend.json, "goods"), so that
// catalogue must hold every goods that the game sells, at the game's price.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config_tables/tables.h"
#include "core/config/game_config.h"
#include "core/goods/goods_catalogue.h"
#include "core/tables/packaged_tables.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "local_services/config.h"
#include "local_services/local_services.h"
#include "support/harness.h"

namespace {

TEST(CataloguePrices, TheLocalBackendPricesEveryGoodsAsTheGameDoes) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);

  // What the start has put on sale, and what the tables put on sale later: every tier pack's row (whichever rows a
  // player's pack state picks) and each monthly event's shop.
  std::map<int64_t, int64_t> game;
  for (const auto& [id, goods] : GameConfig::GoodsDict()) game[id] = goods.price;
  ASSERT_NE(GameConfig::JsonTables(), nullptr);
  for (const auto& row : GameConfig::JsonTables()->PayGearSinglePay().DataList()) {
    for (const auto& goods : row.goodConfigList) game[goods.id] = goods.price;
  }
  for (int n = 1; engine::HasAsset(fmt::format("tables/MonthEVent/{}/MonthEVent_{}.json", n, n)); ++n) {
    const engine::Json shop = GameConfig::ReadTable(fmt::format("MonthEVent/{}/MonthEVent_{}", n, n))["Shop"];
    for (const engine::Json& row : shop.Items()) game[row["id"].Long()] = row["price"].Long();
  }
  ASSERT_GT(game.size(), 50u);

  const std::map<int64_t, int64_t> backend = local_services::ReadConfig(local_services::PackagedConfigFile()).goods;
  engine::Json expected = engine::Json::Object();
  for (const auto& [id, price] : game) expected.Set(std::to_string(id), price);
  EXPECT_EQ(backend, game) << "the catalogue that the file's \"goods\" must hold: " << expected.Dump();
}

}  // namespace
