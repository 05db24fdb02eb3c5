// The event as a player meets it, by real taps: its entries open its page, paid productions on the board fill its
// widget, keys open chests until the grand prize deals the next gate, the last gate finishes the event, and its end
// while the game runs takes everything down and settles once, also over kills.
#include <fmt/core.h>

#include "board/chess_board.h"
#include "board/slot.h"
#include "core/rewards/reward_ids.h"
#include "key_treasure_fixture.h"
#include "ui/pop_manager.h"
#include "ui/widgets/reward_row.h"

namespace key_treasure_test {
namespace {

constexpr int kBag = 3;  // A grocery bag: a producer that takes the energy boost.
constexpr int kBagCell = 24;

class KeyTreasureRoadTest : public KeyTreasureTest {
 protected:
  /// A running event with a bag on an otherwise empty board, at the energy boost `boost`.
  void EnterWithBag(int boost, const Json& save) {
    Enter(save, true, [this, boost] {
      Json slots = Json::Array();
      for (int id = 0; id < 63; ++id) {
        slots.Push(
            id == kBagCell
                ? Json::Object({{"id", kBag}, {"mask", 0}, {"cdT", -1}, {"total", 0}, {"round", -1}, {"pt", false}})
                : Json::Object());
      }
      harness.SetDocument("board", "/Slot", slots);
      harness.SetDocument("board", "/CostMultiple", boost);
    });
  }
  void EnterBoard() {
    harness.Tap("enterCookBtn");
    harness.Wait(3);
    CloseAll();
  }
  void Produce() {
    if (ChessBoard::Board().selectedSlot != ChessBoard::SlotAt(kBagCell)) harness.Tap("cell:24");
    harness.Tap("cell:24");
    harness.Wait(1);
  }
  /// The page of a running window [now - 1 day, now + 2 days] open over `save`.
  void OpenPageOver(Json save) {
    windowStart = test::kDefaultStart - kDay;
    windowEnd = test::kDefaultStart + 2 * kDay;
    save.Set("startT", windowStart);
    save.Set("endT", windowEnd);
    Enter(save);
    harness.Open("SaltFishPage");
    harness.Wait(1);
  }
  void OpenChest(int index, double seconds) {
    harness.Tap(fmt::format("SaltFishPage/btn_open#{}", index));
    harness.Wait(seconds);
  }
  /// Takes the gate's grand prize from its page, and closes the received page.
  void TakePrize() {
    harness.Tap("SaltFishRewardPage/btn_getClick");
    harness.Wait(3);
    harness.Tap("ReceivedPage/closeBtn");
    harness.Wait(1.5);
  }
};

TEST_F(KeyTreasureRoadTest, TheEntriesOpenThePageAndPaidProductionsFillTheWidget) {
  const int64_t now = test::kDefaultStart;
  windowStart = now - kDay;
  windowEnd = now + 2 * kDay;
  EnterWithBag(1, StoredSave(windowStart, windowEnd, 0));
  harness.Tap("btn_saltFish");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("SaltFishPage"));
  harness.Tap("SaltFishPage/closeBtn");
  harness.Wait(1);
  EnterBoard();
  // A production at the first boost level earns 2 points.
  Produce();
  EXPECT_EQ(Save().point, 2);
  EXPECT_EQ(StoredNode()["point"].Int(), 2);
  Produce();
  EXPECT_EQ(Save().point, 4);
  harness.Wait(1);
  EXPECT_TRUE(Shows(fmt::format("4/{}", Event().CurrentGate()->pointNum)));
  harness.Tap("cookSlider_saltFish/btn_activty");
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("SaltFishPage"));
}

TEST_F(KeyTreasureRoadTest, KeysOpenChestsUntilTheGrandPrizeDealsTheNextGate) {
  Json save = StoredSave(0, 0, 0);
  save.Set("key", 3);
  save.Set("rewardSaves", Json::Array({0, 1, 3, 2}));
  OpenPageOver(save);
  OpenChest(0, 2.5);
  EXPECT_EQ(Save().key, 2);
  OpenChest(2, 3.5);
  ASSERT_TRUE(UIManager::IsWindowOpen("SaltFishRewardPage"));
  EXPECT_EQ(Save().level, 1) << "the next gate is dealt with the grand prize";
  TakePrize();
  EXPECT_FALSE(UIManager::IsWindowOpen("SaltFishRewardPage"));
  EXPECT_TRUE(UIManager::IsWindowOpen("SaltFishPage"));
  EXPECT_EQ(Save().gainStates, std::vector<bool>(4, false));
  // With no key left a chest tells so and opens nothing.
  Save().key = 0;
  OpenChest(1, 0.2);
  EXPECT_TRUE(Shows("钥匙不足"));
  EXPECT_EQ(Save().gainStates, std::vector<bool>(4, false));
  // Killed after a gate's prize: the next start stands at the next gate, and nothing is paid again.
  const int gems = Player("Gem");
  Reload();
  EXPECT_EQ(Save().level, 1);
  EXPECT_EQ(Save().state, 0);
  EXPECT_EQ(Player("Gem"), gems);
}

