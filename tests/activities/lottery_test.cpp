// The scratch lottery's card: the jackpot's gate, the one-click's price, the price of a new card, the shortfall's
// shop, and the end that takes the lottery's windows down.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/lottery/lottery_card.h"
#include "activities/lottery/lottery_week.h"
#include "activities/week_slot.h"
#include "core/clock/timer_manager.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "online/backend/qv_interface.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

// The calendar in SetUp opens the lottery a day before this moment and closes it five days after,
// so the cases start well inside its run.
const int64_t kNoon = engine::FromLocalTime({.year = 2028, .month = 2, .day = 2, .hour = 12});

// A cell's prize is an array of rewards, because the jackpot pays three at once; a plain prize is
// therefore wrapped in an array of one.
Json Prize(int id) { return Json::Array({Json::Object({{"id", id}, {"count", 1}})}); }

/// Sixteen single prizes with the jackpot at `jackpot`.
Json Layout(int jackpot) {
  // The handle is const but the array it refers to still grows: const here doesn't forbid Push.
  const Json layout = Json::Array();
  for (int i = 0; i < 16; ++i) {
    layout.Push(i == jackpot ? Json::Parse(R"([{"id":3601,"count":50},{"id":2300,"count":1},{"id":4400,"count":1}])")
                             : Prize(3600));
  }
  return layout;
}

/// The first `open` cells shown, each with its own prize, skipping the jackpot's.
Json Opened(int open, int jackpot) {
  // A slot holds the index of the prize shown in that cell, or -1 while it is covered. Opened(7,
  // 5) gives 0, 1, 2, 3, 4, 6, 7 and then nine times -1.
  const Json slots = Json::Array();
  int prize = 0;
  for (int i = 0; i < 16; ++i) {
    if (i < open) {
      // Passing over the jackpot leaves fifteen prizes to hand out, so `open` may be at most 15; a
      // sixteenth would get index 16, outside the layout.
      if (prize == jackpot) ++prize;
      slots.Push(prize++);
    } else {
      slots.Push(-1);
    }
  }
  return slots;
}

TEST(LotteryRules, TheJackpotWaitsUntilSevenCellsAreOpen) {
  const Json layout = Layout(5);
  for (int open = 0; open <= 15; ++open) {
    const std::vector<int> candidates = LotteryCard::ScratchCandidates(Opened(open, 5), layout);
    const bool jackpotDrawable = std::find(candidates.begin(), candidates.end(), 5) != candidates.end();
    EXPECT_EQ(jackpotDrawable, open >= 7) << open << " open";
    // One prize fewer is on offer while the jackpot is held back. Six open cells leave 16 - 6 - 1
    // = 9 candidates, and seven leave 16 - 7 = 9 again, because the jackpot joins just as another
    // prize goes.
    EXPECT_EQ(static_cast<int>(candidates.size()), 16 - open - (open >= 7 ? 0 : 1)) << open << " open";
  }
  // With every other prize shown, the jackpot is all that is left.
  EXPECT_EQ(LotteryCard::ScratchCandidates(Opened(15, 5), layout), std::vector<int>{5});
}

TEST(LotteryRules, PricesOfTheOneClickAndOfANewCard) {
  struct Case {
    int round;
    int covered;
    int price;
  };
  // The rows fit the smaller of two numbers: the covered cells, and 12 plus the round, where the
  // round counts up to 3. Round 9 with 16 covered costs 15, five covered cells in round 0 cost 5,
  // and a card with nothing covered costs nothing.
  const Case oneClick[] = {{0, 16, 12}, {1, 16, 13}, {2, 16, 14}, {3, 16, 15}, {9, 16, 15}, {0, 5, 5}, {3, 0, 0}};
  for (const Case& c : oneClick) {
    const Json slots = Json::Array();
    // The open cells hold their own index, so the price has to come from the number of -1 entries
    // and not from the length of the list.
    for (int i = 0; i < 16; ++i) slots.Push(i < c.covered ? -1 : i);
    EXPECT_EQ(LotteryCard::OneClickPrice(Json::Object({{"round", c.round}, {"slot", slots}})), c.price)
        << c.round << "/" << c.covered;
  }
  // The first new card carries no number. After it the price doubles from 5 to 40 and stays there,
  // which the row for 9 checks.
  const std::pair<int, const char*> refresh[] = {{0, "<sprite=3>刷新"},   {1, "<sprite=0>5刷新"},
                                                 {2, "<sprite=0>10刷新"}, {3, "<sprite=0>20刷新"},
                                                 {4, "<sprite=0>40刷新"}, {9, "<sprite=0>40刷新"}};
  for (const auto& [done, label] : refresh) EXPECT_EQ(LotteryCard::RefreshLabel(done), label) << done;
}

