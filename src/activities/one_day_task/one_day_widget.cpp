/*
 * Fills the event bar's one-day bar and its label from the saved step and the size of the day's
 * table, and hands a request for a step's tip to the item on the board. A missing widget, bar,
 * label or item is skipped.
 */
#include "activities/one_day_task/one_day_widget.h"

#include <fmt/core.h>

#include "activities/one_day_task/one_day_item.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"

SHELLBAY_BOARD_WIDGET(OneDayTask, {.name = OneDayWidget::kName, .layout = "OneDayCookSlider", .order = 150});

namespace ChessBoard {

void InitOneDayStep() {
  const engine::Node widget = EventBar::Widget(OneDayWidget::kName);
  if (!widget) return;
  const int steps = GameConfig::Table().activityTable["OneDayTask"].Size();
  const int step = GameData::PlayerData()["OneDayTask"]["step"].Int();
  if (const engine::Slider bar = widget.TryFind("oneDayProgress")) {
    // The casts keep the fraction: step 2 of 5 gives 0.4, where whole numbers would give 0. An
    // empty table gives 0 and avoids the division.
    bar.SetValue(steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 0);
  }
  if (const engine::Label text = widget.TryFind("oneDayProgressTxt")) text.SetText(fmt::format("{}/{}", step, steps));
}

void ShowOneDayTaskTip(int step) { OneDayTaskItemTip::ShowTip(step); }

}  // namespace ChessBoard

namespace OneDayTaskItemTip {

void ShowTip(int step) {
  // A tip after the board was left waits for nothing: the item lives in the board's effect layer.
  if (OneDayTaskItem* item = BoardItem()) item->ShowTip(step);
}

}  // namespace OneDayTaskItemTip
