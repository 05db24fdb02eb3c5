// The bake event as a player meets it, by real taps: the notice and the tutorial it starts, the page from the side
// entry and from the board's widget, a game of placing, merging, a producer and a cash-in, a kill right after a
// product, and the end while away and while playing, each paid once. Then the board's drops into the gain stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "events/bake/bake_controller.h"
#include "events/bake/bake_page.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace bake_test {
namespace {

constexpr int64_t kStart = test::kDefaultStart;
constexpr int64_t kEnd = kStart + 3 * test::kDay;
constexpr int kCoin = 2000;
/// The first tap producer of the packaged rows: a coin, piece 0 and a coin.
constexpr int kTapProducer = 3;
constexpr int kBag = 3;

BakeController& Bake() { return BakeController::Instance(); }

bool Shows(test::Harness& harness, std::string_view text) {
  for (const Json& shown : harness.Screen()["texts"].Items()) {
    if (shown.String() == text) return true;
  }
  return false;
}

bool ControlShown(test::Harness& harness, std::string_view name) {
  for (const Json& control : harness.Screen()["controls"].Items()) {
    const std::string path = control.String();
    if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) return true;
  }
  return false;
}

int StoredId(int cell) { return GameData::PlayerData()["BakeSaveData"]["slots"][cell]["id"].Int(); }

class BakeRoad : public testing::Test {
 protected:
  void SetUp() override {
    run.Calendar(
        {{.id = 61001, .code = "BakeActivity_0", .startT = kStart - 2 * test::kDay - test::kHour, .endT = kEnd}});
  }

  /// A new player at level 8 whose decoration season is already over, started at `at`.
  void StartNew(int64_t at = kStart) {
    harness.SetClock(at);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(8));
    harness.SetDocument("player", "/Event", Json::Parse(R"({"startT":1,"endT":2,"step":2,"extend":1,"point":0})"));
    ASSERT_TRUE(harness.Start());
    harness.Wait(3);
  }
  /// Taps the windows that the start queued away, the top one first, until `window` is on top.
  void CloseUntil(std::string_view window) {
    for (int i = 0; i < 6; ++i) {
      const Json windows = harness.Screen()["windows"];
      ASSERT_FALSE(windows.Empty()) << "no " << window << " came";
      const std::string top = windows[windows.Size() - 1].String();
      if (top == window) return;
      harness.Tap(top + "/closeBtn");
      harness.Wait(1);
    }
    FAIL() << window << " never came to the top";
  }
  /// The upgrade window that a new level opens, closed once it may be.
  void CloseUpgrade() {
    harness.Wait(2.5);
    if (ControlShown(harness, "btn_upgradeClose")) {
      harness.Tap("BakePage/btn_upgradeClose");
      harness.Frames(2);
    }
  }
  /// The tutorial's first steps, each on the control that it points at: the entry, the rules and their close.
  void TutorialThroughTheRules() {
    harness.Tap("btn_bake");
    harness.Wait(2);
    if (!Page()) return;
    harness.Tap("BakePage/btn_rule");
    harness.Wait(3);
    harness.Tap("BakePage/btn_closeRule");
    harness.Wait(1);
  }
  void Cell(int cell) { harness.Tap("BakePage/cell" + std::to_string(cell)); }
  void Merge(int from, int to) {
    harness.Drag("BakePage/cell" + std::to_string(from), "BakePage/cell" + std::to_string(to));
    harness.Frames(30);
  }
  /// Stopped: the stored bake board holds these pieces and nothing else, its stack empty.
  void StoreBoard(const std::vector<std::pair<int, int>>& pieces) {
    Json slots = Json::Array();
    for (int cell = 0; cell < kBakeCells; ++cell) {
      int id = kBakeEmpty;
      for (const auto& piece : pieces) id = piece.first == cell ? piece.second : id;
      slots.Push(Json::Object({{"id", id}, {"useTime", 0}}));
    }
    harness.SetDocument("player", "/BakeSaveData/slots", slots);
    harness.SetDocument("player", "/BakeSaveData/gainSlots", Json::Array());
  }
  static BakePage* Page() { return dynamic_cast<BakePage*>(UIManager::FindWindow("BakePage")); }

  test::Harness harness;
  test::FeatureRun run{harness};
};