// Runs the lottery inside a started game. The cases set tokens in the live save, call
// LotteryCard's static functions or tap the page, and then read the same node back. A failed start
// in SetUp is fatal, so the case's body is then skipped.
class LotteryRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.SetClock(kNoon);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(10));
    harness.SetDocument("player", "/Energy", Json(100));
    run.Calendar({{.code = "LotteryActivity_1", .startT = kNoon - test::kDay, .endT = kNoon + 5 * test::kDay}});
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
  }

  // Fetched anew on each call, since the end of the lottery empties the node. A Set on the
  // returned handle changes the save itself, which is how the cases hand out tokens.
  Json Node() const { return GameData::PlayerData()["WeekActivity"]; }

  test::Harness harness;
  // Built from the harness, so it must stay declared after it: members are constructed in this
  // order and destroyed in reverse.
  test::FeatureRun run{harness};
};

TEST_F(LotteryRunTest, ScratchingACardToItsJackpotDealsTheNext) {
  ASSERT_EQ(Node()["coin"].Int(), 1);
  // A scratch costs one token, so sixteen are enough to open the whole card, and the jackpot has
  // to turn up whatever the draw.
  Node().Set("coin", 16);
  int jackpotAt = -1;
  // The loop must stop at the jackpot, since that draw already deals the next card and a further
  // scratch would open a cell of the new one.
  for (int cell = 0; cell < 16 && jackpotAt < 0; ++cell) {
    const std::optional<LotteryCard::Scratched> drawn = LotteryCard::Scratch(cell);
    ASSERT_TRUE(drawn) << cell;
    if (drawn->jackpot) jackpotAt = cell;
  }
  ASSERT_GE(jackpotAt, 7) << "the jackpot came among the first seven";
  // Cells count from 0, so a jackpot in cell 9 took ten tokens and leaves 16 - 9 - 1 = 6.
  EXPECT_EQ(Node()["coin"].Int(), 16 - jackpotAt - 1);
  EXPECT_EQ(Node()["round"].Int(), 1);
  for (const Json& cell : Node()["slot"].Items()) EXPECT_EQ(cell.Int(), -1);
  // Saved with the draw, before any animation has run.
  EXPECT_EQ(harness.Get("player", "/WeekActivity/round").Int(), 1);
}

TEST_F(LotteryRunTest, TheThirdShortfallOfARunOffersTheShopOnce) {
  Node().Set("coin", 0);
  // The function returns a reference to a running count, set to zero here so that the third
  // refusal below is surely the third.
  LotteryCard::ShortfallCount() = 0;
  // A refused scratch and a refused one-click feed the same count. The third refusal sets it back
  // to 0 and brings up the shop.
  EXPECT_FALSE(LotteryCard::Scratch(0));
  EXPECT_FALSE(LotteryCard::OneClick(12));
  EXPECT_EQ(LotteryCard::ShortfallCount(), 2);
  EXPECT_FALSE(LotteryCard::Scratch(1));
  EXPECT_EQ(LotteryCard::ShortfallCount(), 0);
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("LotteryActivityShopPage"));
  EXPECT_EQ(Node()["slot"][0].Int(), -1);
}

TEST_F(LotteryRunTest, TheOneClickOpensEveryCoveredCellForItsPrice) {
  Node().Set("coin", 20);
  // With fewer than seven cells open this draw can't be the jackpot, so the card stays and fifteen
  // cells remain for the one-click.
  ASSERT_TRUE(LotteryCard::Scratch(0));
  const int price = LotteryCard::OneClickPrice(Node());
  EXPECT_EQ(price, 12);
  const std::optional<LotteryCard::Opened> opened = LotteryCard::OneClick(price);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->cells.size(), 15u);
  EXPECT_EQ(Node()["coin"].Int(), 20 - 1 - 12);
  // The fifteen cells include the jackpot, so the one-click also finishes the card and moves the
  // round on.
  EXPECT_EQ(Node()["round"].Int(), 1);
}

