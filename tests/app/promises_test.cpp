// The promises that the random player checks after every step hold on a board at rest and on a new player's features,
// and each one speaks up when a view and its record part or a feature's save breaks a rule: a check that could never
// fail would let the random player pass a broken game.
#include "support/promises.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/orders/order_save.h"
#include "core/save/game_data.h"
#include "support/feature_promises.h"
#include "support/harness.h"

namespace app {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string Joined(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& problem : problems) text += problem + "\n";
  return text;
}

/// The first slot that holds an order, or -1.
int FirstOrderSlot() {
  for (int slot = 0; slot < 8; ++slot) {
    if (GameData::OrderActive(slot)) return slot;
  }
  return -1;
}

TEST(Promises, HoldAtRestAndNameARecordThatItsViewNoLongerShows) {
  test::Harness game;
  game.NewSave();
  ASSERT_TRUE(game.Start());
  game.Wait(2);
  game.Tap("MainScene/enterCookBtn");
  game.Wait(3);
  ASSERT_THAT(Joined(test::PromiseProblems(game)), IsEmpty());
  const int slot = FirstOrderSlot();
  ASSERT_GE(slot, 0) << "a new save's board shows no order";

  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* found;
  };
  // Each damage goes behind the views' back, in the documents in play, as a rule that forgot its view would.
  const std::vector<Case> cases = {
      {"coins changed without the top bar",
       [] { GameData::PlayerData().Set("Coin", GameData::PlayerData()["Coin"].Long() + 7); }, "top bar shows Coin"},
      {"gems below zero", [] { GameData::PlayerData().Set("Gem", -3); }, "in play, /Gem is -3"},
      {"an order's goods changed without its card",
       [slot] {
         const int other = GameData::OrderRecord(slot)["goods"][0].Int() == 103 ? 202 : 103;
         GameData::OrderRecord(slot).Set("goods", Json::ArrayOf(std::vector<int>{other}));
       },
       "its card shows"},
      {"an order's slot emptied under its card", [slot] { GameData::OrderRecord(slot).Set("goods", Json::Array()); },
       "the slot is empty but has a card"},
  };
  const Json player = GameData::PlayerData().Clone();
  const Json record = GameData::OrderRecord(slot).Clone();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage();
    EXPECT_THAT(Joined(test::PromiseProblems(game)), HasSubstr(c.found));
    for (const char* key : {"Coin", "Gem"}) GameData::PlayerData().Set(key, player[key].Clone());
    GameData::OrderRecord(slot).Set("goods", record["goods"].Clone());
    EXPECT_THAT(Joined(test::PromiseProblems(game)), IsEmpty());
  }
}

TEST(Promises, EveryFeaturesSaveHoldsNoCountBelowZeroAndKeepsItsWindow) {
  test::Harness game;
  game.NewSave();
  ASSERT_TRUE(game.Start());
  ASSERT_THAT(Joined(test::FeatureSaveProblems(GameData::PlayerData(), "in play,")), IsEmpty())
      << "a new player's own marks of none yet (-1, and -2 for the water challenge's step) are no fault";
  struct Case {
    const char* name;
    Json save;
    const char* found;  ///< Empty: no problem.
  };
  const auto event = [](std::initializer_list<Json::Member> members) {
    Json save = Json::Object({{"className", "KiteSaveData"}, {"startT", 100}, {"endT", 200}, {"state", 0}});
    for (const auto& [key, value] : members) save.Set(key, value);
    return save;
  };
  const std::vector<Case> cases = {
      {"a count below zero", event({{"key", -1}}), "/KiteSaveData/key is -1"},
      {"a count in a list below zero", event({{"pointList", Json::ArrayOf(std::vector<int>{3, -2})}}),
       "/KiteSaveData/pointList/1 is -2"},
      {"a slot with no piece yet", event({{"slots", Json::Array({Json::Object({{"id", -1}})})}}), ""},
      {"a none yet below -1", event({{"slots", Json::Array({Json::Object({{"id", -3}})})}}), "/slots/0/id is -3"},
      {"a window that ends before it starts", event({{"endT", 50}}), "ends at 50, before its start 100"},
      {"a phase it does not have", event({{"state", 3}}), "state 3"},
      {"times stand outside", event({{"rechargeTime", -5}}), ""},
      {"a plain save's window that ends before it starts",
       Json::Object({{"startT", 300}, {"endT", 250}, {"taskId", 2}}), "ends at 250, before its start 300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Json player = GameData::PlayerData().Clone();
    player.Set("KiteSaveData", c.save);
    const std::string found = Joined(test::FeatureSaveProblems(player, "in play,"));
    if (*c.found) {
      EXPECT_THAT(found, HasSubstr(c.found));
    } else {
      EXPECT_THAT(found, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace app
