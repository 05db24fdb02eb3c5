// The houseboat race: its weekend start windows, the rivals on spent energy and on the timer, the lanes' places and
// ranks, a race served and settled once, a late settlement that counts the timed rival only to the finish, and a race
// dropped a day after its start, and its card on the order bar.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/houseboat/houseboat_card.h"
#include "activities/houseboat/houseboat_controller.h"
#include "activities/houseboat/houseboat_page.h"
#include "board/chess_board.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/order_controller.h"
#include "board/orders/taking_goods.h"
#include "board/slot.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/platform/probe.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/window_registry.h"

namespace {

int64_t At(int day, int hour, int minute = 0, int second = 0) {
  return engine::FromLocalTime(
      {.year = 2027, .month = 1, .day = day, .hour = hour, .minute = minute, .second = second});
}

/// Saturday 9 January 2027, 10:00: the weekend's first window opens.
const int64_t kSaturday = At(9, 10);
constexpr int kAllGuidesStarted = 0x7fffffff;
constexpr int kFirstFreeCell = 40;

class HouseboatTest : public ::testing::Test {
 protected:
  /// A player at the race's level on the main screen; `race`, when given, is the saved record.
  void Enter(int64_t at, const Json& race = {}, int level = 12, const std::function<void()>& ready = {}) {
    harness.SetClock(at);
    harness.NewSave();
    harness.SetDocument("player", "/Level", level);
    harness.SetDocument("player", "/SideGuide", kAllGuidesStarted);
    harness.SetDocument("player", "/Coin", 5000);
    for (int cell = kFirstFreeCell; cell < kFirstFreeCell + 3; ++cell) {
      harness.SetDocument("board", "/Slot/" + std::to_string(cell), Json::Object());
    }
    if (!race.IsNull()) harness.SetDocument("player", "/HouseBoatData", race);
    harness.Server(Json::Parse(R"({"calendar": {"built": []}})"));
    if (ready) ready();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    test::CloseStartWindows(harness);
  }
  void EnterBoard() {
    harness.Tap("enterCookBtn");
    harness.Wait(3);
  }
  Json Race() { return harness.Get("player", "/HouseBoatData"); }
  /// A running race's record, its player on lane 2.
  static Json Running(int64_t start, const char* grades = "[0, 0, 0, 0, 0]") {
    Json race = Json::Parse(fmt::format(R"({{"startT": {0}, "endT": {1}, "useEnergyList": [0, 0, 0, 0], "track": 2,
        "isGain": false, "grades": {2}, "orderIndex": 0, "aiAddTime": {0}}})",
                                        start, start + 3600, grades));
    return race;
  }
  int Queued(int id) {
    int count = 0;
    for (const Json& entry : harness.Get("board", "/Reward").Items()) {
      if ((entry.IsObject() ? entry["id"].Int() : entry.Int()) == id) ++count;
    }
    return count;
  }

  static bool Shows(std::string_view text) {
    for (const std::string& shown : engine::probe::ShownTexts()) {
      if (shown == text) return true;
    }
    return false;
  }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST(HouseboatPageRules, TheCountdownShowsTwoDigitsOfMinutesAndSeconds) {
  struct Case {
    int64_t remaining;
    const char* minute;
    const char* second;
  };
  const Case cases[] = {{545, "09", "05"}, {760, "12", "40"}, {3600, "60", "00"}, {0, "00", "00"}, {-30, "00", "00"}};
  for (const Case& c : cases) {
    const std::array<std::string, 2> texts = HouseBoatPage::TimeTexts(c.remaining);
    EXPECT_EQ(texts[0], c.minute) << c.remaining;
    EXPECT_EQ(texts[1], c.second) << c.remaining;
  }
}

TEST_F(HouseboatTest, ARaceStartsOnlyInsideTheWeekendWindowsBothEndsIncluded) {
  Enter(At(7, 12));
  struct Case {
    int64_t now;
    bool race;
  };
  const Case cases[] = {
      {At(9, 9, 59, 59), false}, {kSaturday, true},  {At(9, 23), true},      {At(9, 23, 0, 1), false},
      {At(10, 10), true},        {At(10, 23), true}, {At(10, 23, 1), false}, {At(8, 12), false},
  };
  for (const Case& c : cases) {
    TimerManager::Clock().nowT = c.now;
    HouseBoatController::ResetGameTime();
    const Json saved = GameData::PlayerData()["HouseBoatData"];
    EXPECT_EQ(saved["startT"].Long(), c.race ? c.now : 0) << c.now;
    EXPECT_EQ(saved["endT"].Long(), c.race ? c.now + 3600 : 0) << c.now;
    // The lanes are filled and saved whether or not a race starts.
    EXPECT_EQ(saved["grades"].Size(), 5) << c.now;
    EXPECT_EQ(saved["useEnergyList"].Size(), 4) << c.now;
  }
}

