// The goods catalogue: the entries the game builds, their actions, the cycle-pack offers, and the data errors that
// stop the build.
#include <gtest/gtest.h>

#include "activities/floor/floor_week.h"
#include "activities/lottery/lottery_week.h"
#include "core/config/game_config.h"
#include "core/databases/database_load.h"
#include "core/goods/cycle_pack.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/save/game_data.h"
#include "core_fixture.h"
#include "engine/assets/assets.h"

namespace core_test {
namespace {

// A reward list with one entry. Id 3601, used through most of the tables here, pays its count in
// gems, so a test can read from the player's Gem what was granted.
Json Rewards(int id, int count) { return Json::Array({Json::Object({{"id", id}, {"count", count}})}); }
Json Row(int price, int gemReward) { return Json::Object({{"price", price}, {"reward", Rewards(3601, gemReward)}}); }
// Each row pays a different amount, 10 plus its index, so the gems tell which row was granted: row
// 1 pays 11.
Json Rows(int count, int price) {
  Json rows = Json::Array();
  for (int index = 0; index < count; ++index) rows.Push(Row(price, 10 + index));
  return rows;
}

/// A track of 62 packs: two free ones, then paid ones with ids 9000 and up.
Json Track() {
  Json track = Json::Array();
  for (int index = 0; index < 62; ++index) {
    // Pack 9000 + n pays 100 + n gems, so 9037 pays 137. The price of 0 is what marks the first
    // two as free.
    track.Push(
        Json::Object({{"id", 9000 + index}, {"price", index < 2 ? 0 : 6}, {"reward", Rewards(3601, 100 + index)}}));
  }
  return track;
}

// Replaces the tables the goods are built from with small ones whose prices and rewards are easy
// to follow. The catalogue is not built here: a test does that itself, so that it can first spoil
// a table and see the build stop.
class GoodsCatalogue : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Loaded before the replacements below, so the tables that are not replaced still hold the
    // game's own data.
    GameConfig::LoadDatabases();
    GameConfig::Tables& tables = GameConfig::Table();
    tables.benefitTable = Json::Object({{"Sweet", Rows(3, 6)},
                                        {"Treasure", Rows(2, 30)},
                                        {"Level", Rows(7, 12)},
                                        {"AdCard", Rows(3, 18)},
                                        {"Weekly", Json::Parse(R"({"duration": 30, "reward": {"gem": 300, "energy":
                                                                  100}, "daily": {"gem": 50, "energy": 50}})")},
                                        {"Track1", Track()}});
    tables.bankTable = Rows(4, 18);
    tables.shopTable = Json::Object({{"TripleGift", Rows(3, 6)}});
    GameConfig::FeatureTable("ChestActivity") = Json::Object({{"Shop", Rows(3, 12)}});
    GameConfig::FeatureTable("Monopoly") = Json::Object({{"Shop", Rows(3, 30)}});
    tables.growthFundTable = Json::Array({Json::Object({{"level", 5}, {"reward", Rewards(3601, 500)}})});
    // This table is replaced as an asset and not in memory, so it goes in as text.
    engine::OverrideAsset("tables/LotteryActivity.json", Json::Object({{"shop", Rows(3, 12)}}).Dump());
    // Starting from 0 lets the tests compare whole sums and not differences.
    Player().Set("Gem", 0);
  }

  // The returned value shares the player's document, so Set on it changes the player itself. A
  // copy for comparison needs Clone.
  static Json Player() { return GameData::PlayerData(); }
  // Runs a good's action as a delivered purchase would, without looking at the price. A missing id
  // leaves only this function, because ASSERT_TRUE returns from where it stands; the calling test
  // goes on.
  static void Buy(int id) {
    const GameConfig::Goods* goods = GameConfig::FindGoods(id);
    ASSERT_TRUE(goods) << id;
    goods->action();
  }
  static std::vector<int> OfferIds() {
    std::vector<int> ids;
    for (const Json& row : GameConfig::CyclePackList().Items()) ids.push_back(row["id"].Int());
    return ids;
  }
};

