// The cycle-pack track: only its head is taken, the free packs first, and a paid pack pays the row that was bought.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/goods/cycle_pack.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "engine/json/json.h"
#include "engine/scene/node.h"
#include "online/shop/track_offers.h"
#include "support/harness.h"
#include "ui/base_window.h"
#include "ui/window_registry.h"

namespace {

using engine::Json;

/// The first id of the track; row r is this + r.
constexpr int kTrackIds = 1600;

class Track : public ::testing::Test {
 protected:
  void Enter(int free, int round, int step) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", 6);
    harness.SetDocument("player", "/CyclePack", Json::Object({{"round", round}, {"free", free}, {"step", step}}));
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    harness.TakeErrors();
  }

  static std::vector<int> OfferRows() {
    std::vector<int> rows;
    for (const Json& offer : GameConfig::CyclePackList().Items()) rows.push_back(offer["id"].Int() - kTrackIds);
    return rows;
  }
  Json Saved() { return harness.Get("player", "/CyclePack"); }
  int Gems() { return harness.Get("player", "/Gem").Int(); }

  void OpenPage() {
    UIManager::OpenWindow("TrackPage");
    harness.Wait(1);
  }
  /// Closes the "you received" window once it lets itself be closed, and lets the chain slide.
  void CloseReceived() {
    harness.Wait(2);
    harness.Tap("ReceivedPage/closeBtn");
    harness.Wait(2);
  }

  test::Harness harness;
};

TEST_F(Track, TheFreePacksComeFirstAndEachTakeAppendsTheNextRow) {
  Enter(0, 0, 0);
  ASSERT_EQ(OfferRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  CyclePackOffers::TakeHead();
  EXPECT_EQ(OfferRows(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Saved(), Json::Object({{"round", 0}, {"free", 1}, {"step", 0}}));
  CyclePackOffers::TakeHead();
  EXPECT_EQ(OfferRows(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Saved(), Json::Object({{"round", 0}, {"free", 2}, {"step", 0}}));

  // Kept as it was: a list built afresh after one free pack offers row 0 again, which is worth what row 1 is.
  GameData::PlayerData().Set("CyclePack", Json::Object({{"round", 0}, {"free", 1}, {"step", 0}}));
  GameConfig::GenerateCyclePackList();
  EXPECT_EQ(OfferRows(), (std::vector<int>{0, 2, 3, 4, 5, 6}));
  const Json track = GameConfig::CyclePackTrack();
  EXPECT_EQ(track[0]["reward"], track[1]["reward"]);
}

TEST_F(Track, TheLastStepOfALevelLeadsIntoTheNextLevel) {
  Enter(2, 1, 35);
  ASSERT_EQ(OfferRows().front(), 2 + 6 + 35);
  CyclePackOffers::TakeHead();
  EXPECT_EQ(Saved(), Json::Object({{"round", 2}, {"free", 2}, {"step", 0}}));
  EXPECT_EQ(OfferRows(), (std::vector<int>{14, 15, 16, 17, 18, 19}));
}

TEST_F(Track, APaidPackPaysTheRowBoughtMovesOnAStepAndIsNotSoldAgain) {
  struct Case {
    const char* name;
    bool pageLoaded;
    int free;             ///< 0: delivered after the weekly reset, with the free packs at the head.
    bool freeTakenFirst;  ///< A free pack taken on the page, its window still open when the order comes.
    std::vector<int> offersAfter;
  };
  const Case cases[] = {
      {"the head, page never loaded", false, 2, false, {3, 4, 5, 6, 7, 8}},
      {"the head, page loaded", true, 2, false, {3, 4, 5, 6, 7, 8}},
      {"after the weekly reset, page never loaded", false, 0, false, {0, 1, 3, 4, 5, 6}},
      {"after the weekly reset, page loaded", true, 0, false, {0, 1, 3, 4, 5, 6}},
      // Built afresh after one free pack, the list offers row 0 again (kept as it was).
      {"while a free pack's window is open", true, 0, true, {0, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Enter(c.free, 0, 0);
    if (c.pageLoaded) OpenPage();
    if (c.freeTakenFirst) {
      harness.Tap("TrackPage/buyBtn");
      harness.Wait(1);
    }
    const int gems = Gems();
    GameConfig::FindGoods(kTrackIds + 2)->action();
    harness.Wait(1);
    EXPECT_EQ(Gems() - gems, 60) << "row 2's gems, not a free head's";
    EXPECT_EQ(Saved(), Json::Object({{"round", 0}, {"free", c.free + c.freeTakenFirst}, {"step", 1}}));
    EXPECT_EQ(OfferRows(), c.offersAfter);
    if (c.pageLoaded) {
      CloseReceived();
      // The views show the offers in order, only the head open, each paid one at its price in the catalogue.
      const Json track = GameConfig::CyclePackTrack();
      const std::vector<engine::Node> views = UIManager::FindWindow("TrackPage")->Root().FindAll("trackItem");
      ASSERT_EQ(views.size(), c.offersAfter.size());
      for (size_t k = 0; k < views.size(); ++k) {
        const Json row = track[c.offersAfter[k]];
        EXPECT_EQ(views[k].FindAll("count").front().GetString("text"),
                  fmt::format("x{}", row["reward"][0]["count"].Int()))
            << "view " << k;
        EXPECT_EQ(views[k].Find("lock").Active(), k > 0) << "view " << k;
        const GameConfig::Goods* goods = GameConfig::FindGoods(row["id"].Int());
        EXPECT_EQ(views[k].Find("price").GetString("text"),
                  row["price"].Int() > 0 && goods ? fmt::format("￥{}", goods->price) : std::string("免费"))
            << "view " << k;
      }
    }
    harness.Stop();
  }
}

TEST_F(Track, ThePageTakesOnlyItsHeadAndSlidesTheChainOn) {
  Enter(1, 0, 0);
  GameConfig::GenerateCyclePackList();
  OpenPage();
  const int energy = harness.Get("player", "/Energy").Int();
  harness.Tap("TrackPage/buyBtn#1");
  harness.Wait(1);
  EXPECT_FALSE(UIManager::IsWindowOpen("ReceivedPage")) << "a locked pack is not taken";
  EXPECT_EQ(Saved()["free"].Int(), 1);

  harness.Tap("TrackPage/buyBtn");
  harness.Wait(1);
  EXPECT_EQ(Saved()["free"].Int(), 2);
  EXPECT_EQ(harness.Get("player", "/Energy").Int() - energy, 30);
  CloseReceived();
  EXPECT_FALSE(LoadingPage::IsBlockShown());
  // The head's view went to the end with the new last pack, row 7 (90 gems), and only the new head is open.
  const std::vector<engine::Node> views = UIManager::FindWindow("TrackPage")->Root().FindAll("trackItem");
  ASSERT_EQ(views.size(), 6u);
  for (size_t k = 0; k < views.size(); ++k) EXPECT_EQ(views[k].Find("lock").Active(), k > 0) << "view " << k;
  EXPECT_EQ(views.back().FindAll("count").front().GetString("text"), "x90");

  // The next pack, now at the head, is the first paid one: bought with real taps through the payment sheet.
  harness.Server(Json::Object({{"pay", "accept"}}));
  const int gems = Gems();
  harness.Tap("TrackPage/buyBtn");
  harness.Wait(5);
  EXPECT_EQ(Gems() - gems, 60);
  EXPECT_EQ(Saved(), Json::Object({{"round", 0}, {"free", 2}, {"step", 1}}));
  EXPECT_EQ(OfferRows(), (std::vector<int>{3, 4, 5, 6, 7, 8}));
  CloseReceived();
}

}  // namespace