TEST_F(HouseboatTest, EnergyRivalsStepOncePerSpendingAndKeepTheRest) {
  Enter(kSaturday + 60, Running(kSaturday));
  HouseBoatController::FirstCheckSettle();
  ASSERT_TRUE(HouseBoatController::CheckActivityOpen());
  // Rival 0 had 29 counted: 20 more give it one step and leave 19.
  GameData::PlayerData()["HouseBoatData"].Set("useEnergyList", Json::Parse("[29, 0, 0, 0]"));
  HouseBoatController::FirstCheckSettle();
  HouseBoatController::CheckEnergyUse(-20);
  Json saved = GameData::PlayerData()["HouseBoatData"];
  EXPECT_EQ(saved["useEnergyList"].Ints(), (std::vector<int>{19, 20, 20, 20}));
  EXPECT_LE(saved["grades"][0].Int(), 2);

  // From empty counters one large spending gives each rival a single step; the timed rival (lane 3 here) none.
  GameData::PlayerData()["HouseBoatData"].Set("useEnergyList", Json::Parse("[0, 0, 0, 0]"));
  GameData::PlayerData()["HouseBoatData"].Set("grades", Json::Parse("[0, 0, 0, 0, 0]"));
  HouseBoatController::FirstCheckSettle();
  HouseBoatController::CheckEnergyUse(-250);
  saved = GameData::PlayerData()["HouseBoatData"];
  EXPECT_EQ(saved["useEnergyList"].Ints(), (std::vector<int>{220, 200, 180, 150}));
  const std::vector<int> grades = saved["grades"].Ints();
  EXPECT_GE(grades[1], 2);
  EXPECT_LE(grades[1], 4);
  EXPECT_EQ(grades[2], 0) << "the player's lane";
  EXPECT_EQ(grades[3], 0) << "the timed rival";
  EXPECT_GE(grades[4], 3);
  EXPECT_LE(grades[4], 8);
}

TEST_F(HouseboatTest, PlacesAndRanksFollowThePoints) {
  Enter(kSaturday + 60, Running(kSaturday));
  struct Case {
    const char* grades;
    std::vector<float> rate;
    int maxTrack;
    int rank;
  };
  const Case cases[] = {
      {"[0, 0, 0, 0, 0]", {0, 0, 0, 0, 0}, 2, 0},            // no points: the player leads
      {"[10, 20, 20, 5, 0]", {0.5f, 1, 1, 0.25f, 0}, 2, 0},  // a tie goes to the player
      {"[30, 20, 10, 40, 0]", {0.75f, 0.5f, 0.25f, 1, 0}, 3, 3},
  };
  for (const Case& c : cases) {
    GameData::PlayerData()["HouseBoatData"].Set("grades", Json::Parse(c.grades));
    HouseBoatController::FirstCheckSettle();
    int maxTrack = 0;
    const std::vector<float> rate = HouseBoatController::GetTrackRate(maxTrack);
    for (int lane = 0; lane < 5; ++lane) EXPECT_FLOAT_EQ(rate[lane], c.rate[lane]) << c.grades << " lane " << lane;
    EXPECT_EQ(maxTrack, c.maxTrack) << c.grades;
    EXPECT_EQ(HouseBoatController::CheckRank(0, true), c.rank) << c.grades;
  }
}

TEST_F(HouseboatTest, AServedRaceIsSettledOnceAndAWinQueuesThePieces) {
  Enter(kSaturday);
  EnterBoard();
  // The start queued the page with the lanes already saved.
  ASSERT_TRUE(UIManager::IsWindowOpen("HouseBoatPage"));
  EXPECT_EQ(Race()["grades"].Size(), 5);
  harness.Tap("btn_open");
  harness.Wait(1);
  harness.Tap("HouseBoatPage/closeBtn");
  harness.Wait(1);
  HouseboatCard* card = HouseboatCard::Running();
  ASSERT_NE(card, nullptr);
  const std::vector<int> goods = HouseBoatController::OrderList();
  for (size_t i = 0; i < goods.size(); ++i)
    ChessBoard::SlotAt(kFirstFreeCell + static_cast<int>(i))->PlaceElement(goods[i]);
  ChessBoard::RefreshTaskList();
  harness.Wait(0.5);
  ASSERT_TRUE(card->completed);
  card->OrderServeBegin();
  harness.Wait(2);
  const int track = Race()["track"].Int();
  EXPECT_GT(Race()["grades"][track].Int(), 0);

  // A lead that no rival can catch in the hour.
  HouseBoatController::AddGrade(500);
  harness.Wait(3600);
  EXPECT_TRUE(Race()["isGain"].Bool());
  EXPECT_EQ(Queued(2500), 1);
  EXPECT_EQ(Queued(4802), 1);
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  EnterBoard();
  harness.Wait(5);
  EXPECT_EQ(Queued(2500), 1);
  EXPECT_EQ(Queued(4802), 1);
}

