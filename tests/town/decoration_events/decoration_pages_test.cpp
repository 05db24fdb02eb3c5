// The decoration events' pages: the monthly page's gifts, shop and start button, the calendar window's steps, and
// the end windows, in the running game.
#include <gtest/gtest.h>

#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/event_points.h"
#include "town/decoration_events/main_decor_activity.h"
#include "town/decoration_events/month_event.h"
#include "town/decoration_events/month_event_page.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

// Plays both kinds of decoration event: the monthly cycle, held in the player's "Event" node, and
// the calendar event, held in `main_decor`'s node. Each start helper writes a new save and then
// starts the game, so a test that uses both must call `Stop` in between.
class DecorationPagesTest : public ::testing::Test {
 protected:
  /// The first monthly cycle, three days in.
  void StartCycle() {
    // The save, the clock and the calendar are laid down before `Start`, so that the main load
    // already finds the cycle running.
    harness.NewSave();
    harness.SetDocument("player", "/Level", 7);
    harness.SetDocument("player", "/Guide", -1);
    harness.SetDocument("player", "/Gem", 600);
    test::InFirstDecorationCycle(harness);
    test::CalendarWithoutSeasonPass(harness);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
  }
  /// Calendar event 3 open, after both monthly cycles, with `step` steps completed.
  void StartCalendarEvent(int step) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", 9);
    harness.SetDocument("player", "/Guide", -1);
    harness.SetDocument("player", "/Event/step", 2);
    test::CalendarWithoutSeasonPass(harness);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    const int64_t now = TimerManager::NowT();
    GameConfig::SetActivity(decoration_events::kCalendarSlot,
                            {30003, "MainDecorActivity_3", now - 86400, now - 3600, now + 86400 * 10});
    // This check turns the calendar entry set above into the event's node, so the node can be read
    // only after it.
    UIManager::CheckMainDecorActivityActive();
    const Json node = main_decor::Node();
    node.Set("step", step);
    // Sets the three entry bits of each finished step, so that the exchanges agree with `step`.
    for (int g = 0; g < step; ++g) node["exchange"].Set(g, 0b111);
    harness.Wait(1);
    // The newly opened event may have queued its notice, which would cover the window that a test
    // opens next.
    CloseAll();
  }
  void CloseAll() { test::CloseOpenWindows(harness); }
  bool Tappable(const std::string& control) {
    for (const Json& name : harness.Screen()["controls"].Items()) {
      // Matches the end of the name, since a control may be listed by its path.
      if (name.String().ends_with(control)) return true;
    }
    return false;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Json& text : harness.Screen()["texts"].Items()) texts.push_back(text.String());
    return texts;
  }
  bool Shows(const std::string& text) {
    const std::vector<std::string> texts = Texts();
    // The whole text must match, so "39" is not found in "139".
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Returns the live node rather than a snapshot: the tests change the running cycle by calling
  // `Set` on it.
  Json Event() { return GameData::PlayerData()["Event"]; }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST_F(DecorationPagesTest, CollectingThreeAndSixPaysAGiftAndAllTwelvePutsUpTheBonus) {
  StartCycle();
  struct Case {
    int collected;
    int gift;  ///< The piece paid, 0 for none.
  };
  // The cases build on one another in a single run: a gift paid at 3 must not be paid again at 4,
  // nor the one for 6 at 7.
  for (const Case& c : {Case{3, 3700}, Case{4, 0}, Case{6, 3800}, Case{7, 0}, Case{12, 0}}) {
    // Sets the lowest `collected` bits, one for each redemption: 3 gives 0b111, 12 gives 4095.
    Event().Set("redeem", (1 << c.collected) - 1);
    const Json before = GameData::ChessBoard()["Reward"];
    // Kept as a number, because `before` may be the very list that the refresh adds to.
    const int queued = before.Size();
    MonthEventPage::RefreshRedeemList(true);
    const Json after = GameData::ChessBoard()["Reward"];
    if (c.gift != 0) {
      ASSERT_EQ(after.Size(), queued + 1) << c.collected;
    } else {
      EXPECT_EQ(after.Size(), queued) << c.collected;
    }
  }
  // The twelve redemptions take slots 0 to 11, so the bonus stands in slot 12.
  EXPECT_EQ(Event()["renovate"][12][0].Int(), 1) << "the bonus slot shows the cycle's decoration";
  // Bit 12 stays clear; if the bonus set it, the count of redemptions would reach thirteen.
  EXPECT_EQ(Event()["redeem"].Int(), (1 << 12) - 1) << "the bonus is no redemption";
}

TEST_F(DecorationPagesTest, ThePageOpensItsShopEveryThirdTimeAndItsStartButtonFollowsTheEnd) {
  StartCycle();
  for (int opening = 1; opening <= 6; ++opening) {
    UIManager::OpenWindow("MonthEventPage_1");
    harness.Wait(1.5);
    // The shop comes up by itself on openings 3 and 6 and stays away on the other four.
    EXPECT_EQ(Tappable("eventShopCloseBtn"), opening % 3 == 0) << opening;
    if (Tappable("eventShopCloseBtn")) harness.Tap("eventShopCloseBtn");
    harness.Wait(0.5);
    CloseAll();
  }
  // Puts the end ten seconds into the past with no extension taken, the state in which the start
  // button offers one.
  Event().Set("endT", TimerManager::NowT() - 10);
  Event().Set("extend", 0);
  UIManager::OpenWindow("MonthEventPage_1");
  harness.Wait(1.5);
  EXPECT_TRUE(Shows("活动续期"));
  harness.Tap("eventStartBtn");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("MonthEventExtendPage_1")) << "even when the offer was shown before";
}

