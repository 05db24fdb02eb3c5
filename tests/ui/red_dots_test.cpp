// The red dots tell where something waits; each check reads the save afresh.
#include "ui/main_screen/red_dots.h"

#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "town/map/map_manager.h"
#include "ui/main_screen/main_scene.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// The tests here change the save or the config tables of a started game, call a check by hand and
// read the dot back from the scene.
class RedDots : public UiTest {
 protected:
  void SetUp() override { StartGame(); }

  // A dot is the child named "redPoint" under its button; lit means that this child is active.
  static bool Lit(const engine::Node& button) { return button.Find("redPoint").Active(); }
  // The Json comes back by value but still refers to the save: a Set on the temporary is what the
  // next check reads.
  static Json Player() { return GameData::PlayerData(); }
};

TEST_F(RedDots, TheTaskDotsLightWheneverTheTaskCanBePaid) {
  // Prices by day and task. The new save stands at the first one, 50 coins, so 60 coins pay for it
  // while 0 and 10 do not.
  GameConfig::Table().taskTable = Json::Parse(R"([[{"coin": 50}, {"coin": 80}], [{"coin": 100}]])");
  const ui::MainScene& scene = ui::Scene();
  // The steps share one scene, so their order matters: 0 and 10 coins both fall short, yet only
  // the later of the two expects the board's button shown, because 60 coins came between them.
  struct Step {
    int coins;
    bool lit;
    bool boardShown;
  };
  // Coins that fall short and then suffice again light the dots again; the board's button stays once shown.
  for (const Step& step : {Step{0, false, false}, Step{60, true, true}, Step{10, false, true}, Step{60, true, true}}) {
    SCOPED_TRACE(step.coins);
    Player().Set("Coin", step.coins);
    UIManager::CheckTaskRedPoint();
    EXPECT_EQ(Lit(scene.taskBtn), step.lit);
    EXPECT_EQ(Lit(scene.board.taskBtn), step.lit);
    EXPECT_EQ(scene.board.taskBtn.Active(), step.boardShown);
  }
  // The end of the story: no dot, whatever the coins.
  Player().Set("Day", 2);
  // Together with Day 2 this points past the table's last price, so even 1000 coins, more than any
  // price in it, have nothing to pay for.
  Player().Set("Task", 1);
  Player().Set("Coin", 1000);
  UIManager::CheckTaskRedPoint();
  EXPECT_FALSE(Lit(scene.taskBtn));
}

// The town's map is built after the start's check of the dots: its task button shows the dot from the start.
TEST_F(UiTest, TheMapsTaskButtonShowsItsDotFromTheStartWhenTheCoinsCoverTheTask) {
  // The coins are in the save before the start and the test calls no check itself, so the dot has
  // to come from the game's own start.
  StartGame([](test::Harness& h) { h.SetDocument("player", "/Coin", 1000); });
  harness.Wait(2);
  const engine::Button mapTask = MapManager::TaskBtn();
  ASSERT_TRUE(mapTask.Shown());
  EXPECT_TRUE(mapTask.Find("redPoint").Active());
  EXPECT_TRUE(ui::Scene().taskBtn.Find("redPoint").Active());
}

TEST_F(RedDots, TheAlbumDotCountsLevelsReachedButNotSeenOutsideTheTools) {
  const GroupDatabase& pieces = GameConfig::Database().groupDatabase;
  // The first chain of each type is looked up in the shipped database, so the test does not depend
  // on chain numbers. -1 means none found, and the assertions below stop the test before it could
  // be used as an index.
  int tool = -1;
  int product = -1;
  for (int chain = 0; chain < pieces.ChainCount(); ++chain) {
    const ItemDatabase::Type type = pieces.itemsDatabases[chain].type;
    if (type == ItemDatabase::Type::Tool && tool < 0) tool = chain;
    if (type == ItemDatabase::Type::Product && product < 0) product = chain;
  }
  ASSERT_GE(tool, 0);
  ASSERT_GE(product, 0);
  Json player = Player();
  player.Set("Level", 9);
  // Every chain starts with no level reached and no level seen, so only the chain a step changes
  // can light the dot.
  Json unlock = Json::Array();
  for (int chain = 0; chain < pieces.ChainCount(); ++chain) unlock.Push(Json::Array({-1, 0}));
  player.Set("Unlock", unlock);
  const engine::Node album = ui::Scene().illustratBtn;
  // The welcome mail waits unread and lights the menu too; this test is about the album alone.
  ui::Scene().mailBtn.Find("redPoint").SetActive(false);

  // The pair is the highest level reached, counted from 0, and a bit for each level seen. With {2,
  // 0b011} levels 0 to 2 are reached but only 0 and 1 seen, so level 2 is new; 0b111 below marks
  // it seen as well.
  player["Unlock"].Set(tool, Json::Array({2, 0b011}));
  UIManager::CheckIllustratRedPoint();
  EXPECT_FALSE(Lit(album)) << "a tool's unseen level lights nothing";
  player["Unlock"].Set(product, Json::Array({2, 0b011}));
  UIManager::CheckIllustratRedPoint();
  EXPECT_TRUE(Lit(album));
  EXPECT_TRUE(ui::Scene().dropDownRedPoint.Active()) << "the menu's button tells of it";
  player["Unlock"].Set(product, Json::Array({2, 0b111}));
  UIManager::CheckIllustratRedPoint();
  EXPECT_FALSE(Lit(album));
  EXPECT_FALSE(ui::Scene().dropDownRedPoint.Active());
}

