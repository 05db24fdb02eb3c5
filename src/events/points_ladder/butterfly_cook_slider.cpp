/*
 * Draws the ladder on the board's bar from the controller's save and tables. The controller climbs
 * the save first and then calls `AddPoint`, which only plays the gain; the animation's callback
 * ends a finished ladder, redraws from the save and lets the widget be tapped again.
 */
#include "events/points_ladder/butterfly_cook_slider.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/event_bar.h"
#include "config_tables/points_ladder.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/helpers/progress_anim.h"
#include "events/framework/event_bar.h"
#include "events/points_ladder/butterfly_controller.h"
#include "events/points_ladder/butterfly_save.h"

SHELLBAY_BOARD_WIDGET(PointsLadder, {.name = ButterFlyCookSlider::kName, .layout = "ButterFlyCookSlider", .order = 60});

namespace {

constexpr const char* kPicture = "Hud/butterfly";

// Also handed to the animation as its cost lookup, so a step outside the ladder gets 0 and no row
// is read out of range.
int StepCost(int step) {
  const auto& rows = ButterFlyController::Steps();
  return step >= 0 && step < static_cast<int>(rows.size()) ? rows[step].point : 0;
}

}  // namespace

ButterFlyCookSlider::ButterFlyCookSlider(engine::Node root) : BaseCookAtivitySlider(std::move(root)) {}

ButterFlyCookSlider* ButterFlyCookSlider::Get() {
  return events::EventBar::WidgetOf<ButterFlyCookSlider>(kName, kPicture);
}

void ButterFlyCookSlider::AddPoint(int fromStep, int amount) {
  btn_activty.SetInteractable(false);
  GameUtil::PlayProgressAnim(slider_progress, tmp_rank, tmp_progress, amount, StepCost(fromStep), fromStep,
                             ButterFlyController::StepCount(), StepCost, [this](int, int) {
                               // Read when the animation ends, not when it starts, since further
                               // gains may have climbed the save meanwhile. The test of `state`
                               // keeps a ladder that is already over from being ended again.
                               const ButterFlySaveData* save = ButterFlyController::SaveData();
                               if (save && save->state == 0 && save->step >= ButterFlyController::StepCount()) {
                                 ButterFlyController::SetLevelEndState();
                               }
                               RefreshStep();
                               btn_activty.SetInteractable(true);
                             });
}

void ButterFlyCookSlider::RefreshStep() {
  const ButterFlySaveData* save = ButterFlyController::SaveData();
  // Past the last step there is no row to show, so the widget keeps what it last drew.
  if (!save || save->step >= ButterFlyController::StepCount()) return;
  const int cost = StepCost(save->step);
  tmp_progress.SetText(fmt::format("{}/{}", save->point, cost));
  // 30 of 50 points fill 0.6; a step that costs nothing shows full, which also avoids dividing by
  // zero.
  slider_progress.SetValue(cost > 0 ? std::min(static_cast<float>(save->point) / static_cast<float>(cost), 1.0f)
                                    : 1.0f);
  tmp_rank.SetText(save->step);
  RefreshRedPoint();
}

void ButterFlyCookSlider::RefreshRedPoint() {
  const ButterFlySaveData* save = ButterFlyController::SaveData();
  if (!save) return;
  const std::vector<NetApis::Reward> rewards = ButterFlyController::GetLevelRewards(save->step);
  if (rewards.empty()) return;
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  if (catalogue.Has(rewards.front().id)) img_reward.SetSprite(catalogue.GetInfo(rewards.front().id).sprite);
  tmp_count.SetText(fmt::format("x{}", rewards.front().count));
}
