/*
 * Registers the hunt's widget on the board's event bar, and redraws its pass step and points from
 * the saved node against the rank table.
 */
#include "activities/treasure_hunt/treasure_hunt_widget.h"

#include "activities/treasure_hunt/treasure_hunt_week.h"
#include "activities/week_slot.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "engine/scene/widgets.h"
#include "events/framework/stepped_widget.h"

SHELLBAY_BOARD_WIDGET(TreasureHunt,
                      {.name = TreasureHuntWidget::kName, .layout = "TreasureHuntCookSlider", .order = 80});

namespace ChessBoard {

void RefreshTreasureHuntProgress() {
  const engine::Node widget = EventBar::Widget(TreasureHuntWidget::kName);
  const Json node = WeekSlot::NodeOf(TreasureHuntWeek::kPrefix);
  // Nothing is drawn while the bar has no widget or the hunt has no saved node, so callers need
  // not test either.
  if (!widget || node.Empty()) return;
  events::StepsOf(widget, "treasureHuntProgress", "treasureHuntProgressTxt", "treasureHuntRank")
      .Refresh(GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"], node["pass"]["step"].Int(),
               node["pass"]["point"].Int());
}

}  // namespace ChessBoard
