// The album's close, run once by the save's move to the version that retires it: the boxes leave every place they can
// be, the album's leftovers are paid and told in the end window, and the album keeps only which cards were owned.
#include <gtest/gtest.h>

#include "card_album_fixture.h"
#include "collections/card_album/card_album_save_steps.h"
#include "collections/card_album/card_album_settlement.h"
#include "core/rewards/reward_ids.h"
#include "ui/pop_manager.h"

namespace {

// Album builds a full save of eight seasons by nine groups in which only the first group is the
// caller's, so a payout can be traced to that group alone. The first test feeds such albums and
// box counts to Tally without starting the game. The settlement test starts an older save instead,
// so the closing runs by itself, and then checks the window's text, the emptied places and the
// coins. The last test calls the two conversion steps directly: the regrouping of the first
// season, and the reduction of counts to one mask per group.
Json Album(const char* firstGroup) {
  Json seasons = Json::Array();
  for (int season = 0; season < 8; ++season) {
    Json groups = Json::Array();
    for (int group = 0; group < 9; ++group) {
      groups.Push(season == 0 && group == 0 ? Json::Parse(firstGroup)
                                            : Json::Parse(R"({"count":[0,0,0,0,0,0,0,0,0],"reward":0,"total":false})"));
    }
    seasons.Push(groups);
  }
  return seasons;
}

TEST(CardAlbumTally, PaysWhatIsUnclaimedAndWhatIsSpare) {
  struct Case {
    const char* what;
    const char* group;
    int boxes[4];
    CardAlbum::Payout payout;
  };
  // A claimed card pays for its copies beyond the first: three of card 5, whose bit is 32, leave
  // two spares at 3 energy each, 6 in all. An unclaimed card pays its first-copy reward, and a
  // full group with "total" false pays the group's reward. Boxes pay 2, 6, 14 and 30 coins by
  // level, so {1, 1, 3, 2} gives 2 + 6 + 42 + 60 = 110.
  const Case cases[] = {
      {"nothing owned, no boxes", R"({"count":[0,0,0,0,0,0,0,0,0],"reward":0,"total":false})", {}, {}},
      {"a card owned three times, its reward taken",
       R"({"count":[0,0,0,0,0,3,0,0,0],"reward":32,"total":false})",
       {},
       {.spareEnergy = 6}},
      {"a legend owned once, unclaimed",
       R"({"count":[0,0,0,0,0,0,0,0,1],"reward":0,"total":false})",
       {},
       {.unclaimedEnergy = 50}},
      {"a full group unpaid, every card claimed",
       R"({"count":[1,1,1,1,1,1,1,1,2],"reward":511,"total":false})",
       {},
       {.gems = 50, .unclaimedEnergy = 200, .choosers = 2, .spareEnergy = 5}},
      {"a full group already paid", R"({"count":[1,1,1,1,1,1,1,1,1],"reward":511,"total":true})", {}, {}},
      {"boxes of every level",
       R"({"count":[0,0,0,0,0,0,0,0,0],"reward":0,"total":false})",
       {1, 1, 3, 2},
       {.coins = 2 + 6 + 42 + 60}},
  };
  for (const Case& c : cases) {
    const CardAlbum::Payout got = CardAlbum::Tally(Album(c.group), c.boxes);
    // The fields are compared one by one, so that energy from unclaimed rewards cannot make up for
    // missing energy from spares.
    EXPECT_EQ(got.gems, c.payout.gems) << c.what;
    EXPECT_EQ(got.unclaimedEnergy, c.payout.unclaimedEnergy) << c.what;
    EXPECT_EQ(got.choosers, c.payout.choosers) << c.what;
    EXPECT_EQ(got.coins, c.payout.coins) << c.what;
    EXPECT_EQ(got.spareEnergy, c.payout.spareEnergy) << c.what;
  }
  EXPECT_EQ(CardAlbum::PayoutRewards({}).Size(), 0) << "nothing to pay grants nothing";
}

class CardSettlement : public ::testing::Test, protected test::CardAlbumFixture {};

TEST_F(CardSettlement, TheRetiringVersionPaysOnceAndLeavesNoBoxAnywhere) {
  // The last argument, false, leaves the start windows open; otherwise the end window would be
  // closed before its text could be read.
  Start(
      16,
      [&] {
        // The save must be older than the retiring version, or the start would have no settlement
        // to run.
        harness.SetDocument("player", "/Version", Json("2.6.1"));
        harness.SetDocument("player", "/Card/code", Json("card_1"));
        // Card 0 is owned twice and claimed, so one copy is spare and pays 1 energy; card 7 is
        // owned once and its bit is not set, so its 20 energy is still due.
        harness.SetDocument("player", "/Card/collect/0/0",
                            Json::Parse(R"({"count":[2,0,0,0,0,0,0,1,0],"reward":1,"total":false})"));
        harness.SetDocument("board", "/Slot/20", Json::Parse(R"({"id": 6103, "mask": 0})"));
        harness.SetDocument("board", "/Slot/21", Json::Parse(R"({"id": 6104, "mask": 0})"));
        harness.SetDocument("board", "/Inventory/1", Json::Parse(R"({"id": 6101, "mask": 0})"));
        harness.SetDocument("board", "/Inventory/2", Json::Parse(R"({"id": 6100, "mask": 0})"));
        // The queue holds boxes in both its forms, a bare id and an id with a count, which make 1
        // + 3 = 4 boxes of 6102. The 101 between them is no box and has to survive.
        harness.SetDocument("board", "/Reward", Json::Parse(R"([6102, 101, {"id": 6102, "count": 3}])"));
        // The 6101 an order asks for is not owned by the player: it leaves the goods but adds no
        // coins, so the only 6 in the total comes from the inventory.
        harness.SetDocument("board", "/Order/7",
                            Json::Parse(R"({"customer":"Ann","goods":[6101],"reward":[{"id":3600,"count":5}]})"));
      },
      false);
  // The end window comes first of all, with the five amounts in their order.
  ASSERT_TRUE(UIManager::IsWindowOpen("CardEndWindow"));
  // If no text holds the phrase, this stays empty and both searches below fail, so a missing
  // message cannot go unnoticed.
  std::string told;
  for (const Json& text : harness.Screen()["texts"].Items()) {
    if (text.String().find("您未领取的奖励") != std::string::npos) told = text.String();
  }
  EXPECT_NE(told.find("钻石x0、体力x20、棋子挑选箱x0"), std::string::npos) << told;
  EXPECT_NE(told.find("金币x94、体力x1"), std::string::npos) << told;
  test::CloseStartWindows(harness);
  EXPECT_TRUE(harness.Get("player", "/Card").IsArray()) << "only the owned bits are kept";
  // Bits 0 and 7 make 129; the two copies of card 0 become a single bit, as the mask keeps
  // ownership and not the number.
  EXPECT_EQ(harness.Get("player", "/Card/0/0").Int(), 1 | 1 << 7);
  EXPECT_FALSE(harness.Get("board", "/Slot/20").Has("id"));
  EXPECT_FALSE(harness.Get("board", "/Slot/21").Has("id")) << "a box beyond the four levels goes too";
  EXPECT_FALSE(harness.Get("board", "/Inventory/1").Has("id"));
  EXPECT_FALSE(harness.Get("board", "/Inventory/2").Has("id")) << "places are emptied where they stand";
  EXPECT_EQ(harness.Get("board", "/Reward"), Json::Parse("[101]"));
  EXPECT_TRUE(harness.Get("board", "/Order/7/goods").Empty());
  // Boxes 30 + 6 + 2 + 14 x 4; the orange card's 20 unclaimed, one spare common.
  EXPECT_EQ(harness.Get("player", "/Coin").Int(), 30 + 6 + 2 + 14 * 4);

  const test::SaveMark before = run.Mark();
  // A second start an hour later must find the save already settled; paying again would show as a
  // gain in coins since the mark.
  run.ComeBackAt(test::kDefaultStart + test::kHour);
  EXPECT_EQ(run.Gained(before, RewardId::kCoin), 0) << "nothing again";
  EXPECT_FALSE(UIManager::IsWindowOpen("CardEndWindow"));
}

TEST_F(CardSettlement, TheFirstSeasonIsRegroupedAndLaterKeptAsMasks) {
  Start(16);
  // This handle works on the live save: RegroupFirstSeason takes no argument, so the old album has
  // to be written there first and the result is read back through the same handle.
  const Json player = GameData::PlayerData();
  // Old groups 0 to 5 of 14 cards each; card k of group g has count g * 100 + k, and group 1 claimed its card 6.
  Json old = Json::Array();
  for (int group = 0; group < 6; ++group) {
    Json counts = Json::Array();
    // Each count names its origin, so a moved card can be recognised: 106 is card 6 of old group
    // 1. It lands at index 4 of new group 1, and its claimed bit must move with it from 1 << 6 to
    // 1 << 4.
    for (int card = 0; card < 14; ++card) counts.Push(group * 100 + card);
    old.Push(Json::Object({{"count", counts}, {"reward", group == 1 ? 1 << 6 : 0}, {"total", group == 2}}));
  }
  player.Set("Card", Json::Object({{"code", "none"}, {"collect", Json::Array({old})}}));
  CardAlbum::RegroupFirstSeason();
  const Json regrouped = player["Card"]["collect"][0];
  ASSERT_EQ(regrouped.Size(), 9);
  EXPECT_EQ(regrouped[0]["count"][8].Int(), 12);
  EXPECT_EQ(regrouped[1]["count"][4].Int(), 106);
  EXPECT_EQ(regrouped[1]["reward"].Int(), 1 << 4);
  EXPECT_EQ(regrouped[6]["reward"].Int(), 0);
  // A place in the new groups that no old card fills starts at 0, while the place at index 0 of
  // the same group takes over card 10 of old group 0.
  EXPECT_EQ(regrouped[7]["count"][6].Int(), 0);
  EXPECT_EQ(regrouped[7]["count"][0].Int(), 10);
  EXPECT_TRUE(regrouped[2]["total"].Bool());
  EXPECT_FALSE(regrouped[6]["total"].Bool(true));

  const Json card =
      Json::Object({{"collect", Json::Array({Json::Array({Json::Object({{"count", Json::Array({0, 2, 0, 1})}})})})}});
  // Counts 0, 2, 0, 1 set bits 1 and 3, which is 0b1010. The group here has neither "reward" nor
  // "total", as the masks depend on the counts alone.
  EXPECT_EQ(CardAlbum::CardMasks(card), Json::Array({Json::Array({0b1010})}));
}

}  // namespace