TEST_F(GoodsCatalogue, TheGameSellsItsOwnGoodsAtTheirPrices) {
  GameConfig::BuildGoodsCatalogue();
  // Pairs of id and expected price. Some prices come from the fixture's rows, such as 9002, the
  // first paid pack of the track, at 6.
  const std::pair<int, int> prices[] = {
      {101, 12},  {106, 648}, {12345, 88}, {12352, 98}, {107, 18},  {109, 30},  {111, 1},   {112, 18},
      {113, 68},  {117, 12},  {200, 6},    {202, 6},    {203, 30},  {204, 30},  {205, 12},  {211, 12},
      {212, 6},   {213, 3},   {214, 12},   {215, 30},   {9002, 6},  {1500, 30}, {1501, 68}, {1502, 68},
      {500, 18},  {503, 18},  {701, 128},  {1001, 12},  {1004, 30}, {1005, 68}, {1006, 6},  {1009, 12},
      {1012, 30}, {1100, 18}, {1200, 30},  {1201, 68},  {1300, 68}, {1400, 68}};
  for (const auto& [id, price] : prices) {
    const GameConfig::Goods* goods = GameConfig::FindGoods(id);
    ASSERT_TRUE(goods) << id;
    EXPECT_EQ(goods->price, price) << id;
  }
  // Free cycle packs are no goods.
  EXPECT_FALSE(GameConfig::FindGoods(9000));
  EXPECT_FALSE(GameConfig::FindGoods(108));

  Buy(GoodsId::kGems750);
  EXPECT_EQ(Player()["Gem"].Int(), 750);
  // The weekly pack pays its immediate 300 gems, 750 + 300 = 1050; the daily 50 is not part of the
  // purchase.
  Buy(GoodsId::kWeeklyPack);
  EXPECT_EQ(Player()["Gem"].Int(), 1050);
}

TEST_F(GoodsCatalogue, ATakenIdStopsTheBuild) {
  // Gives the track's sixth pack, a paid one, an id that another good already has.
  GameConfig::Table().benefitTable["Track1"][5].Set("id", 101);
  EXPECT_THROW(GameConfig::BuildGoodsCatalogue(), GameConfig::GoodsError);
}

TEST_F(GoodsCatalogue, ATableShortOfItsRowsStopsTheBuild) {
  // One row fewer than the fixture's four. The error has to name the goods concerned, so that
  // whoever edits the tables can find the place.
  GameConfig::Table().bankTable = Rows(3, 18);
  try {
    GameConfig::BuildGoodsCatalogue();
    FAIL() << "a piggy bank of three steps was accepted";
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("PiggyBank"), std::string::npos) << error.what();
  }
}

TEST_F(GoodsCatalogue, GoodsMissingFromThePriceListStopTheBuild) {
  // Here 101 has a price, 102 is listed at 0 and 103 is not listed. A price of 0 is refused just
  // as a missing entry is.
  engine::OverrideAsset("tables/GoodsPrice.json", Json::Object({{"101", 12}, {"102", 0}}).Dump());
  EXPECT_EQ(GameConfig::ListedPrice(101), 12);
  for (const int id : {102, 103}) EXPECT_THROW(GameConfig::ListedPrice(id), engine::AssetError) << id;
  EXPECT_THROW(GameConfig::BuildGoodsCatalogue(), engine::AssetError);
}

TEST_F(GoodsCatalogue, ATablesGoodsAddTheirPositionsAndStopAtATakenId) {
  std::vector<int> bought;
  cfg::GoodConfig first;
  first.id = 8101;
  first.price = 6;
  cfg::GoodConfig second = first;
  second.id = 8102;
  // The callback gets the position in the list and not the id: 8102 stands second and gives 1,
  // 8101 stands first and gives 0.
  GameConfig::AddConfigGoods({first, second}, [&bought](int ii) { bought.push_back(ii); });
  Buy(8102);
  Buy(8101);
  EXPECT_EQ(bought, (std::vector<int>{1, 0}));

  cfg::GoodConfig third = first;
  third.id = 8103;
  std::string key;
  EXPECT_THROW(GameConfig::AddGearConfigGoods({third, first, second}, "SweetPackPage",
                                              [&key](int, const std::string& pack) { key = pack; }),
               GameConfig::GoodsError);
  // Entry 8103 stood before the taken 8101, so it was added before the throw and stays: a failed
  // call does not undo the entries already made.
  Buy(8103);
  EXPECT_EQ(key, "SweetPackPage");
  // The decoration events' shops keep an id's first entry.
  EXPECT_FALSE(GameConfig::TryAddGoods(8101, {99, {}}));
  EXPECT_EQ(GameConfig::FindGoods(8101)->price, 6);
}

