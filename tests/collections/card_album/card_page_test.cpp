// The album page: a card's first-copy reward and a full group's reward are each paid once, and the gift records hide
// the overlay whatever the backend answers, showing only rows of real cards with outside texts as they stand.
#include "collections/card_album/card_page.h"

#include <gtest/gtest.h>

#include "card_album_fixture.h"
#include "core/rewards/reward_ids.h"
#include "ui/window_registry.h"

namespace {

// The tests prepare a saved album, open its page and a group by taps, and compare what the save
// gained between two marks with what the reward should pay. Ownership is a count for each card,
// while claimed rewards are bits of the group's "reward" mask and the group's own reward is the
// "total" flag. The gift records are tested differently: the server's answer is set first, then
// the page's method is called directly and its rows are read.
class CardAlbumPage : public ::testing::Test, protected test::CardAlbumFixture {
 protected:
  void OpenAlbum() {
    harness.Open("CardPage");
    harness.Wait(1);
  }
  void OpenGroup(int group) {
    harness.Tap("CardPage/cardFront#" + std::to_string(group));
    harness.Wait(0.6);
  }
  // The last entry of the window list is taken as the top one, so at least one window must be open
  // and it must have a closeBtn. The wait lets it finish closing before the next tap.
  void CloseTop() {
    const Json windows = harness.Screen()["windows"];
    harness.Tap(windows[windows.Size() - 1].String() + "/closeBtn");
    harness.Wait(0.6);
  }
};

TEST_F(CardAlbumPage, ACardsRewardAndAFullGroupsRewardArePaidOnce) {
  Start(16, [&] {
    // 510 is 511 without bit 0: all nine cards are owned and cards 1 to 8 are claimed, which
    // leaves card 0's reward and the group's reward to collect.
    harness.SetDocument("player", "/Card/collect/0/1",
                        Json::Parse(R"({"count":[1,1,1,1,1,1,1,1,1],"reward":510,"total":false})"));
  });
  OpenAlbum();
  OpenGroup(1);
  ASSERT_TRUE(Open("CardCollectPage"));
  test::SaveMark before = run.Mark();
  harness.Tap("CardCollectPage/cardFront#0");
  harness.Wait(2);
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), 5) << "the common's first copy";
  EXPECT_EQ(harness.Get("player", "/Card/collect/0/1/reward").Int(), 511);
  CloseTop();  // the received window
  // A fresh mark is needed because gains are measured from it; the old one would still include the
  // 5 energy.
  before = run.Mark();
  harness.Tap("CardCollectPage/cardFront#0");
  harness.Wait(1);
  EXPECT_TRUE(Open("CardDetailPage")) << "a claimed card opens large instead of paying";
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), 0);
  harness.Tap("CardDetailPage/closeBtn");
  harness.Wait(0.5);

  before = run.Mark();
  harness.Tap("cardCollectReceiveBtn");
  harness.Wait(2);
  EXPECT_EQ(run.Gained(before, RewardId::kGem), 50);
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), 200);
  EXPECT_EQ(run.Gained(before, 6300), 2);
  EXPECT_TRUE(harness.Get("player", "/Card/collect/0/1/total").Bool());
  // The first close takes away the received window and the second the group's page, so that the
  // group is opened anew and its button reflects the saved flag.
  CloseTop();
  CloseTop();
  OpenGroup(1);
  EXPECT_FALSE(UIManager::FindWindow("CardCollectPage")->Root().Find("cardCollectReceiveBtn").Active())
      << "the group is paid";
}

TEST_F(CardAlbumPage, TheEarlierSeasonsStandBelowTheRunningOne) {
  Start(16, [&] {
    run.Calendar({{.id = 5,
                   .code = "card_3",
                   .startT = test::kDefaultStart - test::kDay,
                   .endT = test::kDefaultStart + test::kDay}});
    // Three cards have a count above zero, so the progress reads 3/9; the last one's three copies
    // count as one card, not as three.
    harness.SetDocument("player", "/Card/collect/1/2",
                        Json::Parse(R"({"count":[1,0,1,0,0,0,0,0,3],"reward":0,"total":false})"));
  });
  OpenAlbum();
  const engine::Node page = UIManager::FindWindow("CardPage")->Root();
  EXPECT_EQ(page.Find("cardItemPanel").ChildCount(), 9) << "the running season's groups";
  EXPECT_EQ(page.Find("cardSeasonList").ChildCount(), 0) << "the earlier seasons wait for their tab";
  harness.Tap("cardToggles#1");
  harness.Wait(0.5);
  // The blocks are read only after the tab is tapped, since the list is empty until then. Block 1
  // is season 1, the one whose group 2 was saved above.
  const std::vector<engine::Node> blocks = page.Find("cardSeasonList").Children();
  ASSERT_EQ(blocks.size(), 3u) << "seasons 0 to 2";
  EXPECT_EQ(blocks[1].Find("seasonTitle").GetString("text"), "山坡果园");
  EXPECT_EQ(blocks[1].Find("seasonTiles").Children()[2].Find("progressTxt").GetString("text"), "3/9");
  harness.Tap("CardPage/cardFront#0");
  harness.Wait(0.6);
  EXPECT_TRUE(Open("CardCollectPage")) << "an earlier season's group opens as the running one's do";
}