TEST_F(DecorationPagesTest, TheDailyAndTheCycleRowsOfTheShopSellOut) {
  StartCycle();
  UIManager::OpenWindow("MonthEventPage_1");
  harness.Wait(1.5);
  const Json shop = decoration_events::MonthTable()["Shop"];
  // Rows 3 and 4 are the limited ones; their stock is held in the event's shop flags 0 and 1.
  for (const int row : {3, 4}) {
    const GameConfig::Goods* goods = GameConfig::FindGoods(shop[row]["id"].Int());
    ASSERT_NE(goods, nullptr);
    // Runs what the goods do when bought, without a tap on a buy button, so that the shop has not
    // been built by then.
    goods->action();
  }
  harness.Wait(1);
  EXPECT_FALSE(Event()["shop"][0].Bool());
  EXPECT_FALSE(Event()["shop"][1].Bool());
  // The shop is built when it first opens, after the purchases (whose rewards cover the page): its rows show them all
  // the same.
  const engine::Node page = UIManager::FindWindow("MonthEventPage_1")->Root();
  // Clicked on the node itself: `Tap` refuses a covered control, and the rewards lie over the
  // page.
  engine::Button(page.Find("eventShopBtn")).Click();
  harness.Wait(1);
  const std::vector<engine::Button> buy = page.FindAll<engine::Button>("eventShopBuyBtn");
  ASSERT_GE(buy.size(), 5u);
  // Row 2 was not bought and stays open, which shows that the two rows below are not shut along
  // with the whole shop.
  EXPECT_TRUE(buy[2].Interactable());
  EXPECT_FALSE(buy[3].Interactable());
  EXPECT_FALSE(buy[4].Interactable());
}

TEST_F(DecorationPagesTest, TheEndPagePaysOnlyForTheEndedRunningCycleAndShowsWhatItPaid) {
  StartCycle();
  Event().Set("point", 41);
  const int gems = GameData::PlayerData()["Gem"].Int();
  // Before the end, and once the cycle is settled, the page closes again and pays nothing; 41 points pay 3 gems.
  struct Case {
    int64_t endFromNow;
    bool shown;
  };
  // The order matters. The last two cases write the same past end, and only the settlement made by
  // the second tells them apart.
  for (const Case& c : {Case{100, false}, Case{-1, true}, Case{-1, false}}) {
    Event().Set("endT", TimerManager::NowT() + c.endFromNow);
    UIManager::OpenWindow("MonthEventEndPage_1");
    harness.Wait(2);
    EXPECT_EQ(UIManager::IsWindowOpen("MonthEventEndPage_1"), c.shown) << c.endFromNow;
    if (c.shown) {
      EXPECT_TRUE(Shows("41"));
    }
    if (c.endFromNow > 0) {
      EXPECT_TRUE(ui::SideEntryShown("mainDecorBtn")) << "an early end page leaves the running cycle alone";
      EXPECT_TRUE(decoration_events::BoardButton().Active());
    }
    CloseAll();
  }
  // Read after all three openings: a second payment would make it 6 gems more.
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), gems + 3);
  // A start time of 0 marks the cycle as settled.
  EXPECT_EQ(Event()["startT"].Long(), 0);
  EXPECT_FALSE(ui::SideEntryShown("mainDecorBtn"));
}