TEST_F(GoodsCatalogue, TheOffersRunFromTheFreePacksIntoEachRoundsWindow) {
  struct Case {
    // At 0 both free packs lead the list, at 1 only pack 0 does, and at 2 neither is offered.
    int free;
    int round;
    int step;
    std::vector<int> offers;
  };
  // A round's window holds 36 packs and starts at index 2 + 6 * round, but no later than 26, since
  // 26 + 36 = 62 is the track's end. Round 0 covers 2 to 37, so step 33 gives 35, 36 and 37, then
  // the next window from 8. Round 3 starts at 20, so step 34 gives 54 and 55, then 26. Round 5
  // would start at 32 and is held at 26.
  const Case cases[] = {
      {0, 0, 0, {0, 1, 2, 3, 4, 5}},
      {2, 0, 33, {35, 36, 37, 8, 9, 10}},
      {1, 5, 0, {0, 26, 27, 28, 29, 30}},
      {2, 3, 34, {54, 55, 26, 27, 28, 29}},
  };
  for (const Case& with : cases) {
    Player().Set("CyclePack", Json::Object({{"free", with.free}, {"round", with.round}, {"step", with.step}}));
    GameConfig::GenerateCyclePackList();
    std::vector<int> expected;
    for (int index : with.offers) expected.push_back(9000 + index);
    EXPECT_EQ(OfferIds(), expected) << "free " << with.free << " round " << with.round << " step " << with.step;
  }
}

TEST_F(GoodsCatalogue, APaidCyclePackMovesTheOffersOnEvenWhenItComesLate) {
  GameConfig::BuildGoodsCatalogue();
  // Step 35 is the last of round 0: index 2 + 35 = 37 comes first, and buying it closes the round.
  Player().Set("CyclePack", Json::Object({{"free", 2}, {"round", 0}, {"step", 35}}));
  // The offers are worked out from the saved node, so they must be generated again after the node
  // has been set by hand.
  GameConfig::GenerateCyclePackList();
  ASSERT_EQ(OfferIds().front(), 9037);

  Buy(9037);
  EXPECT_EQ(Player()["Gem"].Int(), 137);
  EXPECT_EQ(StoredDocument("PlayerData")["CyclePack"], Json::Object({{"free", 2}, {"round", 1}, {"step", 0}}));
  // Round 1 starts at index 2 + 6 = 8.
  EXPECT_EQ(OfferIds().front(), 9008);

  // A pack paid long ago and delivered now is granted as bought, and the track moves one step on all the same.
  Buy(9002);
  // Pays the 102 gems of pack 9002 itself, not the 108 of pack 9008 that is first on offer now.
  EXPECT_EQ(Player()["Gem"].Int(), 137 + 102);
  EXPECT_EQ(StoredDocument("PlayerData")["CyclePack"], Json::Object({{"free", 2}, {"round", 1}, {"step", 1}}));
  EXPECT_EQ(OfferIds().front(), 9009);
}

TEST_F(GoodsCatalogue, PacksWriteTheirNodesAndSaveEvenWhereTheSaveLacksThem) {
  GameConfig::BuildGoodsCatalogue();
  // Without the nodes, the purchase has to create them and cannot just change a field.
  Player().Remove("DailyPack");
  Player().Remove("LevelPack");
  Buy(GoodsId::kDailyPackSmall);
  EXPECT_EQ(StoredDocument("PlayerData")["DailyPack"], Json::Object({{"state", 1}, {"count", 1}, {"receive", 0}}));
  // Builds on what the small pack left: the state goes from 1 to 3 and the count from 1 to 2.
  Buy(GoodsId::kDailyPackLarge);
  EXPECT_EQ(StoredDocument("PlayerData")["DailyPack"], Json::Object({{"state", 3}, {"count", 2}, {"receive", 0}}));

  Player().Set("LevelPack", Json::Object({{"endT", 1234}}));
  // The pack at offset 3 sets 1 << 3 = 8 in a node that had no state yet, and the end time goes
  // back to 0.
  Buy(GoodsId::kLevelPackFirst + 3);
  EXPECT_EQ(StoredDocument("PlayerData")["LevelPack"], Json::Object({{"endT", 0}, {"state", 8}}));

  // Rows 1 and 2 both store 2, so the value is not the row's index. Setting 0 before each purchase
  // makes the second pass prove its own write.
  for (int row : {1, 2}) {
    Player().Set("Sweet", 0);
    Buy(GoodsId::kSweetFirst + row);
    EXPECT_EQ(StoredDocument("PlayerData")["Sweet"].Int(), 2) << "row " << row;
  }
  Buy(GoodsId::kTreasureFirst + 1);
  EXPECT_EQ(StoredDocument("PlayerData")["Treasure"].Int(), 1);
}

TEST_F(GoodsCatalogue, OnlyTheFirstTripleGiftCounts) {
  GameConfig::BuildGoodsCatalogue();
  Player().Set("TripleGift", Json::Object({{"payCount", 0}}));
  // Row 1 pays its 10 + 1 = 11 gems but leaves the count at 0; buying the first row is what raises
  // it.
  Buy(GoodsId::kTripleGiftFirst + 1);
  EXPECT_EQ(Player()["TripleGift"]["payCount"].Int(), 0);
  EXPECT_EQ(Player()["Gem"].Int(), 11);
  Buy(GoodsId::kTripleGiftFirst);
  EXPECT_EQ(StoredDocument("PlayerData")["TripleGift"]["payCount"].Int(), 1);
}

