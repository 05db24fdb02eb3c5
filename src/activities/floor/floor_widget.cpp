/*
 * Draws the floor event on the board's event bar from the saved node and the floor table, without
 * changing either. The step bar and the reward bubble are fed separately: the first from the floor
 * and the points left, the second from the round's own progress.
 */
#include "activities/floor/floor_widget.h"

#include "activities/floor/floor_reward.h"
#include "activities/floor/floor_week.h"
#include "activities/week_slot.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "engine/scene/widgets.h"
#include "events/framework/stepped_widget.h"

SHELLBAY_BOARD_WIDGET(Floor, {.name = FloorWidget::kName, .layout = "FloorCookSlider", .order = 70});

namespace FloorWidget {

// A round's entry in this table is the target number itself, not an object with fields.
int RoundTarget(int round) {
  const Json rounds = FloorWeek::Table()["Round"];
  return rounds[FloorRewards::RoundIndex(round, rounds.Size())].Int();
}

void ShowBubble(bool shown) {
  FloorRewards::ShowBubble(kName, kBubble, shown, {.prefix = FloorWeek::kPrefix, .target = RoundTarget});
}

}  // namespace FloorWidget

namespace ChessBoard {

// Does nothing without the widget or a floor node, so a delayed call may come after either has
// gone.
void RefreshFloorProgress() {
  const engine::Node widget = EventBar::Widget(FloorWidget::kName);
  const Json node = WeekSlot::NodeOf(FloorWeek::kPrefix);
  if (!widget || node.Empty()) return;
  events::StepsOf(widget, "floorProgress", "floorProgressTxt", "floorRank")
      .Refresh(FloorWeek::Table()["Step"], node["step"].Int(), node["point"].Int());
  FloorReward(FloorRewards::Bubble(FloorWidget::kName, FloorWidget::kBubble))
      .Refresh(node["reward"]["progress"].Int(), FloorWidget::RoundTarget(node["reward"]["round"].Int()));
}

void ShowFloorRewardTip(int value) {
  FloorReward(FloorRewards::Bubble(FloorWidget::kName, FloorWidget::kBubble)).ShowTip(value);
}

}  // namespace ChessBoard