TEST_F(DecorationPagesTest, TheBoardsCounterShowsASpendAtOnceAndCountsAGainUp) {
  StartCycle();
  Event().Set("point", 300);
  UIManager::OpenWindow("MonthEventPage_1");
  harness.Wait(1.5);
  const engine::Label counter = decoration_events::BoardPoints();
  const engine::Label page = UIManager::FindWindow("MonthEventPage_1")->Root().Find("eventPoint");
  // Points spent must leave both labels within the call, with no frame stepped: 300 - 100 = 200.
  GameData::ChangeEventPoint(-100);
  EXPECT_EQ(counter.GetString("text"), "200");
  EXPECT_EQ(page.GetString("text"), "200");
  GameData::ChangeEventPoint(50);
  harness.Wait(0.5);
  EXPECT_EQ(counter.GetString("text"), "200") << "a gain waits a moment before it counts";
  harness.Wait(2.5);
  EXPECT_EQ(counter.GetString("text"), "250");
  // The save holds the sum of both changes, 300 - 100 + 50, however the label counted its way
  // there.
  EXPECT_EQ(Event()["point"].Int(), 250);
}

TEST_F(DecorationPagesTest, TheCalendarWindowsLaterStepsComeAFrameLateInPlacesOfTheirSize) {
  StartCalendarEvent(0);
  UIManager::OpenWindow("MainDecorActivityWindow_3");
  // Steps single frames and stops at the first that has the window. A longer wait would let the
  // later steps arrive and hide what the next check looks for.
  for (int frame = 0; frame < 120 && !UIManager::FindWindow("MainDecorActivityWindow_3"); ++frame) harness.Frames(1);
  const ui::BaseWindow* window = UIManager::FindWindow("MainDecorActivityWindow_3");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Root().FindAll("exchangeBtn").size(), 6u) << "the steps that the first view shows, at once";
  const engine::Node list = engine::ScrollView(window->Root().Find("mainDecorScroll")).Content();
  // Measured while only six of the thirteen entries have their buttons.
  const float kept = list.Size().y;
  harness.Wait(0.5);
  EXPECT_EQ(window->Root().FindAll("exchangeBtn").size(), 13u);
  // Lays the list out anew, so that the size compared includes the entries that have just come.
  list.ForceLayout();
  EXPECT_EQ(list.Size().y, kept) << "the list was as long before the last steps came";
}

TEST_F(DecorationPagesTest, TheCalendarWindowTicksDoneStepsOpensTheCurrentAndLocksTheRest) {
  StartCalendarEvent(1);
  UIManager::OpenWindow("MainDecorActivityWindow_3");
  harness.Wait(1.5);
  ASSERT_TRUE(UIManager::IsWindowOpen("MainDecorActivityWindow_3"));
  const ui::BaseWindow* window = UIManager::FindWindow("MainDecorActivityWindow_3");
  const std::vector<engine::Node> checks = window->Root().FindAll("check");
  const std::vector<engine::Node> frames = window->Root().FindAll("frame");
  // The loops below index up to entry 8, so fewer nodes must end the test here.
  ASSERT_GE(checks.size(), 9u);
  // Entries lie in one flat list, three to each of the first steps: entry e of step s is at 3 * s
  // + e.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(checks[i].Active()) << "step 0, entry " << i;
  for (int i = 3; i < 6; ++i) EXPECT_TRUE(frames[i].Active()) << "step 1, entry " << i - 3;
  for (int i = 6; i < 9; ++i) EXPECT_FALSE(frames[i].Active()) << "step 2, entry " << i - 6;
  // One finished step of three entries, out of thirteen in all.
  EXPECT_TRUE(Shows("3/13"));

  // A locked step's decoration only says so.
  engine::Button(window->Root().FindAll("exchangeBtn")[6]).Click();
  harness.Wait(1);
  // The click must neither close the window nor go on to the map's preview.
  EXPECT_TRUE(UIManager::IsWindowOpen("MainDecorActivityWindow_3"));
  EXPECT_FALSE(MapManager::IsSinglePreviewOpen());

  // Completing step 1 opens step 2 at once.
  for (int i = 0; i < 3; ++i) main_decor::MainDecorActivityExchanged(1, i);
  harness.Wait(0.5);
  EXPECT_EQ(main_decor::Node()["step"].Int(), 2);
  // `frames` was found before the step changed, so this also needs the window to update its nodes
  // in place instead of building new ones.
  for (int i = 6; i < 9; ++i) EXPECT_TRUE(frames[i].Active()) << "step 2, entry " << i - 6;
  EXPECT_TRUE(Shows("6/13"));
}

