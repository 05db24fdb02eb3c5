// Every price that a pack page shows belongs to goods in the catalogue, at the catalogue's price.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config_tables/tables.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"
#include "online/shop/pay_gear_controller.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

struct Offer {
  const char* window;
  const char* button;  ///< Every button of that name, in layout order.
  int firstGoods;      ///< The goods of the first; the others follow, `step` apart.
  int step = 1;
};

TEST(PagePrices, EachPriceButtonSellsCatalogueGoodsAtTheShownPrice) {
  test::Harness harness;
  harness.NewSave();
  ASSERT_TRUE(harness.Start());
  harness.Wait(4);
  // A bank past its first milestone, whose page sells it.
  GameData::PlayerData().Set("PiggyBank", engine::Json::Parse(R"({"step": 0, "coin": 450, "endT": 2000000000,
      "receive": 0, "unlock": false, "buy": false, "popUp": 1, "tip": true})"));
  const Offer offers[] = {
      {"AdCardPage", "buyBtn", GoodsId::kAdCardFirst},
      {"VipPage", "benefitVipPayBtn", GoodsId::kVipPack},
      {"StarterRewardPage", "starterRewardStartBtn", GoodsId::kStarterPack},
      {"ShopPage", "buyGemGoods", GoodsId::kGems120},
      {"ShopPage", "weeklySpecialBtn", GoodsId::kWeeklySpecial},
      {"ShopPage", "dailyPackBtn", GoodsId::kDailyPackSmall, GoodsId::kDailyPackLarge - GoodsId::kDailyPackSmall},
      {"PiggyBankPage", "buyBtn", GoodsId::kPiggyBankFirst},
      {"TripleGiftPage", "payBtn", GoodsId::kTripleGiftFirst},
      {"MonthlyCardPage", "buyBtn", GoodsId::kWeeklyPack},
      {"OneFromThreeGiftWindow", "payBtn", GoodsId::kOneFromThreeSmall},
      {"DailyPage", "payBtn", GoodsId::kDailyPackSmall, GoodsId::kDailyPackLarge - GoodsId::kDailyPackSmall},
      {"GrowthFundPage", "payBtn", GoodsId::kGrowthFund},
      {"TreasureHousePackPage", "payBtn", GoodsId::kTreasureFirst},
      // The tier packs' first tier, from their table.
      {"ShoppingPage", "shoppingPayBtn", 8601},
      {"SweetPackPage", "sweetPayBtn", 8621},
      {"LevelPackPage", "benefitLevelBuyBtn", 8631},
  };
  for (const Offer& offer : offers) {
    SCOPED_TRACE(fmt::format("{} {}", offer.window, offer.button));
    UIManager::OpenWindow(offer.window);
    harness.Wait(1);
    // The shop's real-money offers are on its second tab, built when it is chosen.
    if (std::string(offer.window) == "ShopPage") {
      harness.Tap("ShopPage/shopTab#1");
      harness.Wait(0.5);
    }
    ui::BaseWindow* window = UIManager::FindWindow(offer.window);
    ASSERT_NE(window, nullptr);
    const std::vector<engine::Node> buttons = window->Root().FindAll(offer.button);
    ASSERT_FALSE(buttons.empty());
    for (size_t i = 0; i < buttons.size(); ++i) {
      const GameConfig::Goods* goods = GameConfig::FindGoods(offer.firstGoods + offer.step * static_cast<int>(i));
      ASSERT_NE(goods, nullptr) << "button " << i;
      EXPECT_EQ(buttons[i].GetString("text"), fmt::format("￥{}", goods->price)) << "button " << i;
    }
    UIManager::CloseIfOpen(offer.window);
    harness.Wait(1);
  }
  // The tier packs' pages may show any goods row of their pack, by tier and purchases of the day: every row is for
  // sale at the table's price.
  for (const cfg::PayGear::SinglePayItem& pack : GameConfig::JsonTables()->PayGearSinglePay().DataList()) {
    if (pack.newUserKey != PayGearController::CheckNewUser()) continue;
    for (const cfg::GoodConfig& row : pack.goodConfigList) {
      const GameConfig::Goods* goods = GameConfig::FindGoods(row.id);
      ASSERT_NE(goods, nullptr) << pack.key << " " << row.id;
      EXPECT_EQ(goods->price, row.price) << pack.key << " " << row.id;
    }
  }
}

}  // namespace
