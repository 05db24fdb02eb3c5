/*
 * Registers a small timed event with a widget on the event bar and tallies what it does under
 * TestEventPaid in the player document. A pack bought in a running event adds five points to the
 * event's save and one to "packs". Settling adds those points to "settled", so two packs settle as
 * 10.
 */
#include "events/test_event.h"

#include "board/event_bar.h"
#include "core/save/game_data.h"
#include "events/framework/timed_event_feature.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankPointsLadder = 1000;

namespace events_test {
namespace {

// The amounts accumulate and are saved at once, so an event settled twice would show a doubled
// sum.
void Count(const std::string& what, int amount) {
  GameData::PlayerData().Ensure("TestEventPaid").Add(what, amount);
  GameData::SavePlayer();
}

}  // namespace

void TestEventController::LoadTable() {
  cfg::GoodConfig pack;
  pack.id = kTestPackId;
  pack.price = 6;
  pack.des = "测试礼包";
  goodConfigs.push_back(pack);
}

void TestEventController::PlayGuide() {
  BaseActivityController::PlayGuide();
  ++guides;
}

void TestEventController::RessiueAward() { Count("settled", saveData->points); }

// The points go to the event's save, the pack count to the player document.
void TestEventController::SuccessBuyExtraShop(int index) {
  BaseActivityController::SuccessBuyExtraShop(index);
  saveData->points += 5;
  Save();
  Count("packs", 1);
}

void TestEventController::GrantLatePack(int) { Count("late", 1); }

int Paid(const Json& player, const std::string& what) { return player["TestEventPaid"][what].Int(); }

}  // namespace events_test

SHELLBAY_TIMED_EVENT(
    TestEvent, events_test::TestEventController,
    {.rank = kRankPointsLadder + 50,
     .code = events_test::kTestEventCode,
     .configureAlways = true,
     .entries = {
         .page = "TestEventPage", .widget = events_test::kTestWidget, .icon = "Hud/key_treasure", .tap = [] {}}});

SHELLBAY_BOARD_WIDGET(TestEvent, {.name = events_test::kTestWidget, .layout = "CookSlider", .order = 900});