TEST_F(DecorationPagesTest, TheCalendarEndWindowShowsWhatItIsGivenAfterTheNodeIsGone) {
  StartCalendarEvent(0);
  // The points must be set before `Settle`, which takes the node away; the end window can then
  // show only what it was handed.
  main_decor::Node().Set("point", 39);
  UIManager::OpenWindow("MainDecorActivityWindow_3");
  harness.Wait(1.5);
  ASSERT_TRUE(main_decor::Settle());
  harness.Wait(0.5);
  EXPECT_FALSE(UIManager::IsWindowOpen("MainDecorActivityWindow_3")) << "the settlement closes the event's window";
  // The end window follows the closing one and needs time of its own to come up.
  harness.Wait(2);
  ASSERT_TRUE(UIManager::IsWindowOpen("MainDecorActivityEndWindow_3"));
  EXPECT_TRUE(Shows("39"));
  // The reward for 39 points, shown beside them.
  EXPECT_TRUE(Shows("2"));
}

TEST_F(DecorationPagesTest, AnEndWithNoPointsLeftOffersNoClaim) {
  // "领取" over "0 → 0" offered a claim of nothing; the same loaded window later shows a real claim again.
  StartCalendarEvent(0);
  // No points were given to the node beforehand, which makes this the settlement with nothing to
  // claim.
  ASSERT_TRUE(main_decor::Settle());
  harness.Wait(2);
  ASSERT_TRUE(UIManager::IsWindowOpen("MainDecorActivityEndWindow_3"));
  EXPECT_FALSE(Shows("领取"));
  EXPECT_FALSE(Shows("→"));
  EXPECT_TRUE(Shows("知道了"));
  harness.Tap("eventEndStartBtn");
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("MainDecorActivityEndWindow_3")) << "one tap dismisses it";
  // Brings the same window up again with 39 points and a reward of 2, so that texts left from the
  // empty showing would be noticed.
  PopManager::PopWindowImmediate("MainDecorActivityEndWindow_3", ui::WindowArgs{3, 39, 2});
  harness.Wait(1);
  EXPECT_TRUE(Shows("领取"));
  EXPECT_TRUE(Shows("39"));
  EXPECT_FALSE(Shows("知道了"));
  CloseAll();
  // `StartCycle` stores a new save, which can be done only while the game is stopped.
  harness.Stop();

  // The monthly cycle's end page settles as it opens: with no points it pays nothing and claims nothing.
  StartCycle();
  Event().Set("point", 0);
  Event().Set("endT", TimerManager::NowT() - 1);
  const int gems = GameData::PlayerData()["Gem"].Int();
  UIManager::OpenWindow("MonthEventEndPage_1");
  harness.Wait(2);
  ASSERT_TRUE(UIManager::IsWindowOpen("MonthEventEndPage_1"));
  EXPECT_FALSE(Shows("领取"));
  EXPECT_TRUE(Shows("知道了"));
  EXPECT_EQ(Event()["startT"].Long(), 0) << "settled all the same";
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), gems);
}

