// The card season's rules: the packs that orders carry, the pack list's order, the season's set-up and its end, the
// draw and its rewards, and the exact-sum purchase of the star shop.
#include <vector>

#include "board/orders/order_save.h"
#include "card_season_fixture.h"
#include "collections/card_season/card_season_stars.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "engine/base/random.h"

namespace card_season_test {
namespace {

using CardSeasonController::CheckLoad;

// Pins the card season's rules through the controller, not its pages. The fixture's tests share
// one road: Enter seeds a save and calendar windows and starts the game, controller calls change
// the album, and the result is read in memory through Save() and in the stored document through
// Stored(), at times again after a reload. A season's code is its key in cardSeasonDict, where its
// groups and their card counts lie; state 0 is a running season and 2 an ended one. Documents and
// the clock are set while the harness is stopped, before the start that reads them.
TEST(CardSeasonPacks, AnOrdersWorthAndTheDrawGiveItsPack) {
  struct Case {
    int price, r, rare;
  };
  // The cases stand on both sides of a limit, in the worth or in the roll. At a worth of 20, roll
  // 9 gives pack 0 and roll 10 gives none (-1); at 200, roll 19 gives pack 2 and roll 20 pack 3.
  for (const Case& c : {Case{19, 0, -1}, Case{20, 9, 0}, Case{20, 10, -1}, Case{49, 19, 0}, Case{50, 49, 0},
                        Case{74, 50, -1}, Case{75, 69, 1}, Case{75, 70, -1}, Case{149, 79, 2}, Case{150, 59, 2},
                        Case{199, 89, 3}, Case{199, 90, -1}, Case{200, 19, 2}, Case{200, 20, 3}, Case{900, 99, 3}}) {
    EXPECT_EQ(card_season::PackForWorth(c.price, c.r), c.rare) << c.price << " with " << c.r;
  }
}

TEST(CardSeasonPacks, TheListKeepsTheHighestFirstAndTheNewestFirstAmongEquals) {
  std::vector<int> list = {3, 1, 0};
  // InsertBag gets a list that is already sorted downwards and keeps it so: the 1 goes in before
  // the 0, and the 4 below goes before the 3.
  card_season::InsertBag(list, 1);
  EXPECT_EQ(list, (std::vector<int>{3, 1, 1, 0}));
  card_season::InsertBag(list, 4);
  EXPECT_EQ(list, (std::vector<int>{4, 3, 1, 1, 0}));
  std::vector<int> empty;
  card_season::InsertBag(empty, 2);
  EXPECT_EQ(empty, (std::vector<int>{2}));
}

TEST_F(CardSeasonTest, AFirstLoadSetsUpTheAlbumAndQueuesTheNoticeOnce) {
  // The last argument is false in the tests that look at the start's queued windows right after
  // the entry.
  Enter(5, Json(), {}, false);
  ASSERT_TRUE(CheckLoad());
  EXPECT_EQ(Save().seasonCode, kSeason);
  EXPECT_EQ(Save().state, 0);
  const Json groups = Stored()["cardSeasonDict"]["1"]["cardGroupList"];
  ASSERT_EQ(groups.Size(), 9u);
  for (const Json& group : groups.Items()) EXPECT_EQ(group["CardSingItemList"].Size(), 9u);
  // Nine groups of nine cards make the 81 that the album's total must match.
  EXPECT_EQ(CardSeasonController::SeasonItem()->alltCount, kCards);
  EXPECT_TRUE(Queued("CardSeasonNoticePage"));
  test::CloseStartWindows(harness);
  Reload(false);
  EXPECT_FALSE(Queued("CardSeasonNoticePage"));
}

TEST_F(CardSeasonTest, BelowItsLevelOrWithoutACalendarListTheSeasonDoesNotLoad) {
  Enter(4);
  EXPECT_FALSE(CheckLoad());
  // Below the level the load writes nothing at all, not even an empty album.
  EXPECT_TRUE(Stored().IsNull());
  // A refused calendar answer hands out nothing: the season would load with no window and end a running save.
  harness.Stop();
  harness.SetDocument("player", "/Level", 5);
  // The save is a running one, so an end made by mistake would show as state 2.
  harness.SetDocument("player", "/CardSeasonSaveData", StoredSave(kSeason, 0));
  test::FeatureRun(harness).Calendar(Windows());
  Json faults = Json::Array();
  faults.Push(Json::Object({{"path", "activity/appid"}, {"status", 500}}));
  // The fault has to be in place before the start, because the game asks for the calendar while it
  // starts.
  harness.Server(Json::Object({{"faults", faults}}));
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  EXPECT_FALSE(CheckLoad());
  EXPECT_EQ(Stored()["state"].Int(), 0) << "a failed calendar ends nothing";
}

TEST_F(CardSeasonTest, ASeasonThatCannotOpenLeavesTheSaveUntouched) {
  struct Case {
    const char* what;
    Json save;
    std::vector<test::CalendarWindow> windows;
  };
  // The number in a calendar code is one above the season's code: newCard_3 is season 2, open now
  // but without cards. In the other case the save's season 3 is ahead of the season on offer.
  const std::vector<Case> cases = {
      {"a season without cards",
       StoredSave(kSeason, 2),
       {{.id = 30002, .code = "newCard_3", .startT = now - kDay, .endT = now + 40 * kDay}}},
      {"a save of a later season", StoredSave(3, 0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken as text before the entry, so that a changed, added or dropped field shows in the
    // comparison.
    const std::string before = c.save.Dump();
    Enter(5, c.save, c.windows);
    EXPECT_FALSE(CheckLoad());
    EXPECT_EQ(Stored().Dump(), before);
    EXPECT_EQ(CardSeasonController::CheckCardBagExist(), -1);
    harness.Stop();
  }
}

TEST_F(CardSeasonTest, AnEntryWhoseWindowHoldsNowWinsOverALaterPastOne) {
  // The finished entry is listed second: a load that let the last entry win would take its window,
  // which closed 18 days ago, and end the running season.
  Enter(5, Json(),
        {{.id = 30001, .code = "newCard_2", .startT = windowStart, .endT = windowEnd},
         {.id = 29999, .code = "newCard_1", .startT = windowStart - 60 * kDay, .endT = windowStart - 18 * kDay}});
  ASSERT_TRUE(CheckLoad());
  EXPECT_EQ(card_season::Run().endTime, windowEnd);
  EXPECT_EQ(Stored()["state"].Int(), 0);
}

TEST_F(CardSeasonTest, ANewerSeasonEmptiesThePacksEndsTheOldOneAndFillsItsOwnEntry) {
  // An entry of the open season that an older version left without groups is filled from its own rows.
  Json save = StoredSave(0, 0);
  save["cardSeasonDict"].Set("1", Json::Object({{"isGain", false}, {"cardGroupList", Json::Array()}}));
  // Two unopened packs of season 0, whose state still says running; the load has to end that
  // season before it opens season 1.
  save.Set("cardBagList", Json::Array({2, 0}));
  Enter(5, save, {}, false);
  ASSERT_TRUE(CheckLoad());
  EXPECT_EQ(Save().seasonCode, kSeason);
  EXPECT_TRUE(Save().cardBagList.empty());
  EXPECT_EQ(Stored()["cardSeasonDict"]["1"]["cardGroupList"].Size(), 9u);
  EXPECT_EQ(Stored()["cardSeasonDict"]["0"]["cardGroupList"].Size(), 9u) << "a past season keeps its album";
  EXPECT_TRUE(Queued("CardSeasonEndPage"));
  EXPECT_TRUE(Queued("CardSeasonNoticePage"));
}

TEST_F(CardSeasonTest, CountsAtTheLoadGiveStarsAndDuplicatesByRarity) {
  // Card 7 of group 0 is orange (3), card 0 green, card 5 purple.
  Enter(5, StoredSave(kSeason, 0, {{3, 0, 0, 0, 0, 2, 0, 3, 0}}));
  ASSERT_TRUE(CheckLoad());
  // The first copy of a card stays in the album and the rest are stars: two spare greens at 1, one
  // purple at 3 and two oranges at 4 make 13.
  EXPECT_EQ(Save().star, 1 * 2 + 3 * 1 + 4 * 2);
  // The same duplicates counted by rarity, from green at index 0 to colour at index 4.
  EXPECT_EQ(card_season::Run().owerRareArray, (std::array<int, 5>{2, 0, 1, 2, 0}));
  EXPECT_EQ(CardSeasonController::SeasonItem()->collectCount, 3);
}

TEST_F(CardSeasonTest, StarsPayOnlyAnExactSumAndSpendHigherRaritiesFirst) {
  struct Case {
    const char* what;
    std::vector<int> counts;  // group 0's cards: 0-2 green, 3-4 blue, 5-6 purple, 7 orange, 8 colour
    // A result of 1 means paid, 0 that the stars suffice but no duplicates add up to the price,
    // and -1 that there are too few stars.
    int price, result;
    std::vector<int> after;
  };
  // In the second case the duplicates are worth 3 + 4 = 7, enough for 5, yet no choice of them
  // makes exactly 5, so nothing is spent. In the third, the purple pays the 3 although two spare
  // greens lie beside it.
  const std::vector<Case> cases = {
      {"an orange duplicate before four green ones", {5, 0, 0, 0, 0, 0, 0, 2, 0}, 4, 1, {5, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"purple and orange make no five", {0, 0, 0, 0, 0, 2, 0, 2, 0}, 5, 0, {0, 0, 0, 0, 0, 2, 0, 2, 0}},
      {"the purple pays three, the greens stay", {3, 0, 0, 0, 0, 2, 0, 0, 0}, 3, 1, {3, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"two greens from one card", {3, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"too few stars", {2, 0, 0, 0, 0, 0, 0, 0, 0}, 2, -1, {2, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(5, StoredSave(kSeason, 0, {c.counts}));
    const int stars = Save().star;
    EXPECT_EQ(CardSeasonController::TryUseCardStar(c.price), c.result);
    for (int j = 0; j < 9; ++j) EXPECT_EQ(Card(0, j).count, c.after[static_cast<size_t>(j)]) << "card " << j;
    // The star total falls by exactly the price on success and must not move on either refusal.
    EXPECT_EQ(Save().star, c.result == 1 ? stars - c.price : stars);
    harness.Stop();
  }
}

TEST_F(CardSeasonTest, AShopPurchaseGrantsItsGoodsWithThePaymentAndNothingAfterTheEnd) {
  // Ten stars in duplicates: two purple (3 each) and one orange (4).
  Enter(5, StoredSave(kSeason, 0, {{0, 0, 0, 0, 0, 2, 2, 2, 0}}));
  ASSERT_EQ(Save().star, 10);
  // Row 0 costs ten stars, so all three duplicates go, and its goods are one pack of rarity 1.
  EXPECT_EQ(CardSeasonController::BuyCardShopItem(0), card_season::kPaid);
  // Stored in the frame of the tap, as a kill right after it would find it.
  EXPECT_EQ(Stored()["cardBagList"], Json::Array({1}));
  EXPECT_EQ(Stored()["cardSeasonDict"]["1"]["cardGroupList"][0]["CardSingItemList"][7]["count"].Int(), 1);
  harness.Wait(1);
  EXPECT_TRUE(UIManager::IsWindowOpen("ReceivedPage"));
  Reload();
  // The restart still finds no stars, since each of the three cards is down to its first copy.
  EXPECT_EQ(Save().star, 0);
  EXPECT_EQ(Save().cardBagList, (std::vector<int>{1}));

  harness.Stop();
  harness.SetDocument("player", "/CardSeasonSaveData", StoredSave(kSeason, 0, {{0, 0, 0, 0, 0, 2, 2, 2, 0}}));
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  // The player has the ten stars again, so the refusal below can come from the season's end alone.
  CardSeasonController::ShowTimeEnd();
  EXPECT_EQ(CardSeasonController::BuyCardShopItem(0), card_season::kShopClosed);
  // Still two copies: the shop must refuse before it takes the payment.
  EXPECT_EQ(Stored()["cardSeasonDict"]["1"]["cardGroupList"][0]["CardSingItemList"][7]["count"].Int(), 2);
  EXPECT_TRUE(Stored()["cardBagList"].Empty());
}

TEST_F(CardSeasonTest, APackIsHeldOnlyWhileTheSeasonIsUsable) {
  Enter();
  // The offset from kCardPacksFirst is the pack's rarity, and the count says how many go into the
  // list.
  GameData::AddReward(Json::Array({Json::Object({{"id", RewardId::kCardPacksFirst + 2}, {"count", 3}})}), "",
                      GameData::kGrantSource);
  EXPECT_EQ(Save().cardBagList, (std::vector<int>{2, 2, 2}));
  // A served order's pack is stored before its flight, and an order without one adds nothing.
  CardSeasonController::AddCardBagAndAnim(-1, {});
  CardSeasonController::AddCardBagAndAnim(3, {});
  EXPECT_EQ(Stored()["cardBagList"], Json::Array({3, 2, 2, 2}));
  Save().cardBagList = {2, 2, 2};
  // Three packs of rarity 2 give 3: the answer is the number of packs held, not the rarity of the
  // first.
  EXPECT_EQ(CardSeasonController::CheckCardBagExist(), 3);
  CardSeasonController::ShowTimeEnd();
  EXPECT_EQ(CardSeasonController::CheckCardBagExist(), -1);
  // A worth of 500 is far above the 20 at which packs begin, so the -1 comes from the end of the
  // season.
  EXPECT_EQ(CardSeasonController::CheckOrderCardBag(500), -1);
  GameData::AddReward(Json::Array({Json::Object({{"id", RewardId::kCardPacksFirst + 4}, {"count", 1}})}), "",
                      GameData::kGrantSource);
  // The end leaves the packs already held in the list; they go when a newer season loads.
  EXPECT_EQ(Stored()["cardBagList"], Json::Array({2, 2, 2})) << "packs of a season that is over are dropped";
  EXPECT_EQ(Stored()["state"].Int(), 2);
}

TEST_F(CardSeasonTest, APackDrawsDistinctCardsAndMarksFirstCopies) {
  Enter();
  // A fixed seed makes the draw the same in each run.
  engine::SeedRandom(7);
  CardSeasonController::AddCardBag(4);
  const std::optional<CardSeasonController::OpenedPack> pack = CardSeasonController::DrawCardBag();
  ASSERT_TRUE(pack);
  ASSERT_EQ(pack->cards.size(), 6u);
  // Sorted in a copy because std::unique finds equal neighbours only; if it gives back the end, no
  // card came twice.
  std::vector<int> sorted = pack->cards;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (const int id : pack->cards) {
    const CardSingItemData* card = CardSeasonController::FindCard(id);
    EXPECT_EQ(card->count, 1);
    // The check flag marks a card as new, and the red point below follows from it; the group page
    // clears it.
    EXPECT_TRUE(card->check);
  }
  EXPECT_TRUE(CardSeasonController::CheckRedPoint());
  EXPECT_EQ(CardSeasonController::SeasonItem()->collectCount, 6);
  EXPECT_TRUE(Save().cardBagList.empty());
}

TEST_F(CardSeasonTest, TheLastCardOfAGroupPaysItsRewardOnceInTheSameSave) {
  // Card 8 is the one missing card of group 0.
  Enter(5, StoredSave(kSeason, 0, {{1, 1, 1, 1, 1, 1, 1, 1, 0}}));
  const test::SaveMark before = test::FeatureRun(harness).Mark();
  const CardSeasonController::OpenedPack pack =
      CardSeasonController::SaveGainCard(0, {card_season::GetCardId(kSeason, 0, 8)});
  EXPECT_EQ(pack.completedGroups, (std::vector<int>{0}));
  EXPECT_FALSE(pack.allCollected);
  const Json group = Stored()["cardSeasonDict"]["1"]["cardGroupList"][0];
  EXPECT_TRUE(group["gain"].Bool());
  EXPECT_EQ(Stored()["cardBagList"], Json::Array({0})) << "the group's pack is in the album's save";
  EXPECT_EQ(test::FeatureRun(harness).Gained(before, RewardId::kCoin), 500);
  EXPECT_EQ(test::FeatureRun(harness).Gained(before, RewardId::kGem), 20);
  // A second copy completes nothing again.
  const CardSeasonController::OpenedPack again =
      CardSeasonController::SaveGainCard(0, {card_season::GetCardId(kSeason, 0, 8)});
  EXPECT_TRUE(again.completedGroups.empty());
  // The second copy of the colour card is a duplicate worth five stars.
  EXPECT_EQ(Save().star, 5);
  // Measured from the mark taken before the first copy, so a second payment would show as 1000.
  EXPECT_EQ(test::FeatureRun(harness).Gained(before, RewardId::kCoin), 500);
}

TEST_F(CardSeasonTest, TheLastCardOfTheSeasonPaysTheGroupAndTheSeasonInOneGrant) {
  std::vector<std::vector<int>> counts(9, std::vector<int>(9, 1));
  // 80 of the 81 cards are held, and the missing one completes both group 8 and the season.
  counts[8][8] = 0;
  Enter(5, StoredSave(kSeason, 0, counts));
  const test::SaveMark before = test::FeatureRun(harness).Mark();
  const CardSeasonController::OpenedPack pack =
      CardSeasonController::SaveGainCard(0, {card_season::GetCardId(kSeason, 8, 8)});
  EXPECT_EQ(pack.completedGroups, (std::vector<int>{8}));
  EXPECT_TRUE(pack.allCollected);
  EXPECT_TRUE(Stored()["cardSeasonDict"]["1"]["isGain"].Bool());
  EXPECT_EQ(test::FeatureRun(harness).Gained(before, RewardId::kGem), 100 + 300);
}

TEST_F(CardSeasonTest, TheTickEndsTheSeasonAndTheEndTipComesOnceADay) {
  // Set before the entry, which builds the calendar from it. With one second less than three days
  // left, the end page comes as a reminder.
  windowEnd = now + 3 * kDay - 1;
  Enter(5, StoredSave(kSeason, 0), {}, false);
  EXPECT_TRUE(Queued("CardSeasonEndPage"));
  EXPECT_GT(Save().saveTime, now);
  test::CloseStartWindows(harness);
  Reload(false);
  EXPECT_FALSE(Queued("CardSeasonEndPage")) << "once a day";
  test::CloseStartWindows(harness);
  harness.Stop();
  harness.SetClock(windowEnd - 30);
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  // The start's windows are closed first, so that an end page found later comes from the tick.
  test::CloseStartWindows(harness);
  ASSERT_TRUE(CheckLoad());
  // The window had 30 seconds left at the start, so it closes while the game runs.
  harness.Wait(40);
  EXPECT_FALSE(CheckLoad());
  EXPECT_EQ(Stored()["state"].Int(), 2);
  EXPECT_TRUE(Queued("CardSeasonEndPage"));
}

// An order's pack goes with the season's end where it is stored, not only from its card: a board that is not saved
// again before the next start must not bring it back.
TEST_F(CardSeasonTest, TheEndTakesTheOrdersPacksOutOfTheStoredBoard) {
  windowEnd = now + 30;
  Enter();
  ASSERT_TRUE(CheckLoad());
  int carried = 0;
  for (int slot = 0; slot < 8; ++slot) {
    if (!GameData::OrderActive(slot)) continue;
    GameData::OrderRecord(slot).Set("cardBag", 1);
    ++carried;
  }
  // Without a single active order the loop at the end would pass and prove nothing.
  ASSERT_GT(carried, 0);
  GameData::SaveBoard();
  harness.Wait(1);
  harness.Wait(40);
  ASSERT_FALSE(CheckLoad());
  // A missing field reads as -1, so an order passes whether its pack was removed or set to a
  // negative number.
  for (const Json& order : harness.Get("board", "/Order").Items()) EXPECT_LT(order["cardBag"].Int(-1), 0);
}

}  // namespace
}  // namespace card_season_test
