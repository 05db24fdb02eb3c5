// The story task page as the player meets it: which button it offers for the coins held and the place in the story,
// the tutorial's hold on the first task, and the way to the board when the coins are short.
#include <gtest/gtest.h>

#include <string>

#include "core/settings/player_settings.h"
#include "engine/json/json.h"
#include "support/harness.h"
#include "support/start_windows.h"

namespace {

bool Has(const Json& list, std::string_view wanted) {
  for (const Json& item : list.Items()) {
    if (item.String().ends_with(wanted)) return true;
  }
  return false;
}

/// Starts the game, puts aside what the start shows first (an event's notice and the tutorial it leads to), sets the
/// main tutorial's step, then opens the task page.
void OpenTaskPage(test::Harness& harness, int guide = -1) {
  ASSERT_TRUE(harness.Start());
  harness.Wait(2);
  test::CloseStartWindows(harness);
  GameData::ExcuteGuideStep(guide);
  harness.Open("TaskPage");
  harness.Wait(1.5);
}

struct Case {
  const char* what;
  int day;
  int task;
  int level;
  int coin;
  int guide;
  bool startShown;
  const char* progressText;  ///< Beside the disabled button; empty when the start button shows.
  bool closable;
};

// Task 1_3 costs 60; from level 20 the backend's multiplier of 1.5 makes it 90.
const Case kCases[] = {
    {"coins equal to the cost", 1, 3, 5, 60, -1, true, "", true},
    {"one coin short", 1, 3, 5, 59, -1, false, "59/60", true},
    {"the multiplier from level 20", 1, 3, 20, 89, -1, false, "89/90", true},
    {"the last task of a day is playable", 1, 5, 5, 5000, -1, true, "", true},
    {"the story's end", 18, 5, 50, 5000, -1, false, "暂未开放", true},
    {"the tutorial holds the first task", 1, 1, 1, 20, 10, true, "", false},
    {"the tutorial with too few coins", 1, 1, 1, 19, 10, false, "19/20", true},
};

TEST(TaskPage, OffersTheButtonThatFitsTheCoinsAndTheStory) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    test::Harness harness;
    harness.NewSave();
    harness.SetDocument("player", "/Day", Json(c.day));
    harness.SetDocument("player", "/Task", Json(c.task));
    harness.SetDocument("player", "/Level", Json(c.level));
    harness.SetDocument("player", "/Coin", Json(c.coin));
    OpenTaskPage(harness, c.guide);
    const Json screen = harness.Screen();
    ASSERT_TRUE(Has(screen["windows"], "TaskPage"));
    EXPECT_EQ(Has(screen["controls"], "taskStartBtn"), c.startShown);
    EXPECT_EQ(Has(screen["controls"], "taskDisableBtn"), !c.startShown);
    if (!c.startShown) {
      EXPECT_TRUE(Has(screen["texts"], c.progressText));
    }
    EXPECT_EQ(Has(screen["controls"], "TaskPage/closeBtn"), c.closable);
  }
}

TEST(TaskPage, ShortCoinsLeadToTheBoard) {
  test::Harness harness;
  harness.NewSave();
  harness.SetDocument("player", "/Task", Json(3));
  harness.SetDocument("player", "/Coin", Json(10));
  OpenTaskPage(harness);
  harness.Tap("taskDisableBtn");
  harness.Wait(3);
  EXPECT_FALSE(Has(harness.Screen()["windows"], "TaskPage"));
  EXPECT_EQ(harness.Screen()["area"].String(), "board");
  EXPECT_EQ(harness.Get("player", "/Coin").Int(), 10) << "nothing is charged before a task's scene has run";
}

}  // namespace
