#include "activities/hamburger/hamburger_widget.h"

#include "activities/floor/floor_reward.h"
#include "activities/hamburger/hamburger_week.h"
#include "activities/week_slot.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "engine/scene/widgets.h"

SHELLBAY_BOARD_WIDGET(Hamburger, {.name = HamburgerWidget::kName, .layout = "HamburgerCookSlider", .order = 140});

namespace ChessBoard {

void RefreshHamburgProgress() {
  const engine::Node widget = EventBar::Widget(HamburgerWidget::kName);
  const Json node = WeekSlot::NodeOf(HamburgerWeek::kPrefix);
  if (!widget || node.Empty()) return;
  if (const engine::Label point = widget.TryFind("hamburgPoint")) point.SetText(node["point"].Int());
  const Json rounds = GameConfig::Table().weekActivityTable["Round"];
  const int round = FloorRewards::RoundIndex(node["reward"]["round"].Int(), rounds.Size());
  FloorReward(widget.TryFind("hamburgRewardBtn"))
      .Refresh(node["reward"]["progress"].Int(), rounds[round]["point"].Int());
}

void ShowHamburgRewardTip(int value) {
  if (const engine::Node widget = EventBar::Widget(HamburgerWidget::kName)) {
    FloorReward(widget.TryFind("hamburgRewardBtn")).ShowTip(value);
  }
}

}  // namespace ChessBoard
