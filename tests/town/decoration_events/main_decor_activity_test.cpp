// The calendar's decoration events: which codes are ours, the node's life, its settlement and its steps.
#include "town/decoration_events/main_decor_activity.h"

#include <gtest/gtest.h>

#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "support/harness.h"
#include "town/decoration_events/decoration_events.h"
#include "ui/window_registry.h"

namespace {

// Runs the numbered decoration event against a started game with a fresh save. The fixture puts
// one event in the calendar slot, and the tests then pass their own times to the check, so no test
// has to wait for days to go by. The checks, exchanges and settlement all work on one saved node,
// which the tests read and write directly, and payment shows in the player's gems.
class MainDecorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.SetDocument("player", "/Gem", 600);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
  }
  void Calendar(int id, const std::string& code, int64_t startT) {
    // The last three values are the notice's start, the event's start and its end: one day before
    // startT, startT itself, and 13 days after it.
    GameConfig::SetActivity(decoration_events::kCalendarSlot, {id, code, startT - 86400, startT, startT + 86400 * 13});
  }
  Json Node() { return main_decor::Node(); }

  test::Harness harness{test::Harness::Options{.strict = true}};
  const int64_t start = 1800000000;
};

TEST(MainDecorCodeTest, OnlyAPlainNumberBelowThirtyTwoWithStepsIsAnEventOfOurs) {
  // Here -1 stands for an empty result. 1 is within the range but has no steps in the table, 32 is
  // just past the limit, and the last code is too large for an int.
  for (const auto& [code, number] : std::vector<std::pair<std::string, int>>{{"MainDecorActivity_3", 3},
                                                                             {"MainDecorActivity_4", 4},
                                                                             {"MainDecorActivity_1", -1},
                                                                             {"MainDecorActivity_32", -1},
                                                                             {"MainDecorActivity_-3", -1},
                                                                             {"MainDecorActivity_+3", -1},
                                                                             {"MainDecorActivity_3x", -1},
                                                                             {"MainDecorActivity_../3", -1},
                                                                             {"MainDecorActivity_", -1},
                                                                             {"MainDecorActivity", -1},
                                                                             {"MainDecorActivity_99999999999", -1}}) {
    EXPECT_EQ(main_decor::EventNumber(code).value_or(-1), number) << code;
  }
  // The week activity's codes share the number's reading, without the table.
  for (const auto& [code, number] : std::vector<std::pair<std::string, int>>{
           {"Bingo_1", 1}, {"Hamburg_31", 31}, {"Hamburg_32", -1}, {"Bingo_ 1", -1}, {"Bingo_1/..", -1}}) {
    EXPECT_EQ(main_decor::CodeNumber(code).value_or(-1), number) << code;
  }
}

TEST_F(MainDecorTest, TheOpenPeriodMakesTheNodeOnceAndAnotherEventSettlesItFirst) {
  Calendar(40003, "MainDecorActivity_3", start);
  main_decor::Check(start - 10);
  EXPECT_FALSE(Node().IsObject()) << "the notice period makes no node";
  main_decor::Check(start + 10);
  ASSERT_TRUE(Node().IsObject());
  // The write goes through to the saved node, so the 39 is still there after the second check only
  // if that check did not make the node anew.
  Node().Set("point", 39);
  main_decor::Check(start + 20);
  EXPECT_EQ(Node()["point"].Int(), 39);

  const int gems = GameData::PlayerData()["Gem"].Int();
  Calendar(40004, "MainDecorActivity_4", start + 100);
  // Ten seconds into the new event, the old node still holds 39 points. They must be paid before
  // the node is replaced, or they would be lost with it.
  main_decor::Check(start + 110);
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), gems + 2);
  EXPECT_EQ(Node()["code"].String(), "MainDecorActivity_4");
  EXPECT_EQ(Node()["point"].Int(), 0);
}

TEST_F(MainDecorTest, ASettledEventCannotBeExtendedAndAFullStepPaysOnce) {
  Calendar(40003, "MainDecorActivity_3", start);
  main_decor::Check(start + 10);
  // Exchanging places 0, 1 and 2 of step 0 fills it and moves the node to step 1; repeating place
  // 2 afterwards must not advance it again.
  for (int i = 0; i < 3; ++i) main_decor::MainDecorActivityExchanged(0, i);
  EXPECT_EQ(Node()["step"].Int(), 1);
  main_decor::MainDecorActivityExchanged(0, 2);
  EXPECT_EQ(Node()["step"].Int(), 1);

  EXPECT_TRUE(main_decor::Settle());
  // Read after the settlement, so that anything it paid is not mistaken for a change made by the
  // refused extension.
  const int gems = GameData::PlayerData()["Gem"].Int();
  EXPECT_FALSE(main_decor::BuyExtension(start + 86400 * 14));
  EXPECT_EQ(GameData::PlayerData()["Gem"].Int(), gems);
  EXPECT_FALSE(main_decor::Settle());
}

}  // namespace