TEST_F(KeyTreasureRoadTest, TheMaskHoldsThePageWhileAChestOpensOrAPanelShows) {
  Json save = StoredSave(0, 0, 0);
  save.Set("key", 3);
  save.Set("rewardSaves", Json::Array({0, 1, 2, 3}));
  OpenPageOver(save);
  OpenChest(0, 0.5);
  EXPECT_ANY_THROW(harness.Tap("SaltFishPage/btn_open#1")) << "a second chest waits for the first";
  EXPECT_EQ(Save().key, 2);
  harness.Wait(2);
  OpenChest(1, 2.5);
  EXPECT_EQ(Save().key, 1);
  harness.Tap("SaltFishPage/btn_rule");
  harness.Wait(0.5);
  EXPECT_ANY_THROW(harness.Tap("SaltFishPage/btn_open#2")) << "the rules hold the chests";
  EXPECT_ANY_THROW(harness.Tap("SaltFishPage/closeBtn")) << "and the page's close: the rules' own is the one to tap";
  harness.Tap("SaltFishPage/btn_ruleClose");
  harness.Wait(0.5);
  OpenChest(2, 2.5);
  EXPECT_EQ(Save().key, 0);
  EXPECT_EQ(Save().gainStates, (std::vector<bool>{true, true, true, false}));
  // The final prize's shade lies over the whole page, its frame's close button too; a tap anywhere takes it away.
  harness.Tap("SaltFishPage/btn_finalDetail");
  harness.Wait(0.5);
  EXPECT_ANY_THROW(harness.Tap("SaltFishPage/closeBtn"));
  harness.Tap("10,10");
  harness.Wait(0.5);
  harness.Tap("SaltFishPage/closeBtn");
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("SaltFishPage"));
}

TEST_F(KeyTreasureRoadTest, ThePrizePageShowsAsManyRewardsAsItHoldsAndKeysAsTheKeyPicture) {
  EnterRunning();
  const std::vector<NetApis::Reward> prize{{key_treasure::kKeyIdFirst, 3}, {2500, 12}};
  PopManager::PopWindowImmediate("SaltFishRewardPage", {prize, engine::Action()});
  harness.Wait(1);
  const ui::BaseWindow* page = UIManager::FindWindow("SaltFishRewardPage");
  ASSERT_NE(page, nullptr);
  const std::vector<engine::Node> slots = page->Root().Find("tran_curRewardParent").Children();
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_EQ(engine::Image(slots[0].Find("icon")).GetSprite(), ui::RewardRow::CataloguePicture(RewardId::kChestKeys));
  EXPECT_EQ(slots[0].Find("count").GetString("text"), "x3");
  EXPECT_EQ(engine::Image(slots[1].Find("icon")).GetSprite(), ui::RewardRow::CataloguePicture(2500));
  EXPECT_FALSE(ui::RewardRow::CataloguePicture(2500).empty());
  EXPECT_EQ(slots[1].Find("count").GetString("text"), "x12");
  EXPECT_TRUE(slots[1].Active());
  EXPECT_FALSE(slots[2].Active()) << "slots beyond the list are hidden";
  EXPECT_FALSE(slots[3].Active());
  EXPECT_TRUE(ui::RewardRow::CataloguePicture(-12345).empty()) << "an id the catalogue lacks shows no picture";
}

TEST_F(KeyTreasureRoadTest, TheLastGrandPrizeFinishesTheEventAndAKillBeforeItsPageIsNoLoss) {
  Json save = StoredSave(0, 0, 0);
  save.Set("level", 11);
  save.Set("rewardSaves", Json::Array({3, 0, 1, 2}));
  OpenPageOver(save);
  const int gems = Player("Gem");
  OpenChest(0, 3.5);
  ASSERT_TRUE(UIManager::IsWindowOpen("SaltFishRewardPage"));
  const int paid = Player("Gem") - gems;
  EXPECT_GT(paid, 0);
  // Killed before the reward page is taken: the prize stays paid once and the event finishes at the next load.
  Reload();
  EXPECT_EQ(Save().state, 1);
  EXPECT_EQ(Player("Gem"), gems + paid);
  EXPECT_FALSE(key_treasure::EntryButton().Active());

  // Played through without the kill, taking the page finishes the event: page, button and widget go.
  harness.Stop();
  OpenPageOver(save);
  OpenChest(0, 3.5);
  TakePrize();
  EXPECT_EQ(Save().state, 1);
  EXPECT_EQ(UIManager::FindWindow("SaltFishPage"), nullptr) << "the finished event's page is destroyed";
  EXPECT_FALSE(key_treasure::EntryButton().Active());
  EXPECT_TRUE(PopManager::PendingWindows().empty());
}

