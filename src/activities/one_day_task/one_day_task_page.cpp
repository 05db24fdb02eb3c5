// The one-day task's window: the steps done over all steps, the time left, and a row for every step still to reach
// with the points towards it.
#include <fmt/core.h>

#include <vector>

#include "activities/one_day_task/one_day_item.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

// Rows are created once, one for each step, and afterwards only refreshed, so opening the window
// again spawns nothing.
class OneDayTaskPage final : public ui::BaseWindow {
 public:
  explicit OneDayTaskPage(engine::Node root) : BaseWindow(std::move(root)) {
    const int steps = GameConfig::Table().activityTable["OneDayTask"].Size();
    for (int i = 0; i < steps; ++i) {
      // The reference is used before the next emplace_back, which may move the vector's elements.
      // Init has to run here because Refresh relies on the row it stores.
      OneDayTaskItem& item = items.emplace_back(oneDayTaskItem.Spawn(oneDayTaskPanel));
      item.Init(i);
    }
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    const int steps = GameConfig::Table().activityTable["OneDayTask"].Size();
    // An idle task has step -1, which is shown as 0 steps done.
    const int step = std::max(GameData::PlayerData()["OneDayTask"]["step"].Int(), 0);
    // With 2 of 5 steps done the bar stands at 0.4; an empty table gives 0 instead of a division
    // by zero.
    oneDayTaskProgress.SetValue(steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0);
    oneDayTaskProgressTxt.SetText(fmt::format("{}/{}", step, steps));
    // Rows hide by points against cost, while the bar above follows the saved step.
    for (const OneDayTaskItem& item : items) item.Refresh();
  }

  void RefreshTime() override {
    // The end is read from the save each time, so a cycle started while the window is open is
    // counted down correctly.
    oneDayTaskCountDown.SetText(
        TimerManager::RefreshTimer(GameData::PlayerData()["OneDayTask"]["endT"].Long() - TimerManager::NowT()));
  }

 private:
  engine::Node oneDayTaskPanel = engine::ScrollView(Find("oneDayTaskPanel")).Content();
  engine::Template oneDayTaskItem = Find("oneDayTaskItem");
  engine::Slider oneDayTaskProgress = Find("oneDayTaskProgress");
  engine::Label oneDayTaskProgressTxt = Find("oneDayTaskProgressTxt");
  engine::Label oneDayTaskCountDown = Find("oneDayTaskCountDown");
  std::vector<OneDayTaskItem> items;
};

SHELLBAY_WINDOW(OneDayTaskPage);
