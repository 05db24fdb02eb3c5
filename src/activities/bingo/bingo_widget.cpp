/*
 * Registers bingo's widget for the event bar and writes the filled count into it, 5 cells giving
 * 0.2 and "5/25"; a missing widget, bar or label is passed over.
 */
#include "activities/bingo/bingo_widget.h"

#include <fmt/core.h>

#include "board/event_bar.h"
#include "engine/scene/widgets.h"

SHELLBAY_BOARD_WIDGET(Bingo, {.name = BingoWidget::kName, .layout = "BingoCookSlider", .order = 130});

namespace ChessBoard {

void RefreshBingoProgress(int count) {
  constexpr int kCells = 25;
  const engine::Node widget = EventBar::Widget(BingoWidget::kName);
  if (!widget) return;
  if (const engine::Slider bar = widget.TryFind("bingoProgress")) bar.SetValue(static_cast<float>(count) / kCells);
  if (const engine::Label text = widget.TryFind("bingoProgressTxt")) text.SetText(fmt::format("{}/{}", count, kCells));
}

}  // namespace ChessBoard
