// A player of the album's level on the main screen, with an empty calendar, so that nothing but the album's own
// windows comes in: the save readied before the start, then the board or the album page opened as a player would.
#pragma once

#include <functional>
#include <string>

#include "core/save/game_data.h"
#include "support/feature_run.h"
#include "support/harness.h"
#include "support/start_windows.h"
#include "ui/window_registry.h"

namespace test {

class CardAlbumFixture {
 protected:
  /// `ready` changes the stored save before the start; `past` closes what the start shows.
  void Start(int level, const std::function<void()>& ready = {}, bool past = true) {
    harness.SetClock(kDefaultStart);
    harness.NewSave();
    harness.SetDocument("player", "/Level", Json(level));
    run.Calendar({});
    if (ready) ready();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
    if (past) CloseStartWindows(harness);
  }
  void ToBoard() {
    harness.Tap("enterCookBtn");
    harness.Wait(2);
  }
  bool Open(const std::string& window) const { return UIManager::IsWindowOpen(window); }
  int Copies(int season, int group, int index) const {
    return harness
        .Get("player", "/Card/collect/" + std::to_string(season) + "/" + std::to_string(group) + "/count/" +
                           std::to_string(index))
        .Int();
  }
  int TotalCopies() const {
    int total = 0;
    for (const Json& season : harness.Get("player", "/Card/collect").Items()) {
      for (const Json& group : season.Items()) {
        for (const int copies : group["count"].Ints()) total += copies;
      }
    }
    return total;
  }

  Harness harness;
  FeatureRun run{harness};
};

}  // namespace test