TEST_F(LotteryRunTest, TokensWithoutALotteryArePaidAsEnergy) {
  PopManager::PopWindowImmediate("LotteryActivityPage", {0, 1, true, false});
  harness.Wait(1);
  ASSERT_TRUE(UIManager::FindWindow("LotteryActivityPage"));
  Node().Set("coin", 2);
  // An opening queued with the running lottery's arguments goes with it.
  PopManager::PopWindow("LotteryActivityPage", {0, 2, true, false});
  UIManager::ShowLotteryActivityEnd();
  // The old page went with the lottery; the end's page waits in the queue, alone, to be built anew.
  EXPECT_FALSE(UIManager::FindWindow("LotteryActivityPage") && UIManager::IsWindowOpen("LotteryActivityPage"));
  const std::vector<std::string> pending = PopManager::PendingWindows();
  EXPECT_EQ(std::count(pending.begin(), pending.end(), "LotteryActivityPage"), 1);
  // Two leftover tokens turned into six energy on top of the 100 from SetUp, three for each.
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), 106);
  // Tokens that arrive after the end go by the same rate: four give twelve energy, 106 + 12 = 118.
  // They must not bring the emptied node back to life.
  const Json late = Json::Array({Json::Object({{"id", 3610}, {"count", 4}})});
  GameData::AddReward(late, "", GameData::kGrantSource);
  EXPECT_EQ(GameData::PlayerData()["Energy"].Int(), 118);
  EXPECT_EQ(GameData::PlayerData()["WeekActivity"].Dump(), "{}");
}

TEST_F(LotteryRunTest, TheDrawListShowsOnlyPiecesAndItsTextsAsTheyStand) {
  test::CloseStartWindows(harness);
  // What the backend keeps as it was sent: the time is any text, and an id may name no piece.
  const Json records = Json::Parse(R"([
      {"rewardId":3600,"rewardNum":9,"rewardTime":"<color=#ff0000>2028</color>","activityCode":"MusicFestival"},
      {"rewardId":99999,"rewardNum":1,"rewardTime":"t","activityCode":"MusicFestival"}])");
  for (const Json& record : records.Items()) {
    // Saving runs as a task in the timer's scope, one for each record; the wait after the loop
    // gives both time to finish before the page asks for the list.
    engine::Start(TimerManager::Scope(), QVInterface::SaveRewardRecord(Json::Array({record})));
  }
  harness.Wait(1);
  PopManager::PopWindowImmediate("LotteryActivityPage", {0, 1, true, false});
  harness.Wait(1);
  // Every cell of the card takes its tap, the one under the hint hand too.
  int cells = 0;
  // The cells share one path, so they are counted by exact comparison. A cell missing from the
  // controls would make the sum fall short of 16.
  for (const Json& control : harness.Screen()["controls"].Items()) {
    cells += control.String() == "MainScene/LotteryActivityPage/button" ? 1 : 0;
  }
  EXPECT_EQ(cells, 16);
  harness.Tap("LotteryActivityPage/lotteryActivityRecordBtn");
  harness.Wait(1);
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
  const engine::Node page = UIManager::FindWindow("LotteryActivityPage")->Root();
  const engine::Node list = page.Find("lotteryActivityRecordList/content");
  int rows = 0;
  for (const engine::Node& row : list.Children()) {
    // Inactive rows aren't on screen, so they don't count as records.
    if (!row.Active()) continue;
    ++rows;
    EXPECT_EQ(row.Find("count").GetString("text"), "x9");
    EXPECT_NE(row.Find("time").GetString("text"), "<color=#ff0000>2028</color>") << "the reply's markup was obeyed";
  }
  EXPECT_EQ(rows, 1) << "only the record of a catalogue piece is shown";

  // A refused request takes the overlay away too, and leaves the list empty.
  harness.Tap("LotteryActivityPage/lotteryActivityRecordCloseBtn");
  harness.Wait(1);
  // The fault is set while the game runs, so the first request above succeeds and the next one for
  // the list gets a 500.
  harness.Server(Json::Object({{"faults", Json::Array({Json::Object({{"path", "draw/last50"}, {"code", 500}})})}}));
  harness.Tap("LotteryActivityPage/lotteryActivityRecordBtn");
  harness.Wait(1);
  EXPECT_FALSE(LoadingPage::IsLoadingShown());
  EXPECT_TRUE(page.Find("lotteryActivityRecordEmpty").Active());
}

}  // namespace