TEST_F(BakeRoad, TheNoticeStartsTheTutorialThroughThePageAndThenThePagePlays) {
  StartNew();
  CloseUntil("BakeNoticePage");
  EXPECT_TRUE(Shows(harness, "和庞师傅一起开启创意烘焙之旅"));
  harness.Tap("BakeNoticePage/btn_start");
  harness.Wait(1);
  ASSERT_TRUE(GuidePage::isGuiding()) << "closing the notice starts the tutorial";

  // The tutorial's steps, each on the control that it points at.
  TutorialThroughTheRules();
  ASSERT_NE(Page(), nullptr);
  harness.Tap("BakePage/btn_bubble");
  CloseUpgrade();
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_TRUE(Page()->MouseEnable());
  EXPECT_EQ(StoredId(0), 0);

  // The other two waiting pieces, then the merges up to a chance producer.
  harness.Tap("BakePage/btn_bubble");
  CloseUpgrade();
  harness.Tap("BakePage/btn_bubble");
  CloseUpgrade();
  EXPECT_EQ(StoredId(1), 1);
  EXPECT_EQ(StoredId(2), 0);
  Merge(2, 0);
  EXPECT_EQ(StoredId(0), 1);
  EXPECT_EQ(StoredId(2), kBakeEmpty);
  Merge(0, 1);
  CloseUpgrade();
  EXPECT_EQ(StoredId(1), 2);
  EXPECT_EQ(GameData::PlayerData()["BakeSaveData"]["milestone"].Int(), 2);
  EXPECT_TRUE(ControlShown(harness, "btn_start")) << "with the stack empty the page leads to the board";
}

// A tutorial that waited its turn may begin after the waiting pieces have all been placed: its step on the bubble
// would point at a hidden button under a mask that takes every other tap.
TEST_F(BakeRoad, ATutorialThatComesAfterThePiecesArePlacedEndsAtTheRulesClose) {
  StartNew();
  CloseUntil("BakeNoticePage");
  harness.Tap("BakeNoticePage/btn_start");
  harness.Wait(1);
  ASSERT_TRUE(GuidePage::isGuiding());
  while (Bake().GainCount() > 0) Bake().GetGainSlot();

  TutorialThroughTheRules();
  ASSERT_NE(Page(), nullptr);
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_TRUE(Page()->MouseEnable());
  EXPECT_TRUE(ControlShown(harness, "BakePage/btn_close")) << "the page can still be left";
}

TEST_F(BakeRoad, FromTheWidgetATapProducerPaysACoinOnceEvenAcrossAKill) {
  StartNew();
  test::CloseStartWindows(harness);
  harness.Stop();
  StoreBoard({{11, 2}, {12, 2}});
  harness.SetDocument("player", "/BakeSaveData/milestone", Json(2));
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  test::CloseStartWindows(harness);

  harness.Tap("enterCookBtn");
  harness.Wait(3);
  test::CloseStartWindows(harness);
  harness.Tap("cookSlider_Bake/btn_activty");
  harness.Wait(1);
  ASSERT_NE(Page(), nullptr) << "the widget opens the page";

  Merge(11, 12);
  CloseUpgrade();
  ASSERT_EQ(StoredId(12), kTapProducer);
  ASSERT_TRUE(Page()->MouseEnable());
  // The merge left the producer selected: one tap uses it, and a coin lands in the nearest free cell.
  Cell(12);
  harness.Frames(40);
  ASSERT_EQ(StoredId(7), kCoin);
  const Json before = harness.Get("player", "/BakeSaveData");

  // A kill right after the product: the same producer and product come back, and the next tap gives the next one.
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  test::CloseStartWindows(harness);
  EXPECT_EQ(harness.Get("player", "/BakeSaveData").Dump(), before.Dump());
  harness.Tap("btn_bake");
  harness.Wait(2);
  ASSERT_NE(Page(), nullptr) << "the side entry opens the page";
  Cell(12);
  Cell(12);
  harness.Frames(40);
  EXPECT_EQ(StoredId(8), 0) << "the producer's second product";
  EXPECT_EQ(GameData::PlayerData()["BakeSaveData"]["slots"][12]["useTime"].Int(), 2);

  // The coin cashes in at its price, and its cell empties.
  const test::SaveMark mark = run.Mark();
  Cell(7);
  Cell(7);
  harness.Frames(60);
  EXPECT_GT(run.Gained(mark, RewardId::kCoin), 0);
  EXPECT_EQ(StoredId(7), kBakeEmpty);
}

TEST_F(BakeRoad, TheEndWhileAwayPaysOnceWithItsNotice) {
  StartNew();
  test::CloseStartWindows(harness);
  harness.Stop();
  StoreBoard({{3, kCoin}, {4, kCoin}, {9, 5}});
  const test::SaveMark before = run.Mark();
  harness.SetClock(kEnd + test::kHour);
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  CloseUntil("BakeNoticePage");
  EXPECT_TRUE(Shows(harness, "活动已结束，未领取的奖励已发放。"));
  harness.Tap("BakeNoticePage/btn_start");
  harness.Wait(1);
  EXPECT_FALSE(ControlShown(harness, "btn_bake"));
  EXPECT_EQ(run.Gained(before, kCoin), 2) << "the coins go to the board's reward queue";
  EXPECT_TRUE(GameData::PlayerData()["BakeSaveData"].IsNull());

  ASSERT_TRUE(run.ComeBackAt(kEnd + 2 * test::kHour));
  EXPECT_EQ(run.Gained(before, kCoin), 2) << "a second start pays nothing";
  EXPECT_TRUE(GameData::PlayerData()["BakeSaveData"].IsNull());
}

