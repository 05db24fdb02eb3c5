/*
 * Registers the lottery's token widget with the board's event bar.
 */
#include "activities/lottery/lottery_widget.h"

#include "board/event_bar.h"

SHELLBAY_BOARD_WIDGET(Lottery, {.name = LotteryWidget::kName, .layout = "LotteryCookSlider", .order = 90});
