/*
 * Finds the node on the board that stands for each activity. Three come from ActivityWidget by
 * name, the others from the event bar's widgets, and each call looks its node up anew.
 */
#include "activities/board_widgets.h"

#include "activities/board_activity/activity_widgets.h"
#include "activities/floor/floor_widget.h"
#include "activities/hamburger/hamburger_widget.h"
#include "activities/lottery/lottery_widget.h"
#include "activities/treasure_hunt/treasure_hunt_widget.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "ui/main_screen/side_entries.h"

namespace {

/// The picture of a week widget while it shows: where its points fly.
engine::Node PictureOf(const char* widgetName) {
  // Gives a null node when the bar has no such widget or the widget is inactive.
  const engine::Node widget = EventBar::Widget(widgetName);
  return widget && widget.Active() ? widget.TryFind("widgetIcon") : engine::Node();
}

}  // namespace

namespace ChessBoard {

engine::Node lollipopCurrency() { return ActivityWidget::CurrencyOf("Lollipop"); }
engine::Node balloonCurrency() { return ActivityWidget::CurrencyOf("Balloon"); }
engine::Node bubblyCurrency() { return ActivityWidget::CurrencyOf("Bubbly"); }
engine::Node floorCurrency() { return PictureOf(FloorWidget::kName); }
engine::Image hamburgCurrency() { return PictureOf(HamburgerWidget::kName); }
engine::Node treasureHuntCurrency() { return PictureOf(TreasureHuntWidget::kName); }

engine::Node lotteryActivityBtn() {
  // The icon in the event bar comes first; without it the side entry's copy on the board serves,
  // if it is active, and otherwise the result is a null button.
  if (const engine::Node widget = PictureOf(LotteryWidget::kName)) return widget;
  const engine::Button copy = ui::SideEntryBoardCopy("lotteryActivityBtn");
  return copy && copy.Active() ? copy : engine::Button();
}
}  // namespace ChessBoard