TEST_F(CardAlbumPage, TheGiftRecordsEndTheirOverlayOnEveryAnswer) {
  Start(16);
  OpenAlbum();
  auto* page = dynamic_cast<CardAlbum::CardPage*>(UIManager::FindWindow("CardPage"));
  ASSERT_NE(page, nullptr);
  const engine::Node rows = page->Root().Find("cardRecordItemPanel");
  // Only active rows are counted, because a row can remain in the panel while hidden and the
  // number of children would then be too high.
  const auto shownRows = [&] {
    int shown = 0;
    for (const engine::Node& row : rows.Children()) shown += row.Active() ? 1 : 0;
    return shown;
  };

  struct Case {
    const char* what;
    const char* fault;
    int rows;
  };
  // The body is JSON text inside a JSON string, hence the escaped quotes, which the raw literals
  // pass on unchanged to the parser. The case with a row must stay last, as the checks after the
  // loop read the row it leaves on screen.
  const Case cases[] = {
      {"a refusal", R"({"path": "card/giveRecord", "status": 500})", 0},
      {"no answer", R"({"path": "card/giveRecord", "drop": true})", 0},
      {"a code other than 200", R"({"path": "card/giveRecord", "body": "{\"code\": 500, \"data\": []}"})", 0},
      {"an empty list", R"({"path": "card/giveRecord", "body": "{\"code\": 200, \"data\": []}"})", 0},
      {"two rows, one of a card outside the album",
       R"({"path": "card/giveRecord", "body": "{\"code\": 200, \"data\": [{\"id\": 7, \"cardId\": 10203, \"receiveChannelUid\": \"<b>amy</b>\", \"createTime\": \"2027-01-05 12:00\", \"status\": 0}, {\"id\": 8, \"cardId\": 99999, \"status\": 1}]}"})",
       1},
  };
  for (const Case& c : cases) {
    harness.Server(Json::Parse(std::string(R"({"faults": [)") + c.fault + "]}"));
    // True asks for the cards given away (card/giveRecord) and false for those received
    // (card/receiveRecord); the fault must be set for the matching path before the call.
    page->ShowCardRecord(true);
    harness.Wait(1);
    harness.TakeWarnings();
    // The overlay must be gone on failures as well as on success, or the player would be left
    // behind it.
    EXPECT_FALSE(LoadingPage::IsLoadingShown()) << c.what;
    EXPECT_EQ(shownRows(), c.rows) << c.what;
  }
  const engine::Node row = rows.Children().front();
  // A friend's id shows as it stands: its markup is kept from acting as tags.
  const std::string friendId = row.Find("username").GetString("text");
  // The text must differ from the raw id and still contain the name, so neither passing the tags
  // through nor dropping the whole id satisfies both checks.
  EXPECT_NE(friendId, "<b>amy</b>");
  EXPECT_NE(friendId.find("amy"), std::string::npos);
  EXPECT_TRUE(row.Find("presentBtn").Active()) << "not yet taken";
  EXPECT_FALSE(row.Find("check").Active());

  // A received card shows the day it came, without the time.
  harness.Server(Json::Parse(
      R"({"faults": [{"path": "card/receiveRecord", "body": "{\"code\": 200, \"data\": [{\"id\": 9, \"cardId\": 708, \"giveChannelUid\": \"bo\", \"receiveTime\": \"2027-01-06 08:30\", \"status\": 1}]}"}]})"));
  page->ShowCardRecord(false);
  harness.Wait(1);
  EXPECT_EQ(shownRows(), 1);
  EXPECT_EQ(rows.Children().front().Find("receiveTime").GetString("text"), "2027-01-06");
  EXPECT_FALSE(rows.Children().front().Find("presentBtn").Active());
}

}  // namespace
