// The dig's page by real taps: a dig, the tip and the shop without pickaxes, a level found and the next one, the shop
// that opens by itself once a day, the record, and the widget's badge.
#include <gtest/gtest.h>

#include <string>

#include "core/rewards/reward_ids.h"
#include "engine/assets/assets.h"
#include "events/dig/dig_fixture.h"
#include "events/dig/gewl_page.h"
#include "events/dig/gewl_widget.h"

namespace dig_test {
namespace {

// Plays the dig page by real taps in a running game and reads the result from the screen and from
// the stored save. A test enters with a prepared save, opens the page, taps cells by their index
// and waits long enough for the page to take the next tap. CellsOf(0) gives the cells that hold no
// treat and CellsOf(k), with k from 1, the cells of treat k, so a test can choose between an empty
// dig and a find wherever the level was laid. Treats are numbered from 1, levels from 0.
class DigPageTest : public DigTest {
 protected:
  void OpenPage() {
    harness.Open(dig::kPage);
    harness.Wait(1.5);
  }
  // The cast checks nothing, so dig::kPage must have been opened before; the first test asserts
  // this once for the way OpenPage does it.
  GewlPage* Page() { return static_cast<GewlPage*>(UIManager::FindWindow(dig::kPage)); }
  void Tap(int cell, double wait = 1.6) {
    harness.Tap("GewlPage/" + std::to_string(cell));
    harness.Wait(wait);
  }
  // Pictures are counted, not distinct keys: two pictures with the same key add 2.
  int Drawn(const std::string& prefix) {
    int count = 0;
    for (const Json& picture : harness.Pictures().Items()) count += picture["key"].String().starts_with(prefix);
    return count;
  }
  // Compares whole texts, so a label that merely contains the wanted words does not count.
  bool Shows(const std::string& text) {
    for (const Json& shown : harness.Screen()["texts"].Items()) {
      if (shown.String() == text) return true;
    }
    return false;
  }
  // The shop is built the first time it opens: until then it is not shown either.
  bool ShopShown() {
    const engine::Node shop = UIManager::FindWindow(dig::kPage)->Root().TryFind("go_extraPage");
    return shop && shop.Shown();
  }
};

TEST_F(DigPageTest, ATapDigsACellAndTheTreatsLieUnderTheSand) {
  Enter(Saved());
  OpenPage();
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->Columns(), 4);
  // The first level is a 4 by 4 field, hence 4 columns and 16 cells.
  EXPECT_EQ(Page()->ShownCells(), 16);
  EXPECT_EQ(Drawn("Dig/treat_"), Treats()) << "each treat's picture lies under the sand";
  Tap(CellsOf(0)[0]);
  EXPECT_EQ(Pickaxes(), 9);
  EXPECT_FALSE(Page()->Masked()) << "the field takes taps again once the sand is gone";
}

TEST_F(DigPageTest, WithoutPickaxesEveryThirdTapOpensTheShopInPlaceOfTheTip) {
  struct Case {
    const char* name;
    int64_t startT;
    bool offered;
  };
  // Only the start of the window differs: three days in, the third tap has a shop to open; one
  // hour in, it has none.
  const Case cases[] = {{"the shop on offer", kNow - 3 * test::kDay, true},
                        {"the first two days, no shop", kNow - test::kHour, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startT = c.startT;
    Enter(Saved(Json::Object({{"pickaxeCount", 0}})));
    OpenPage();
    const int cell = CellsOf(0)[0];
    // The same cell can be tapped again and again because a tap refused for want of a pickaxe
    // leaves it undug. The first two taps must leave the shop closed.
    Tap(cell, 0.2);
    EXPECT_TRUE(Shows("挖宝道具不足"));
    EXPECT_FALSE(ShopShown());
    Tap(cell, 0.2);
    EXPECT_FALSE(ShopShown());
    Tap(cell, 0.5);
    EXPECT_EQ(ShopShown(), c.offered);
    if (c.offered) {
      harness.Tap("GewlPage/btn_close");
      harness.Wait(0.5);
      EXPECT_FALSE(ShopShown());
      Tap(cell, 0.5);  // the count goes on from where it stood
      EXPECT_FALSE(ShopShown());
    }
    harness.Stop();
  }
}

TEST_F(DigPageTest, AFoundLevelPaysOnceAndTheNextSlidesIn) {
  Enter(Saved(Json::Object({{"pickaxeCount", 30}})));
  const test::SaveMark before = run.Mark();
  OpenPage();
  for (int k = 1; k <= Treats(); ++k) {
    const std::vector<int> cells = CellsOf(k);
    // The last cell completes the treat, so it gets 3.6 seconds in place of 1.4 for the find to
    // play out before Found() is read.
    for (size_t i = 0; i < cells.size(); ++i) Tap(cells[i], i + 1 < cells.size() ? 1.4 : 3.6);
    EXPECT_EQ(Page()->Found(), k);
  }
  harness.Wait(4.5);
  ASSERT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
  // Levels are stored from 0, so 1 is the second level, which the page titles 关卡2 below.
  EXPECT_EQ(Stored()["level"].Int(), 1) << "the next level is stored with the payment";
  harness.Wait(2);
  harness.Tap("ReceivedPage/closeBtn");
  harness.Wait(1);
  EXPECT_EQ(Page()->ShownLevel(), 1);
  EXPECT_TRUE(Shows("关卡2"));
  EXPECT_FALSE(Page()->Masked());
  // The coins are counted after a restart, so a payment made a second time by the next start would
  // show as 400 instead of 200.
  Reload();
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), 200);
}

