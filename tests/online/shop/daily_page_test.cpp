// The daily packs' page: each pack sells while today's bit is clear, and the rewards for packs bought in all open at
// three, five and seven and are claimed once each.
#include "online/shop/daily_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"
#include "support/harness.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

class Daily : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    harness.TakeErrors();
  }
  // Puts the given pack state into the running game's save and shows the page with it. The refresh
  // matters when the page is still open from an earlier call, as in the table test, which calls
  // this once per case without closing the window.
  DailyPage* Open(const Json& daily) {
    GameData::PlayerData().Set("DailyPack", daily);
    UIManager::OpenWindow("DailyPage");
    harness.Wait(1);
    auto* page = dynamic_cast<DailyPage*>(UIManager::FindWindow("DailyPage"));
    page->RefreshWindow();
    return page;
  }
  /// Each cumulative row as its count text and one letter: L locked, C claimable, R received.
  static std::vector<std::string> Rows(const DailyPage& page) {
    std::vector<std::string> rows;
    for (const engine::Node& row : page.Root().FindAll("dailyReward")) {
      const std::string title = row.Find("title").GetString("text");
      // The count stands between the first '>' and the next '<' of the marked-up title. Without
      // any tag, npos + 1 wraps to 0 and the whole title is taken.
      const size_t from = title.find('>') + 1;
      const std::string count = title.substr(from, title.find('<', from) - from);
      // The first active mark wins, in the order lock, claim button, received mark. A row with
      // none of them gives '-', which no test expects.
      const char state = row.Find("lock").Active()           ? 'L'
                         : row.Find("claimBtn").Active()     ? 'C'
                         : row.Find("receivedMark").Active() ? 'R'
                                                             : '-';
      rows.push_back(count + state);
    }
    return rows;
  }
  // The buttons come in page order, so element 0 belongs to the pack of state bit 0.
  static std::vector<bool> PayShown(const DailyPage& page) {
    std::vector<bool> shown;
    for (const engine::Node& button : page.Root().FindAll("payBtn")) shown.push_back(button.Active());
    return shown;
  }

  test::Harness harness;
};

TEST_F(Daily, TheRowsShowTheTotalUpToTheirTargetAndThePacksNotYetBoughtToday) {
  struct Case {
    const char* name;
    // state has one bit per pack bought today and receive one bit per claimed row, while count is
    // the total bought. State 2 is binary 10, so the second pack's button is hidden. Count 4 with
    // receive 1 gives "3/3R", "4/5L" and "4/7L", each count stopping at its row's target.
    int state, count, receive;
    std::vector<std::string> rows;
    std::vector<bool> pay;
  };
  const Case cases[] = {
      {"a new save", 0, 0, 0, {"0/3L", "0/5L", "0/7L"}, {true, true}},
      {"a total below zero shows as zero", 0, -2, 0, {"0/3L", "0/5L", "0/7L"}, {true, true}},
      {"seven bought, none claimed", 2, 7, 0, {"3/3C", "5/5C", "7/7C"}, {true, false}},
      {"four bought, the first claimed", 3, 4, 1, {"3/3R", "4/5L", "4/7L"}, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DailyPage* page = Open(Json::Object({{"state", c.state}, {"count", c.count}, {"receive", c.receive}}));
    EXPECT_EQ(Rows(*page), c.rows);
    EXPECT_EQ(PayShown(*page), c.pay);
  }
}

TEST_F(Daily, EachRowPaysOnceAndOnlyWhenReached) {
  DailyPage* page = Open(Json::Object({{"state", 0}, {"count", 5}, {"receive", 0}}));
  const int energy = harness.Get("player", "/Energy").Int();
  // Rows count from 0, so this asks for the row of seven while five are bought.
  page->Claim(2);
  EXPECT_EQ(GameData::PlayerData()["DailyPack"]["receive"].Int(), 0) << "seven are needed";
  harness.Tap("DailyPage/claimBtn#1");
  harness.Wait(1);
  EXPECT_EQ(harness.Get("player", "/Energy").Int() - energy, 200);
  // Row 1 sets bit 1, so the mask goes from 0 to 2 although row 0 is still unclaimed.
  EXPECT_EQ(harness.Get("player", "/DailyPack/receive").Int(), 2);
  // Goes past the button, which the received row no longer shows, to check that Claim itself
  // refuses.
  page->Claim(1);
  EXPECT_EQ(harness.Get("player", "/Energy").Int() - energy, 200) << "a row pays once";
  EXPECT_EQ(Rows(*page), (std::vector<std::string>{"3/3C", "5/5R", "5/7L"}));
}

TEST_F(Daily, APackBoughtWithTapsIsPaidCountedAndNotOfferedAgainToday) {
  Open(Json::Object({{"state", 0}, {"count", 2}, {"receive", 0}}));
  harness.Server(Json::Object({{"pay", "accept"}}));
  const int gems = harness.Get("player", "/Gem").Int();
  harness.Tap("DailyPage/payBtn#1");
  harness.Wait(5);
  EXPECT_EQ(harness.Get("player", "/Gem").Int() - gems, 200);
  // The second pack sets bit 1 of state, giving 2, and the total goes from 2 to 3. Buying claims
  // no row, so receive stays 0.
  EXPECT_EQ(harness.Get("player", "/DailyPack"), Json::Object({{"state", 2}, {"count", 3}, {"receive", 0}}));
  const auto* page = dynamic_cast<DailyPage*>(UIManager::FindWindow("DailyPage"));
  EXPECT_EQ(PayShown(*page), (std::vector<bool>{true, false}));
  // The third purchase reaches the first target, so its row changes from locked to claimable.
  EXPECT_EQ(Rows(*page).front(), "3/3C");
}

}  // namespace
