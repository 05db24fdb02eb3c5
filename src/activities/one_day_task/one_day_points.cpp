// The one-day task's points: every coin earned while it runs. Each step reached pays its reward at once and shows
// its tip on the board, one after another; the last step adds a card pack.
#include "activities/activity_calls.h"
#include "activities/entry_views.h"
#include "activities/one_day_task/one_day_widget.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"

namespace {

/// Tips of steps reached together follow each other this far apart.
constexpr float kTipSpacing = 2.7f;
/// The card pack of the last step: the most precious rarity.
constexpr int kFinalPack = 7204;

/// Set while steps are being paid: coins that a step's reward brings only add their points, and the loop that pays
/// goes on with them, so that every tip keeps its place in the row.
struct Paying {
  bool active = false;
};

}  // namespace

namespace GameData {

void GetOneDayTaskPoint(int value) {
  const Json task = PlayerData()["OneDayTask"];
  const Json rows = GameConfig::Table().activityTable["OneDayTask"];
  const int steps = rows.Size();
  task.Set("point", task["point"].Int() + value);
  Paying& paying = engine::RunState<Paying>();
  if (paying.active) return;
  paying.active = true;
  int shown = 0;
  while (task["step"].Int() >= 0 && task["step"].Int() < steps &&
         task["point"].Int() >= rows[task["step"].Int()]["cost"].Int()) {
    const int step = task["step"].Int();
    // The step goes on before its reward is granted: coins in the reward count as points again, and must not find the
    // same step still open.
    task.Set("step", step + 1);
    SavePlayer();
    AddReward(rows[step]["reward"], "", kGrantSource);
    TimerManager::Delay(static_cast<float>(shown) * kTipSpacing, [step] { ChessBoard::ShowOneDayTaskTip(step); });
    ChessBoard::InitOneDayStep();
    ++shown;
    if (step + 1 == steps) {
      AddReward(Json::Array({Json::Object({{"id", kFinalPack}, {"count", 1}})}), kClaimedBanner, kGrantSource);
      ActivityViews::ShowBoardEntry("oneDayBtn", false);
      EventBar::ShowWidget(OneDayWidget::kName, false);
      break;
    }
  }
  paying.active = false;
  SavePlayer();
}

}  // namespace GameData