TEST_F(DigPageTest, TheShopOpensByItselfOnlyAtTheFirstOpeningOfADay) {
  // A save time of 0 lies before today, which makes this opening the first of the day. The opening
  // moves it past kNow, and that keeps the shop closed the second time.
  Enter(Saved(Json::Object({{"saveTime", 0}})));
  OpenPage();
  EXPECT_TRUE(ShopShown());
  EXPECT_GT(Stored()["saveTime"].Long(), kNow);
  harness.Tap("GewlPage/btn_close");
  harness.Wait(0.5);
  harness.Tap("GewlPage/closeBtn");
  harness.Wait(0.5);
  OpenPage();
  EXPECT_FALSE(ShopShown());
  EXPECT_EQ(Page()->ShownLevel(), 0) << "the same level is not built again";
}

TEST_F(DigPageTest, TheRecordMarksTheClearedLevelsAndPresentsTheFinalFrame) {
  Enter(Saved(Json::Object({{"level", 5}})));
  OpenPage();
  harness.Tap("GewlPage/btn_record");
  harness.Wait(1);
  int checks = 0;
  // The key is compared whole, unlike in Drawn. Level 5 stored means that levels 0 to 4 are
  // cleared, which gives five checks.
  for (const Json& picture : harness.Pictures().Items()) checks += picture["key"].String() == "Dig/check";
  EXPECT_EQ(checks, 5);
  EXPECT_EQ(UIManager::FindWindow(dig::kRecordPage)->Root().Find("recordList/content").ChildCount(), 9)
      << "nine rows for ten levels";
  harness.Tap("GewlRecordPage/btn_finalDetail");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("SeasonAvatarFramePage"));
  EXPECT_TRUE(Shows("参加第二季挖宝活动即可获得"));
  EXPECT_TRUE(UIManager::IsWindowOpen(dig::kRecordPage)) << "the frame shows over the record";
}

TEST_F(DigPageTest, TheWidgetShowsItsBadgeWhileAPickaxeIsHeldAndOpensThePage) {
  for (const int held : {0, 1}) {
    SCOPED_TRACE(held);
    Enter(Saved(Json::Object({{"pickaxeCount", held}})));
    GewlCookSlider* widget = dig::Widget();
    ASSERT_NE(widget, nullptr);
    widget->Refresh(true);
    // The badge depends on holding at least one pickaxe, while the number is written for 0 as
    // well.
    EXPECT_EQ(widget->Root().Find("badge").Active(), held > 0);
    EXPECT_EQ(engine::Label(widget->Root().Find("tmp_rank")).GetString("text"), std::to_string(held));
    if (held > 0) {
      harness.Tap("enterCookBtn");
      harness.Wait(3);
      test::CloseStartWindows(harness);
      harness.Tap("cookSlider_gewl/btn_activty");
      harness.Wait(2);
      EXPECT_TRUE(UIManager::IsWindowOpen(dig::kPage)) << "the widget opens the page";
    }
    harness.Stop();
  }
}

TEST_F(DigPageTest, ATreatWhosePictureNeverCameStillCountsAndFreesTheField) {
  // No treat has a picture to show.
  Json bricks = engine::ReadJsonAsset("config/tables/gewlbrick.json");
  for (int i = 0; i < bricks.Size(); ++i) bricks[i].Set("prefabId", 42);
  // The changed table must be in place while Enter starts the game, and is taken away right after,
  // so that it does not reach the next test.
  engine::OverrideAsset("config/tables/gewlbrick.json", bricks.Dump());
  Enter(Saved(Json::Object({{"pickaxeCount", 30}})));
  engine::ClearAssetOverrides();
  OpenPage();
  EXPECT_EQ(Drawn("Dig/treat_"), 0);
  const std::vector<int> cells = CellsOf(1);
  for (size_t i = 0; i < cells.size(); ++i) Tap(cells[i], i + 1 < cells.size() ? 1.4 : 3.0);
  EXPECT_EQ(Page()->Found(), 1);
  EXPECT_FALSE(Page()->Masked());
  for (int k = 2; k <= Treats(); ++k) {
    // Any of these cells may be the one that completes its treat, so each gets the long wait.
    for (const int cell : CellsOf(k)) Tap(cell, 3.0);
  }
  harness.Wait(4.5);
  EXPECT_TRUE(UIManager::IsWindowOpen("ReceivedPage")) << "the level still ends";
  harness.TakeWarnings();
}

}  // namespace
}  // namespace dig_test
