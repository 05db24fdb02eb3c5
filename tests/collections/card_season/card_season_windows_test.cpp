// The card season's windows over the running game: a pack opened from the board's reward button, its cards flown
// out by one tap of the mask, the completion pages in a chain, the group page's seen marks, the card page's growth,
// the end page's countdown and the shop's answers.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "board/chess_board.h"
#include "card_season_fixture.h"
#include "collections/card_season/card_season_pager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "engine/platform/probe.h"
#include "engine/scene/node.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"

namespace card_season_test {
namespace {

// Drives the card season's pages in the running game, with taps on named controls and waits that
// let animations and queued windows move on. Most tests seed an album through Enter, add cards
// with SaveGainCard where needed, open a page through PopManager and read the shown texts,
// controls and windows from harness.Screen(). The album and the stored save are then checked
// beside the screen, since a page can change both. The pager's drag rule is tested by itself,
// without a game.
bool Open(const char* window) { return UIManager::IsWindowOpen(window); }

TEST_F(CardSeasonTest, OneMaskTapFliesTheCardsOutAndRunsTheChainOnce) {
  // Eight of group 0's nine cards: the pack's cards are drawn by chance, so the test gives the ninth itself.
  Enter(5, StoredSave(kSeason, 0, {{1, 1, 1, 1, 1, 1, 1, 1, 0}}));
  // Card 8 completes group 0, while the card of group 1 completes nothing, so the chain has one
  // group to show.
  const CardSeasonController::OpenedPack pack = CardSeasonController::SaveGainCard(
      0, {card_season::GetCardId(kSeason, 0, 8), card_season::GetCardId(kSeason, 1, 0)});
  const std::vector<int> groups = pack.completedGroups;
  int ends = 0;
  // The groups are copied into the action, but the counter is a reference to the local above, so
  // the action has to run before this test returns.
  engine::Action end = [&ends, groups] {
    ends += 1;
    PopManager::PopWindowImmediate("CardCollectSuccessPage", {groups, false});
  };
  PopManager::PopWindowImmediate("CardSeasonOpenBagPage", {0, pack.cards, end});
  harness.Wait(1);
  ASSERT_TRUE(Open("CardSeasonOpenBagPage"));
  harness.Tap("CardSeasonOpenBagPage/img_touch");
  // The second tap plays an impatient player; the pack's opening must not start twice.
  harness.Tap("CardSeasonOpenBagPage/img_touch");
  harness.Wait(1.2);
  harness.Tap("CardSeasonOpenBagPage/btn_mask");
  EXPECT_FALSE(harness.Screen()["controls"].Dump().find("CardSeasonOpenBagPage/btn_mask") != std::string::npos)
      << "the mask goes with the first tap";
  harness.Wait(0.7);
  EXPECT_FALSE(Open("CardSeasonOpenBagPage"));
  // A counter rather than a flag, so that an end run twice would show as 2.
  EXPECT_EQ(ends, 1);
  harness.Wait(1);
  ASSERT_TRUE(Open("CardCollectSuccessPage"));
  EXPECT_NE(harness.Screen()["texts"].Dump().find("已集齐本组卡组"), std::string::npos);
  harness.Tap("CardCollectSuccessPage/btn_gain");
  harness.Wait(2);
  EXPECT_FALSE(Open("CardCollectSuccessPage"));
  // The reward's window may be open already or still waiting its turn in the queue.
  EXPECT_TRUE(Open("ReceivedPage") || Queued("ReceivedPage"));
}

TEST_F(CardSeasonTest, AnEndInTheMiddleOfTheChainStillShowsTheGroupThatThePackCompleted) {
  Enter(5, StoredSave(kSeason, 0, {{1, 1, 1, 1, 1, 1, 1, 1, 0}}));
  const CardSeasonController::OpenedPack pack =
      CardSeasonController::SaveGainCard(0, {card_season::GetCardId(kSeason, 0, 8)});
  ASSERT_EQ(pack.completedGroups, (std::vector<int>{0}));
  // The season ends between the draw and the page, so the page has to work from the groups handed
  // to it.
  CardSeasonController::ShowTimeEnd();
  harness.Wait(1);
  test::CloseStartWindows(harness);
  PopManager::PopWindowImmediate("CardCollectSuccessPage", {pack.completedGroups, false});
  harness.Wait(1);
  ASSERT_TRUE(Open("CardCollectSuccessPage"));
  const std::string texts = harness.Screen()["texts"].Dump();
  EXPECT_NE(texts.find("已集齐本组卡组"), std::string::npos);
  // The false passed to the page says that the season is not complete, so the title for a full
  // season must stay away.
  EXPECT_EQ(texts.find("已集齐本赛季卡组"), std::string::npos) << "the season is not complete";
}

TEST_F(CardSeasonTest, TheMainButtonCountsTheAlbumBesideItsCountdown) {
  // Three different cards are held; the two spare copies of card 1 do not count.
  Enter(5, StoredSave(kSeason, 0, {{1, 3}, {0, 0, 1}}));
  harness.Wait(1);
  const engine::Label count = ui::SideEntryCount("btn_cardSeason");
  ASSERT_TRUE(count);
  EXPECT_EQ(count.GetString("text"), fmt::format("3/{}", kCards));
  EXPECT_EQ(ui::SideEntryCountdown("btn_cardSeason").GetString("text"),
            TimerManager::RefreshTimer(windowEnd - TimerManager::NowT()));
  // Card 4 of group 4 is new, while card 1 of group 0 is already held three times, so the count
  // rises by one.
  CardSeasonController::SaveGainCard(0, {card_season::GetCardId(kSeason, 4, 4), card_season::GetCardId(kSeason, 0, 1)});
  harness.Wait(1);
  EXPECT_EQ(count.GetString("text"), fmt::format("4/{}", kCards)) << "a duplicate adds nothing";
}

TEST_F(CardSeasonTest, TheGroupPageClearsItsNewMarksAndTheArrowsStopAtTheEnds) {
  Enter();
  CardSeasonController::SaveGainCard(0, {card_season::GetCardId(kSeason, 8, 0)});
  ASSERT_TRUE(CardSeasonController::CheckRedPoint());
  PopManager::PopWindowImmediate("CardSeasonCollectPage", {8});
  harness.Wait(1);
  const Json controls = harness.Screen()["controls"];
  EXPECT_EQ(controls.Dump().find("btn_right"), std::string::npos) << "the last group has no right arrow";
  EXPECT_NE(controls.Dump().find("btn_left"), std::string::npos);
  EXPECT_FALSE(CardSeasonController::CheckRedPoint());
  // The seen mark is cleared in the stored save too, so the red point does not come back after a
  // restart.
  EXPECT_FALSE(Stored()["cardSeasonDict"]["1"]["cardGroupList"][8]["CardSingItemList"][0]["check"].Bool());
  harness.Tap("CardSeasonCollectPage/btn_left");
  // One step to the left is group 7, of which the player has no card.
  EXPECT_NE(harness.Screen()["texts"].Dump().find("(0/9)"), std::string::npos);
}

TEST_F(CardSeasonTest, TheCardPageGrowsFromTheCellsSizeAtEveryOpening) {
  Enter(5, StoredSave(kSeason, 0, {{2}}));
  // The second opening is the one that matters: a page that grew from the scale left by the first
  // would end at 1.3 * 1.3 = 1.69.
  for (int opening = 0; opening < 2; ++opening) {
    PopManager::PopWindowImmediate("CardSeasonDetailPage",
                                   {card_season::GetCardId(kSeason, 0, 0), Vec2{200, 300}, false});
    harness.Wait(1);
    ASSERT_TRUE(Open("CardSeasonDetailPage"));
    const engine::Node front = UIManager::FindWindow("CardSeasonDetailPage")->Root().Find("cardFront");
    EXPECT_NEAR(front.Scale().x, 1.3f, 0.01f) << "opening " << opening;
    harness.Tap("CardSeasonDetailPage/closeBtn");
    harness.Wait(0.5);
  }
}

TEST_F(CardSeasonTest, TheEndPageCountsDownAndGoesToTheSeason) {
  Enter();
  // 259199 seconds are 71 hours, 59 minutes and 59 seconds, one second short of three days; the
  // page shows hours beyond 24 instead of days.
  PopManager::PopWindowImmediate("CardSeasonEndPage", {259199});
  harness.Wait(1.5);
  const std::string texts = harness.Screen()["texts"].Dump();
  // The quotes match a whole label, so a 71 inside a longer text does not count.
  EXPECT_NE(texts.find("\"71\""), std::string::npos);
  EXPECT_NE(texts.find("\"59\""), std::string::npos);
  harness.Tap("CardSeasonEndPage/btn_go");
  harness.Wait(1.5);
  EXPECT_TRUE(Open("CardSeasonPage"));
}

TEST_F(CardSeasonTest, AnEndFoundAtTheLoadEndsTheSaveAndTitlesASeasonTheTablesLackWithNothing) {
  // A save of season 0 whose window closed yesterday; the tables hold season 1 only.
  Enter(5, StoredSave(0, 0), {{.id = 30001, .code = "newCard_1", .startT = now - 40 * kDay, .endT = now - kDay}},
        false);
  // The save is ended by the load itself, before the player has reached the page that tells of it.
  EXPECT_EQ(Stored()["state"].Int(), 2);
  // Other start windows may stand before the end page; the last in the list is the top one, and
  // closing it lets the next come.
  for (int i = 0; i < 6 && !Open("CardSeasonEndPage"); ++i) {
    const Json windows = harness.Screen()["windows"];
    if (!windows.Empty()) harness.Tap(windows[windows.Size() - 1].String() + "/closeBtn");
    harness.Wait(1);
  }
  ASSERT_TRUE(Open("CardSeasonEndPage"));
  const std::string texts = harness.Screen()["texts"].Dump();
  // The general sentence says that this card event is over; it needs no season name, and season 0
  // has no row to give one.
  EXPECT_NE(texts.find("本期卡牌活动已经结束，请期待下期活动的开启。"), std::string::npos);
  EXPECT_EQ(texts.find("贝壳湾的四季"), std::string::npos);
  Reload();
  EXPECT_FALSE(Queued("CardSeasonEndPage")) << "a season ends once";
}

TEST(CardSeasonPager, ADragPastAThirdOfThePageTurnsIt) {
  struct Case {
    int page;
    float offset;
    int landed;
  };
  // Pages are 600 wide; a positive offset drags towards the next page.
  for (const Case& c : {Case{1, 181, 2}, Case{1, 179, 1}, Case{2, -200, 1}, Case{3, 300, 3}, Case{1, -300, 1}}) {
    EXPECT_EQ(collections::PageAfterDrag(c.page, 3, c.offset, 600, 0.3f), c.landed) << c.page << " by " << c.offset;
  }
}

TEST_F(CardSeasonTest, TheRulesTurnRoundWithLoopAndComeBackToTheFirstPage) {
  Enter();
  PopManager::PopWindow("CardSeasonPage");
  harness.Wait(1.5);
  ASSERT_TRUE(Open("CardSeasonPage"));
  harness.Tap("CardSeasonPage/btn_rule");
  harness.Wait(0.5);
  collections::PageView* view =
      UIManager::FindWindow("CardSeasonPage")->Root().Find("go_rulePage").Find("view").Get<collections::PageView>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->TotalPage(), 3);
  EXPECT_EQ(view->SelectPage(), 1);
  // MoveRight goes back a page and MoveLeft goes on. Without the loop flag the first page holds;
  // with it, page 1 leads to page 3 and page 3 to page 1.
  view->MoveRight(false);
  EXPECT_EQ(view->SelectPage(), 1);
  view->MoveRight(true);
  EXPECT_EQ(view->SelectPage(), 3);
  view->MoveLeft(true);
  EXPECT_EQ(view->SelectPage(), 1);
  view->MoveLeft(false);
  // Two steps leave the view on page 3, so reopening has something to reset.
  view->MoveLeft(false);
  harness.Tap("btn_close");
  harness.Tap("CardSeasonPage/btn_rule");
  harness.Wait(0.5);
  EXPECT_EQ(view->SelectPage(), 1) << "the rules open on their first page";
}

TEST_F(CardSeasonTest, TheShopSaysWhyItCannotSell) {
  struct Case {
    std::vector<int> counts;
    const char* tip;
  };
  // Row 0 costs ten stars.
  for (const Case& c :
       {Case{{0, 0, 0, 0, 0, 0, 0, 2, 0}, "卡牌星星不足"}, Case{{0, 0, 0, 0, 0, 2, 0, 3, 0}, "卡牌数量不足以购买"}}) {
    Enter(5, StoredSave(kSeason, 0, {c.counts}));
    PopManager::PopWindow("CardSeasonPage");
    harness.Wait(1.5);
    ASSERT_TRUE(Open("CardSeasonPage"));
    harness.Tap("CardSeasonPage/btn_shop");
    harness.Wait(0.5);
    harness.Tap("btn_buy");
    harness.Wait(0.2);
    EXPECT_NE(harness.Screen()["texts"].Dump().find(c.tip), std::string::npos)
        << c.tip << harness.Screen()["texts"].Dump();
    // A refused purchase must not leave its pack behind.
    EXPECT_TRUE(CardSeasonController::SaveData()->cardBagList.empty());
    harness.Stop();
  }
}

TEST_F(CardSeasonTest, TheProfilesCardRowsCountTheSeasonsAlbum) {
  // They read the old album, which no calendar starts, and so showed 0/0 to every player.
  const auto rows = [this] {
    harness.Open("PersonalPage");
    harness.Wait(1);
    EXPECT_TRUE(Open("PersonalPage"));
    std::vector<std::string> shown;
    for (const std::string& text : engine::probe::ShownTexts()) {
      // Keeps the counts, which hold a slash, and the words for "not open yet"; other texts of the
      // page can hold a slash too, so the checks search the list.
      if (text.find('/') != std::string::npos || text == "尚未开启") shown.push_back(text);
    }
    UIManager::CloseIfOpen("PersonalPage");
    harness.Wait(1);
    return shown;
  };
  // All of group 0 and two cards of group 1: 11 of the 81 cards, one group of nine complete.
  Enter(5, StoredSave(kSeason, 0, {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {2, 0, 3}}));
  std::vector<std::string> shown = rows();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "11/81"), shown.end()) << fmt::format("{}", fmt::join(shown, " "));
  EXPECT_NE(std::find(shown.begin(), shown.end(), "1/9"), shown.end()) << fmt::format("{}", fmt::join(shown, " "));
  // A player below the season's level has no album: the rows say so rather than 0/0.
  harness.Stop();
  Enter(4);
  shown = rows();
  // Two rows, one for the cards and one for the groups, and both have to say it.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "尚未开启"), 2) << fmt::format("{}", fmt::join(shown, " "));
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "0/0"), shown.end());
}

}  // namespace
}  // namespace card_season_test
