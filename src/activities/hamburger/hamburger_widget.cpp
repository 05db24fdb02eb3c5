/*
 * Shows the hamburger event on the board's event bar, reading the saved node and the event's
 * table. The label shows points that can be spent, while the bubble follows the round's progress,
 * which purchases do not lower.
 */
#include "activities/hamburger/hamburger_widget.h"

#include "activities/floor/floor_reward.h"
#include "activities/hamburger/hamburger_week.h"
#include "activities/week_slot.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "engine/scene/widgets.h"

SHELLBAY_BOARD_WIDGET(Hamburger, {.name = HamburgerWidget::kName, .layout = "HamburgerCookSlider", .order = 140});

namespace HamburgerWidget {

// Here a round's entry is an object and its target sits under `point`, unlike the floor table's
// plain numbers.
int RoundTarget(int round) {
  const Json rounds = HamburgerWeek::Table()["Round"];
  return rounds[FloorRewards::RoundIndex(round, rounds.Size())]["point"].Int();
}

void ShowBubble(bool shown) {
  FloorRewards::ShowBubble(kName, kBubble, shown, {.prefix = HamburgerWeek::kPrefix, .target = RoundTarget});
}

}  // namespace HamburgerWidget

namespace ChessBoard {

void RefreshHamburgProgress() {
  const engine::Node widget = EventBar::Widget(HamburgerWidget::kName);
  const Json node = WeekSlot::NodeOf(HamburgerWeek::kPrefix);
  if (!widget || node.Empty()) return;
  // The label is optional: a widget without it still gets its bubble refreshed.
  if (const engine::Label point = widget.TryFind("hamburgPoint")) point.SetText(node["point"].Int());
  FloorReward(FloorRewards::Bubble(HamburgerWidget::kName, HamburgerWidget::kBubble))
      .Refresh(node["reward"]["progress"].Int(), HamburgerWidget::RoundTarget(node["reward"]["round"].Int()));
}

void ShowHamburgRewardTip(int value) {
  FloorReward(FloorRewards::Bubble(HamburgerWidget::kName, HamburgerWidget::kBubble)).ShowTip(value);
}

}  // namespace ChessBoard