TEST_F(GoodsCatalogue, TheGrowthFundUnlocksAndPaysItsFirstRow) {
  GameConfig::BuildGoodsCatalogue();
  Player().Set("GrowthFund", Json::Parse(R"({"unlock": false, "popUp": false, "receive": [0, 0], "new": true})"));
  // One purchase sets the unlock and also pays the first row's 500 gems. That row is marked as
  // received at once, so it cannot be collected again.
  Buy(GoodsId::kGrowthFund);
  const Json fund = StoredDocument("PlayerData")["GrowthFund"];
  EXPECT_TRUE(fund["unlock"].Bool());
  EXPECT_EQ(fund["receive"], Json::Array({1, 0}));
  EXPECT_EQ(Player()["Gem"].Int(), 500);
}

TEST_F(GoodsCatalogue, TheFinalChoicePaysTheSecondPaidLineOfEveryStepReached) {
  GameConfig::BuildGoodsCatalogue();
  Json steps = Json::Array();
  // Each step carries three reward lists, and only the third pays gems, step + 1 of them. The sum
  // of gems therefore shows both which list was paid and for how many steps.
  for (int step = 0; step < 5; ++step) {
    steps.Push(Json::Object(
        {{"point", 10}, {"reward", Json::Array({Rewards(3600, 1), Rewards(3600, 2), Rewards(3601, step + 1)})}}));
  }
  engine::OverrideAsset("tables/Season/Season_3.json", Json::Object({{"Step", steps}}).Dump());
  // Shares the node inside the player's document, so the Set calls on it here and further down act
  // on the save itself.
  Json season = Player()["Season"];
  season.Set("code", "season_3");
  season.Set("step", 3);
  season.Set("unlock", Json::Array({false, false}));
  Buy(GoodsId::kSeasonFinalChoice);
  // Step 3 pays the first three steps; the fourth and fifth, worth 4 and 5 gems, have not been
  // reached.
  EXPECT_EQ(Player()["Gem"].Int(), 1 + 2 + 3);
  EXPECT_EQ(StoredDocument("PlayerData")["Season"]["unlock"], Json::Array({false, true}));

  // A saved code whose tail is no number never becomes a path.
  season.Set("code", "season_../3");
  Buy(GoodsId::kSeasonFinalChoice);
  // The bad code pays nothing, so the sum stays at 6, but the log must mention it.
  EXPECT_EQ(Player()["Gem"].Int(), 6);
  EXPECT_FALSE(TakeLog().empty());
}

TEST_F(GoodsCatalogue, WritersIntoTheWeekNodeActOnlyOnTheirOwnEvent) {
  GameConfig::BuildGoodsCatalogue();
  struct Case {
    const char* code;
    bool lotteryPaid;  ///< A lottery shop row marks the node paid.
    bool floorLine;    ///< The floor's second line unlocks.
    bool huntPass;     ///< The treasure hunt's pass unlocks.
  };
  // All three goods are bought in every one of these weeks, and each may write only where the code
  // is its own. The last two weeks have the same fields and must keep them unchanged.
  const Case cases[] = {
      {"LotteryActivity_2", true, false, false}, {"Floor_1", false, true, false},
      {"TreasureHunt_4", false, false, true},    {"Hamburger_3", false, false, false},
      {"Bingo_1", false, false, false},
  };
  for (const Case& with : cases) {
    SCOPED_TRACE(with.code);
    const Json week = Json::Object({{"code", with.code},
                                    {"step", 0},
                                    {"unlock", Json::Array({false, false})},
                                    {"pass", Json::Object({{"unlock", false}})}});
    Player().Set("WeekActivity", week.Clone());
    Buy(GoodsId::kLotteryShopFirst);
    Buy(GoodsId::kFloorLine1);
    Buy(GoodsId::kHuntPass);
    const Json after = StoredDocument("PlayerData")["WeekActivity"];
    EXPECT_EQ(after["code"].String(), with.code);
    // The node starts without this field, so where nothing writes it the missing value has to read
    // as false.
    EXPECT_EQ(after["isPay"].Bool(), with.lotteryPaid);
    EXPECT_EQ(after["unlock"], Json::Array({false, with.floorLine}));
    EXPECT_EQ(after["pass"]["unlock"].Bool(), with.huntPass);
  }
  // The lottery's rows still grant their rewards when the week has moved on.
  EXPECT_EQ(Player()["Gem"].Int(), 10 * 5);
}

}  // namespace
}  // namespace core_test