TEST_F(HouseboatTest, ALateSettlementCountsTheTimedRivalOnlyToTheFinish) {
  // The player led by 40 at the finish; the timed rival (lane 3) gets at most six steps of 6.
  Enter(kSaturday + 3600 + 10 * 3600, Running(kSaturday, "[0, 0, 40, 0, 0]"));
  HouseBoatController::FirstCheckSettle();
  const Json race = GameData::PlayerData()["HouseBoatData"];
  EXPECT_TRUE(race["isGain"].Bool());
  EXPECT_GE(race["grades"][3].Int(), 24);
  EXPECT_LE(race["grades"][3].Int(), 36);
  EXPECT_EQ(race["aiAddTime"].Long(), kSaturday + 6 * 540);
  EXPECT_EQ(Queued(2500), 1);
}

TEST_F(HouseboatTest, ARaceLeftUnsettledForADayIsDroppedUnpaid) {
  Enter(kSaturday + 24 * 3600 + 60, Running(kSaturday, "[0, 0, 40, 0, 0]"));
  HouseBoatController::FirstCheckSettle();
  EXPECT_FALSE(GameData::PlayerData()["HouseBoatData"]["isGain"].Bool());
  EnterBoard();
  // Sunday 10:01 is inside Sunday's window: the old record gives way to a new race.
  EXPECT_GT(Race()["startT"].Long(), kSaturday + 24 * 3600);
  EXPECT_FALSE(Race()["isGain"].Bool());
  EXPECT_EQ(Queued(2500), 0);
}

TEST_F(HouseboatTest, OnlyTheFirstBoardEntryOfARunMayStartARace) {
  Enter(At(9, 9, 58));
  EnterBoard();
  EXPECT_EQ(Race()["startT"].Long(), 0);
  harness.Tap("exitCookButton");
  harness.Wait(200);
  test::CloseStartWindows(harness);
  ASSERT_GT(TimerManager::NowT(), kSaturday);
  EnterBoard();
  EXPECT_EQ(Race()["startT"].Long(), 0);
  EXPECT_EQ(HouseboatCard::Running(), nullptr);
}

// The card is built with the bar whether or not a race runs.
TEST_F(HouseboatTest, TheCardCountsEachGoodOnceAndPaysItsPriceOnce) {
  Enter(At(9, 9, 58), {}, 12, [this] {
    harness.Server(Json::Object({{"switches", Json::Object({{"piggySwitch", 10}})}}));
    Json slots = Json::Array();
    for (int cell = 0; cell < ChessBoard::kMaxRow * ChessBoard::kMaxColumn; ++cell) slots.Push(Json::Object());
    harness.SetDocument("board", "/Slot", slots);
    for (const auto& [cell, id] : {std::pair{40, 103}, std::pair{41, 201}}) {
      harness.SetDocument(
          "board", "/Slot/" + std::to_string(cell),
          Json::Object({{"id", id}, {"mask", 0}, {"cdT", 0}, {"total", 0}, {"round", 0}, {"pt", false}}));
    }
  });
  EnterBoard();
  HouseboatCard* card = OrderBarSlots::Widget(HouseboatCard::kName).Get<HouseboatCard>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->Root().Parent().SiblingIndex(), HouseboatCard::kPlace) << "the card's own place";
  // The card as a running race would fill it.
  OrderBarSlots::Show(HouseboatCard::kName, true);
  card->orderGoods = {103, 103, 201};
  EXPECT_FALSE(card->CheckOrderComplete()) << "one piece on the board for two goods";

  card->orderGoods = {103, 201};
  card->price = 23;
  card->RefreshReward();
  EXPECT_TRUE(Shows("+23"));
  EXPECT_TRUE(Shows("+3")) << "a grade for every ten coins, rounded up";
  card->OnOrderStateChange(card->CheckOrderComplete(), false);
  ASSERT_TRUE(card->completed);
  const int coins = GameData::PlayerData()["Coin"].Int();
  const int bank = GameData::PlayerData()["PiggyBank"]["coin"].Int();
  // The last good goes before the card has heard of it, so that the card finishes, and takes its next goods, at once.
  ChessBoard::RemoveChess(*ChessBoard::SlotAt(41));
  const engine::Button serve = card->Root().Find("serveButton");
  ASSERT_TRUE(serve.Active());
  serve.Click();
  serve.Click();
  harness.Wait(4);
  EXPECT_EQ(GameData::PlayerData()["Coin"].Int() - coins, 23) << "paid once";
  EXPECT_EQ(GameData::PlayerData()["PiggyBank"]["coin"].Int() - bank, 2) << "from the served order's own price";
  EXPECT_TRUE(harness.Get("board", "/Slot/40").Empty());
}

}  // namespace