TEST_F(BakeRoad, TheEndWhilePlayingClosesThePageAndPaysOnce) {
  StartNew(kEnd - 30);
  test::CloseStartWindows(harness);
  harness.Stop();
  StoreBoard({{3, kCoin}});
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  test::CloseStartWindows(harness);
  const test::SaveMark before = run.Mark();
  harness.Tap("btn_bake");
  harness.Wait(1);
  ASSERT_NE(Page(), nullptr);

  run.RunUntil(kEnd + 5);
  EXPECT_EQ(Page(), nullptr) << "the page closes and is destroyed";
  EXPECT_FALSE(ControlShown(harness, "btn_bake"));
  EXPECT_TRUE(Shows(harness, "活动已结束，未领取的奖励已发放。"));
  EXPECT_EQ(run.Gained(before, kCoin), 1);
  EXPECT_TRUE(GameData::PlayerData()["BakeSaveData"].IsNull());

  ASSERT_TRUE(run.ComeBackAt(kEnd + test::kHour));
  EXPECT_EQ(run.Gained(before, kCoin), 1) << "and the next start pays nothing more";
}

// ---- The board's drops ----

class BakeDrops : public BakeRoad {
 protected:
  /// A bag on the main board's corner, produced from `count` times; the gain stack's pieces that it brought.
  std::vector<int> Produce(int level, int costMultiple, int64_t stopwatch, int count) {
    harness.SetClock(kStart);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(level));
    harness.SetDocument("player", "/Energy", Json(100));
    Json slots = Json::Array();
    for (int cell = 0; cell < 63; ++cell) {
      slots.Push(cell == 24 ? Json::Object(
                                  {{"id", kBag}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}, {"pt", false}})
                            : Json::Object());
    }
    harness.SetDocument("board", "/Slot", slots);
    harness.SetDocument("board", "/CostMultiple", Json(costMultiple));
    harness.SetDocument("board", "/Stopwatch", Json(stopwatch));
    EXPECT_TRUE(harness.Start());
    harness.Wait(3);
    test::CloseStartWindows(harness);
    harness.Tap("enterCookBtn");
    harness.Wait(3);
    test::CloseStartWindows(harness);
    // Every roll a drop, so that what drops is the rule's and not the luck's.
    Bake().InitConfig(Bake().StartT(), Bake().EndT(), Bake().UnLockLevel(), 100);
    const int before = Bake().GainCount();
    // The first tap selects the bag; each further one produces.
    harness.Tap("cell:24");
    for (int i = 0; i < count; ++i) {
      harness.Tap("cell:24");
      harness.Frames(40);
    }
    std::vector<int> dropped;
    if (Bake().SaveData()) {
      const std::vector<int>& stack = Bake().SaveData()->gainSlots;
      dropped.assign(stack.begin() + before, stack.end());
    }
    harness.Stop();
    return dropped;
  }
};

TEST_F(BakeDrops, PaidProductionsDropAPieceABoostedOneALevelHigherAndFreeOnesNothing) {
  struct Case {
    const char* name;
    int level;
    int costMultiple;
    int64_t stopwatch;
    std::set<int> pieces;  ///< What may drop; empty: nothing does.
  };
  const Case cases[] = {
      {"paid", 8, 0, 0, {0, 1}},
      {"boosted", 8, 1, 0, {1, 2}},
      {"in the stopwatch's free time", 8, 0, kStart + test::kHour, {}},
      {"below the event's level", 7, 0, 0, {}},
  };
  constexpr int kProductions = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> dropped = Produce(c.level, c.costMultiple, c.stopwatch, kProductions);
    if (c.pieces.empty()) {
      EXPECT_TRUE(dropped.empty());
      continue;
    }
    EXPECT_EQ(dropped.size(), static_cast<size_t>(kProductions)) << "one piece a production";
    for (const int piece : dropped) EXPECT_TRUE(c.pieces.count(piece)) << piece;
    // The common piece is the lower one: it shows that the boost raised it.
    EXPECT_TRUE(std::count(dropped.begin(), dropped.end(), *c.pieces.begin()) > 0);
  }
}

}  // namespace
}  // namespace bake_test