TEST_F(DecorationPagesTest, TheNextEventKeepsItsButtonWhenTheEndedOnesWindowOpens) {
  // One check settles the ended event and opens the next; the ended one's window then hid the shared button, and the
  // next one's tutorial said "点这里看看" over a screen with nothing to tap.
  StartCalendarEvent(0);
  main_decor::Node().Set("point", 39);
  const int64_t now = TimerManager::NowT();
  // Event 4 takes the slot while event 3's node is still open, so the one check below has to
  // settle the old event and open the new one.
  GameConfig::SetActivity(decoration_events::kCalendarSlot,
                          {30004, "MainDecorActivity_4", now - 86400, now - 60, now + 86400 * 10});
  UIManager::CheckMainDecorActivityActive();
  // The node belongs to event 4 already, before event 3's end window has come up.
  EXPECT_EQ(main_decor::Node()["code"].String(), "MainDecorActivity_4");
  harness.Wait(2);
  ASSERT_TRUE(UIManager::IsWindowOpen("MainDecorActivityEndWindow_3"));
  // This is the moment at risk: the ended event's window is open while the button serves the next
  // event.
  EXPECT_TRUE(decoration_events::DecorationButton().Active());
  EXPECT_TRUE(decoration_events::BoardButton().Active());
  UIManager::FindWindow("MainDecorActivityEndWindow_3")->CloseWindow();
  harness.Wait(2);
  // Event 4's notice comes only after event 3's end window has closed, so the two are dismissed in
  // turn.
  ASSERT_TRUE(UIManager::IsWindowOpen("MainDecorActivityNoticeWindow_4"));
  UIManager::FindWindow("MainDecorActivityNoticeWindow_4")->CloseWindow();
  harness.Wait(2);
  EXPECT_TRUE(decoration_events::DecorationButton().Shown()) << "the tutorial's step points at the button";
  harness.Tap("mainDecorBtn");
  harness.Wait(1.5);
  EXPECT_TRUE(UIManager::IsWindowOpen("MainDecorActivityWindow_4"));
}

TEST_F(DecorationPagesTest, AnEventsPageLoadsItsOwnTableAndTheCalendarWindowClosesAtTheSettlement) {
  // The page can open before the start-up check has read the cycle, or after it failed.
  StartCycle();
  // Empties the shared table in place, so that the page has to load it to show anything from it.
  decoration_events::MonthTable() = Json();
  UIManager::OpenWindow("MonthEventPage_1");
  harness.Wait(1.5);
  // A decoration's name from the table: it can be shown only if the table was loaded again.
  EXPECT_TRUE(Shows("条纹沙滩伞"));
  harness.Stop();

  StartCalendarEvent(1);
  decoration_events::CalendarTable() = Json();
  UIManager::OpenWindow("MainDecorActivityWindow_3");
  harness.Wait(1.5);
  ASSERT_TRUE(UIManager::IsWindowOpen("MainDecorActivityWindow_3"));
  // Opening the window has filled the emptied table again.
  EXPECT_TRUE(decoration_events::CalendarTable()["Step"].IsArray());
  ASSERT_TRUE(main_decor::Settle());
  harness.Wait(1.5);
  EXPECT_FALSE(UIManager::IsWindowOpen("MainDecorActivityWindow_3")) << "no window outlives its event's node";
  EXPECT_TRUE(UIManager::IsWindowOpen("MainDecorActivityEndWindow_3"));
}

TEST_F(DecorationPagesTest, EachEventsNoticeCarriesThatEventsOwnTitle) {
  StartCycle();
  // Clears the start's own notices, whose titles could otherwise pass for the ones looked for.
  CloseAll();
  const std::vector<std::pair<std::string, std::string>> notices{{"MonthEventNoticePage_1", "海滨装扮季"},
                                                                 {"MonthEventNoticePage_2", "灯火装扮季"},
                                                                 {"MainDecorActivityNoticeWindow_3", "贝壳装扮节"},
                                                                 {"MainDecorActivityNoticeWindow_4", "花朵装扮节"}};
  // Every notice opens while the first monthly cycle is running, so a title taken from the running
  // event instead of the window's own would fail on the other three.
  for (const auto& [window, title] : notices) {
    UIManager::OpenWindow(window);
    harness.Wait(1);
    ASSERT_TRUE(UIManager::IsWindowOpen(window));
    EXPECT_TRUE(Shows(title)) << window;
    // Closed before the next round, so that no earlier title is left on the screen.
    CloseAll();
  }
}

}  // namespace
