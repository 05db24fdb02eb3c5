#include "activities/floor/floor_widget.h"

#include "activities/floor/floor_reward.h"
#include "activities/floor/floor_week.h"
#include "activities/week_slot.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "engine/scene/widgets.h"
#include "events/framework/stepped_widget.h"

SHELLBAY_BOARD_WIDGET(Floor, {.name = FloorWidget::kName, .layout = "FloorCookSlider", .order = 70});

namespace ChessBoard {

void RefreshFloorProgress() {
  const engine::Node widget = EventBar::Widget(FloorWidget::kName);
  const Json node = WeekSlot::NodeOf(FloorWeek::kPrefix);
  if (!widget || node.Empty()) return;
  const Json table = GameConfig::Table().floorTable;
  events::StepsOf(widget, "floorProgress", "floorProgressTxt", "floorRank")
      .Refresh(table["Step"], node["step"].Int(), node["point"].Int());
  const Json rounds = table["Round"];
  const int round = FloorRewards::RoundIndex(node["reward"]["round"].Int(), rounds.Size());
  FloorReward(widget.TryFind("floorRewardBtn")).Refresh(node["reward"]["progress"].Int(), rounds[round].Int());
}

void ShowFloorRewardTip(int value) {
  if (const engine::Node widget = EventBar::Widget(FloorWidget::kName)) {
    FloorReward(widget.TryFind("floorRewardBtn")).ShowTip(value);
  }
}

}  // namespace ChessBoard
