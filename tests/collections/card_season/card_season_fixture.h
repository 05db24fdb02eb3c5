// The card season in the running game: a player at the season's level, the calendar holding its window, and the
// shortcuts the tests need to look at the album.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "collections/card_season/card_season_controller.h"
#include "core/save/game_data.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace card_season_test {

inline constexpr int64_t kDay = 86400;
inline constexpr int kSeason = 1;
inline constexpr int kCards = 81;

class CardSeasonTest : public ::testing::Test {
 protected:
  /// The season's window around the harness's start, 20 days in and 10 to go.
  int64_t now = test::kDefaultStart;
  int64_t windowStart = now - 20 * kDay;
  int64_t windowEnd = now + 10 * kDay;

  /// A stored album of season `code`: every card at `counts` (by group and card; missing ones 0) and `state`.
  static Json StoredSave(int code, int state, const std::vector<std::vector<int>>& counts = {}) {
    Json groups = Json::Array();
    for (size_t g = 0; g < 9; ++g) {
      Json cards = Json::Array();
      for (size_t j = 0; j < 9; ++j) {
        const int count = g < counts.size() && j < counts[g].size() ? counts[g][j] : 0;
        cards.Push(Json::Object({{"count", count}, {"check", false}}));
      }
      groups.Push(Json::Object({{"gain", false}, {"CardSingItemList", cards}}));
    }
    Json dict = Json::Object();
    dict.Set(std::to_string(code), Json::Object({{"isGain", false}, {"cardGroupList", groups}}));
    return Json::Object({{"className", "CardSeasonSaveData"},
                         {"saveTime", 0},
                         {"seasonCode", code},
                         {"cardSeasonDict", dict},
                         {"cardBagList", Json::Array()},
                         {"state", state}});
  }

  /// The calendar's entries: by default the season's one "newCard_2" window.
  std::vector<test::CalendarWindow> Windows() const {
    return {{.id = 30001, .code = "newCard_2", .startT = windowStart, .endT = windowEnd}};
  }

  /// A new player at `level`, `save` stored when given, the calendar holding `windows`; the start loads the season as
  /// the main screen's loader does.
  void Enter(int level = 5, const Json& save = Json(), std::vector<test::CalendarWindow> windows = {},
             bool closeStartWindows = true) {
    harness.NewSave();
    harness.SetDocument("player", "/Level", level);
    harness.SetDocument("player", "/Energy", 100);
    if (!save.IsNull()) harness.SetDocument("player", "/CardSeasonSaveData", save);
    test::FeatureRun(harness).Calendar(windows.empty() ? Windows() : windows);
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    if (closeStartWindows) test::CloseStartWindows(harness);
  }

  void Reload(bool closeStartWindows = true) {
    harness.Stop();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    if (closeStartWindows) test::CloseStartWindows(harness);
  }

  static CardSeasonSaveData& Save() { return *CardSeasonController::SaveData(); }
  Json Stored() const { return harness.Get("player")["CardSeasonSaveData"]; }
  static CardSingItemData& Card(int group, int index) {
    return *CardSeasonController::FindCard(card_season::GetCardId(kSeason, group, index));
  }
  static bool Queued(const std::string& window) {
    if (UIManager::IsWindowOpen(window) || PopManager::CurrentWindow() == window) return true;
    for (const std::string& name : PopManager::PendingWindows()) {
      if (name == window) return true;
    }
    for (const std::string& name : PopManager::ParkedWindows()) {
      if (name == window) return true;
    }
    return false;
  }

  test::Harness harness;
};

}  // namespace card_season_test