TEST_F(RedDots, TheMemoirDotWaitsForAReachedSceneOrAFinishedPage) {
  // One chapter with two pages. Day 2, task 1 reaches both scenes of the first page but not "3_1"
  // on the second, whose empty claims therefore light nothing in the second case.
  GameConfig::Table().memoirTable =
      Json::Parse(R"([{"page": [{"plot": [{"id": "1_1"}, {"id": "1_2"}]}, {"plot": [{"id": "3_1"}]}]}])");
  Json player = Player();
  player.Set("Level", 10);
  player.Set("Day", 2);
  player.Set("Task", 1);
  struct Case {
    const char* what;
    // One bit for each scene of the first page: 0b01 leaves "1_2" unclaimed, 0b11 has both
    // claimed.
    int64_t rewards;
    bool all;
    bool lit;
  };
  const Case cases[] = {
      {"a reached scene unclaimed", 0b01, false, true},
      {"every reached scene claimed", 0b11, false, false},
      {"and the page's reward waits", 0b11, true, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    player.Set("Memoir", Json::Array({Json::Array({Json::Object({{"reward", each.rewards}, {"all", each.all}}),
                                                   Json::Object({{"reward", 0}, {"all", false}})})}));
    UIManager::CheckMemoirRedPoint();
    EXPECT_EQ(Lit(ui::Scene().memoirBtn), each.lit);
  }
}

TEST_F(RedDots, TheGrowthFundLooksFromItsSecondRowAndAcrossMasks) {
  Json rows = Json::Array();
  // Row n needs level n + 5, and 40 rows are enough to run past the 32 bits of the first claim
  // word.
  for (int row = 0; row < 40; ++row) rows.Push(Json::Object({{"level", row + 5}}));
  GameConfig::Table().growthFundTable = rows;
  Json player = Player();
  // Only bit 0 is clear. Row 0 needs level 5 and is reached at level 36, yet the dot must stay
  // dark, which shows that the look starts at row 1.
  const uint32_t rowsOneToThirtyOne = 0xfffffffeu;
  player.Set("GrowthFund", Json::Object({{"unlock", true}, {"receive", Json::Array({rowsOneToThirtyOne, 0})}}));
  const engine::Node fund = ui::Scene().growthFundBtn;
  player.Set("Level", 36);  // Row 32 needs 37.
  UIManager::CheckFundRedPoint();
  EXPECT_FALSE(Lit(fund));
  // Level 37 reaches row 32, which is bit 0 of the second word and still unclaimed.
  player.Set("Level", 37);
  UIManager::CheckFundRedPoint();
  EXPECT_TRUE(Lit(fund));
  // The dot is still lit from the check before. At level 1 no row is reached, so a check that went
  // through the rows would put it out; staying lit shows that it left the dot alone.
  player["GrowthFund"].Set("unlock", false);
  player.Set("Level", 1);
  UIManager::CheckFundRedPoint();
  EXPECT_TRUE(Lit(fund)) << "a fund not bought is not looked at";
}

TEST_F(RedDots, TheShopDotShowsTheFreeEntryOrTodaysMonthlyClaim) {
  Json board = GameData::ChessBoard();
  // Only the third entry has a count left, so it alone can light the dot; setting it to 0 below
  // must put the dot out.
  board.Set("Shop", Json::Parse(R"([[{"count": 0}, {"count": 0}, {"count": 1}]])"));
  UIManager::CheckShopRedPoint();
  EXPECT_TRUE(Lit(ui::Scene().shopBtn));
  board["Shop"][0][2].Set("count", 0);
  UIManager::CheckShopRedPoint();
  EXPECT_FALSE(Lit(ui::Scene().shopBtn));
  // The dot has two sources, so this confirms that no monthly claim is open.
  EXPECT_FALSE(UIManager::CheckMonthExistAward());
}

// The ad cards' button counts the cards while any are held or a VIP pack runs, and otherwise names the page it opens.
TEST_F(RedDots, TheAdCardButtonCountsItsCardsOrSaysWhatItIs) {
  struct Case {
    int free;
    int pay;
    bool vip;
    const char* caption;
  };
  const ui::MainScene& scene = ui::Scene();
  for (const Case& c : {Case{0, 0, false, "VIP特权"}, Case{2, 1, false, "x3"}, Case{0, 0, true, "x0"}}) {
    SCOPED_TRACE(c.caption);
    Player()["AdCard"].Set("free", c.free);
    Player()["AdCard"].Set("pay", c.pay);
    // VipPack holds the time the pack ends: an hour from now means it runs, 0 means there is none.
    // A running pack with no cards still shows the count, "x0".
    Player().Set("VipPack", c.vip ? TimerManager::NowT() + 3600 : 0);
    UIManager::RefreshAdCard();
    EXPECT_TRUE(scene.adCardNum.Active());
    EXPECT_EQ(scene.adCardNum.GetString("text"), c.caption);
  }
}

}  // namespace
}  // namespace ui_test