TEST_F(KeyTreasureRoadTest, TheEndWhileRunningTakesTheEntriesAndThePageDownAndSettlesOnceOverAKill) {
  const int64_t now = test::kDefaultStart;
  windowStart = now - 3 * kDay + 60;
  windowEnd = now + 60;
  Enter(StoredSave(windowStart, windowEnd, 0));
  harness.Open("SaltFishPage");
  harness.Wait(1);
  ASSERT_TRUE(key_treasure::EntryButton().Active());
  const int energy = Player("Energy");
  harness.Wait(62);
  EXPECT_FALSE(key_treasure::EntryButton().Active());
  EXPECT_EQ(UIManager::FindWindow("SaltFishPage"), nullptr);
  EXPECT_TRUE(StoredNode().IsNull());
  EXPECT_GE(Player("Energy"), energy + 25);
  ASSERT_TRUE(UIManager::IsWindowOpen("SaltFishNoticePage"));
  EXPECT_TRUE(Shows("活动已结束，未领取的奖励已发放。"));
  EXPECT_TRUE(Shows("继续"));
  const int settled = Player("Energy");
  // Killed inside the settlement's frame or after it: the next start pays nothing more.
  Reload();
  EXPECT_EQ(Event().SaveData(), nullptr);
  EXPECT_LE(Player("Energy"), settled + 1) << "only regeneration, no second payment";
  EXPECT_FALSE(UIManager::IsWindowOpen("SaltFishNoticePage"));
}

}  // namespace
}  // namespace key_treasure_test

namespace key_treasure_test {
namespace {

TEST_F(KeyTreasureRoadTest, AChestStillOpeningWhenTheEventEndsShowsNothingOnTheGonePage) {
  const int64_t now = test::kDefaultStart;
  windowStart = now - 3 * kDay + 30;
  windowEnd = now + 30;
  Json save = StoredSave(windowStart, windowEnd, 0);
  save.Set("rewardSaves", Json::Array({3, 0, 1, 2}));
  Enter(save);
  harness.Open("SaltFishPage");
  harness.Wait(static_cast<double>(windowEnd - TimerManager::NowT()) - 1.5);
  harness.Tap("SaltFishPage/btn_open#0");
  // The end comes within the grand prize's three seconds; the page goes, and its waiting routine with it.
  harness.Wait(5);
  EXPECT_EQ(UIManager::FindWindow("SaltFishPage"), nullptr);
  EXPECT_FALSE(UIManager::IsWindowOpen("SaltFishRewardPage"));
  EXPECT_TRUE(StoredNode().IsNull());
}

// A player away over the gap between two editions: the ended one is settled when the game next sees the event, even
// though the calendar already hands over the next one, and the next one starts with a save of its own.
TEST(KeyTreasureEditions, AComebackDuringTheNextEditionPaysTheEndedOnesLeftoversOnce) {
  test::Harness harness;
  test::FeatureRun run(harness);
  const int64_t first = test::kDefaultStart - kDay;
  const int64_t second = first + 14 * kDay;
  run.Calendar({{.id = 1, .code = key_treasure::kCalendarCode, .startT = first, .endT = first + 7 * kDay}});
  ASSERT_TRUE(run.EnterMain(8, first + 2 * kDay));
  ASSERT_FALSE(harness.Get("player")["SaltFishSaveData"].IsNull()) << "the first edition runs";
  harness.Stop();
  harness.SetDocument("player", "/SaltFishSaveData/key", Json(2));
  harness.SetDocument("player", "/SaltFishSaveData/level", Json(1));
  harness.SetDocument("player", "/SaltFishSaveData/point", Json(7));
  // By the time the player is back, the calendar lists only the next edition.
  run.Calendar({{.id = 2, .code = key_treasure::kCalendarCode, .startT = second, .endT = second + 7 * kDay}});

  const test::SaveMark before = run.Mark();
  harness.SetClock(second + 2 * kDay);
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  std::vector<std::string> seen;
  test::CloseStartWindows(harness, &seen);
  EXPECT_EQ(run.Gained(before, RewardId::kEnergy), 25) << "the two keys left in the ended edition";
  // Both editions share the notice window: the ended one's end is told first, and the next one's start is not lost
  // to it (nor it to the start), one tap each.
  EXPECT_EQ(test::NoticesSeen(seen, "SaltFishNoticePage", "活动已结束"), (std::vector<std::string>{"end", "start"}));
  const Json fresh = harness.Get("player")["SaltFishSaveData"];
  ASSERT_FALSE(fresh.IsNull());
  EXPECT_EQ(fresh["startT"].Long(), second);
  EXPECT_EQ(fresh["key"].Int(), key_treasure::kStartKeys);
  EXPECT_EQ(fresh["level"].Int(), 0) << "nothing of the ended edition is carried over";
  EXPECT_EQ(fresh["point"].Int(), 0);
  EXPECT_LE(fresh["state"].Int(), 0);

  // Killed right after the settlement, and again later in the same edition: nothing is paid twice.
  const test::SaveMark settled = run.Mark();
  ASSERT_TRUE(run.ComeBackAt(second + 2 * kDay + 60));
  ASSERT_TRUE(run.ComeBackAt(second + 3 * kDay));
  EXPECT_EQ(run.Gained(settled, RewardId::kEnergy), 0);
  EXPECT_EQ(harness.Get("player")["SaltFishSaveData"]["startT"].Long(), second);
}

}  // namespace
}  // namespace key_treasure_test
