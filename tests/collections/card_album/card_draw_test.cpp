// Opening a card box on the board: the card is recorded in whichever form the album is saved, then revealed; below the
// album's level the box stays.
#include <gtest/gtest.h>

#include "card_album_fixture.h"
#include "collections/card_album/card_album_calls.h"

namespace {

class CardDraw : public ::testing::Test, protected test::CardAlbumFixture {
 protected:
  void WithBox(int level, const Json& card = {}) {
    Start(level, [&] {
      harness.SetDocument("board", "/Slot/20", Json::Parse(R"({"id": 6103, "mask": 0})"));
      if (card.Exists()) harness.SetDocument("player", "/Card", card);
    });
    ToBoard();
  }
  void TapBoxTwice() {
    harness.Tap("cell:20");
    harness.Tap("cell:20");
    harness.Wait(0.7);
  }
  bool BoxStays() const { return harness.Get("board", "/Slot/20")["id"].Int() == 6103; }
};

TEST_F(CardDraw, TheBoxOpensIntoOneCardThatTheRevealTurnsFaceUp) {
  WithBox(16);
  TapBoxTwice();
  EXPECT_FALSE(BoxStays());
  EXPECT_EQ(TotalCopies(), 1) << "recorded before the reveal opens";
  ASSERT_TRUE(Open("CardRewardPage"));
  // The reveal cannot be left before the card shows.
  EXPECT_THROW(harness.Tap("CardRewardPage/closeBtn"), test::HarnessError);
  harness.Tap("cardRewardOpenBtn");
  harness.Wait(3.5);
  const Json texts = harness.Screen()["texts"];
  bool faceUp = false;
  for (const Json& text : texts.Items()) faceUp = faceUp || text.String() == "点击任意处关闭";
  EXPECT_TRUE(faceUp);
  harness.Tap("CardRewardPage/closeBtn");
  EXPECT_FALSE(Open("CardRewardPage"));
}

TEST_F(CardDraw, BelowTheAlbumsLevelTheBoxStaysWithItsTip) {
  WithBox(15);
  TapBoxTwice();
  EXPECT_TRUE(BoxStays());
  EXPECT_EQ(TotalCopies(), 0);
  EXPECT_FALSE(Open("CardRewardPage"));
}

TEST_F(CardDraw, TheCompactAlbumOfAClosedSeasonTakesTheCardAsItsBit) {
  // Every season's nine groups as masks, none owned.
  Json masks = Json::Array();
  for (int season = 0; season < 8; ++season) masks.Push(Json::Parse("[0,0,0,0,0,0,0,0,0]"));
  WithBox(16, masks);
  TapBoxTwice();
  EXPECT_FALSE(BoxStays());
  int bits = 0;
  for (const Json& season : harness.Get("player", "/Card").Items()) {
    for (const Json& mask : season.Items()) bits += __builtin_popcount(static_cast<unsigned>(mask.Int()));
  }
  EXPECT_EQ(bits, 1);
  EXPECT_TRUE(harness.Get("player", "/Card").IsArray()) << "the form found is kept";
}

TEST_F(CardDraw, ARecordOutsideTheAlbumChangesNothing) {
  Start(16);
  const Json before = harness.Get("player", "/Card");
  struct Case {
    int season, group, index;
  };
  for (const Case c : {Case{8, 0, 0}, Case{0, 9, 0}, Case{0, 0, 9}, Case{-1, 0, 0}, Case{0, 0, -1}}) {
    GameData::CollectCard(c.season, c.group, c.index);
  }
  harness.TakeWarnings();
  EXPECT_EQ(harness.Get("player", "/Card"), before);

  // A duplicate raises the count and leaves its reward bit alone; each copy is logged.
  const int logged = GameData::Run().dataList.Size();
  GameData::CollectCard(0, 3, 4);
  GameData::CollectCard(0, 3, 4);
  EXPECT_EQ(Copies(0, 3, 4), 2);
  EXPECT_EQ(harness.Get("player", "/Card/collect/0/3/reward").Int(), 0);
  EXPECT_EQ(GameData::Run().dataList.Size() - logged, 2);
}

}  // namespace
