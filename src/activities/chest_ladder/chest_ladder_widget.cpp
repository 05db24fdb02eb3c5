/*
 * Puts the chest ladder's widget on the board's event bar and redraws its count and slider from
 * the saved points on each refresh call.
 */
#include "activities/chest_ladder/chest_ladder_widget.h"

#include <fmt/core.h>

#include "board/event_bar.h"
#include "core/save/game_data.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"

SHELLBAY_BOARD_WIDGET(ChestLadder,
                      {.name = ChestLadderWidget::kName, .layout = "ChestActivityCookSlider", .order = 100});

namespace ChessBoard {

void RefreshChestActivityProgress() {
  constexpr int kPointsPerKey = 50;
  const engine::Node widget = EventBar::Widget(ChestLadderWidget::kName);
  if (!widget) return;
  // Only the points within the current fifty are shown: 130 saved points read 30/50 and fill the
  // slider to 0.6, while exactly 100 read 0/50.
  const int point = GameData::PlayerData()["ChestActivity"]["point"].Int() % kPointsPerKey;
  if (const engine::Label text = widget.TryFind("chestActivityProgressTxt")) {
    text.SetText(fmt::format("{}/{}", point, kPointsPerKey));
  }
  if (const engine::Slider bar = widget.TryFind("chestActivityProgress")) {
    // An earlier slide still running would pull the slider towards its old value.
    engine::KillTweens(bar);
    engine::SlideTo(bar, static_cast<float>(point) / kPointsPerKey, 1.0f);
  }
}

}  // namespace ChessBoard
