/*
 * Shows the ladder in a window without changing it. Opening subscribes to the controller's
 * countdown and calls `RefreshContent`, which draws the current step, then the rows through
 * `RefreshDetail`, then the long fill beside them. The rows are built on the first refresh, partly
 * at once and the rest by the `BuildRest` routine over the next frames; each row is drawn by
 * `ShowRow` from the save as it stands at that moment. Closing drops the countdown.
 */
#include "events/points_ladder/butterfly_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "config_tables/points_ladder.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "events/points_ladder/butterfly_controller.h"
#include "events/points_ladder/butterfly_save.h"

namespace {

// Rows of the ladder built a frame once those in its view are there.
constexpr int kRowsPerFrame = 2;

// An id that the catalogue does not know gives an empty sprite instead of a failed lookup.
engine::Sprite PictureOf(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  return catalogue.Has(id) ? catalogue.GetInfo(id).sprite : engine::Sprite{};
}

int StepCost(int step) {
  const auto& rows = ButterFlyController::Steps();
  return step >= 0 && step < static_cast<int>(rows.size()) ? rows[step].point : 0;
}

}  // namespace

// ---- A step ----

ButterFlyItem::ButterFlyItem(engine::Node root)
    : img_icon(root.Find("img_icon")),
      img_Bg(root.Find("img_Bg")),
      img_levelBg(root.Find("img_levelBg")),
      tmp_count(root.Find("tmp_count")),
      go_lock(root.Find("go_lock")),
      go_check(root.Find("go_check")),
      tmp_level(root.Find("tmp_level")) {}

// `index` counts from 0 while the label counts from 1. A step without rewards leaves the icon and
// the count as they were.
void ButterFlyItem::SetData(int index, bool gain, const engine::Sprite& sprite, const engine::Sprite& levelBg) {
  const std::vector<NetApis::Reward> rewards = ButterFlyController::GetLevelRewards(index);
  if (!rewards.empty()) {
    img_icon.SetSprite(PictureOf(rewards.front().id));
    tmp_count.SetText(fmt::format("x{}", rewards.front().count));
  }
  tmp_level.SetText(index + 1);
  go_lock.SetActive(!gain);
  go_check.SetActive(gain);
  img_levelBg.SetSprite(levelBg);
  img_Bg.SetSprite(sprite);
}

// ---- The page ----

ButterFlyPage::ButterFlyPage(engine::Node root) : BaseWindow(std::move(root)) {
  // The title is chosen once, by what runs beside the ladder when the page is made.
  const bool extra = ButterFlyController::CheckExtraActivityOpen();
  // The two nodes exclude each other and follow the same choice as the number in the title:
  // decoration points with `go_code1`, card packs with `go_energy1`.
  go_code1.SetActive(extra);
  go_energy1.SetActive(!extra);
  tmp_title.SetText(fmt::format("完成活动一共获得{}    奖励",
                                extra ? ButterFlyController::AllGrade() : ButterFlyController::AllCardBag()));
  btn_detail.OnClick([this] { OnDetailClick(); });
  btn_detailClose.OnClick([this] { OnDetailCloseClick(); });
}

void ButterFlyPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  // Drops an earlier subscription first, so that opening twice does not leave two handlers.
  ButterFlyController::UpdateEvent().Remove(timeSubscription);
  timeSubscription = ButterFlyController::UpdateEvent().Add(this, [this](int64_t leftT) { RefreshTime(leftT); });
  if (const ButterFlySaveData* save = ButterFlyController::SaveData()) {
    // Fills in the time at once, as the next tick may be up to a second away; a midnight already
    // passed shows as 0.
    RefreshTime(std::max<int64_t>(save->refreshT - TimerManager::NowT(), 0));
  }
  RefreshContent();
}

void ButterFlyPage::ActionWhenCloseWindow() {
  ButterFlyController::UpdateEvent().Remove(timeSubscription);
  timeSubscription = 0;
}

void ButterFlyPage::RefreshTime(int64_t leftT) { tmp_time.SetText(TimerManager::RefreshTimer(leftT)); }

// The fill runs between rows, so it has one part fewer than there are steps, and it stands at the
// row of the last step passed. With 5 steps, step 2 at 25 of 50 points gives (1 + 0.5) / 4 =
// 0.375, and the last step (index 4) full gives (3 + 1) / 4 = 1. Fewer than two steps have no span
// to fill and give 0.
float ButterFlyPage::LevelFill(int step, int point, int cost, int steps) {
  if (step <= 0 || steps <= 1) return 0;
  const double inStep = cost > 0 ? static_cast<double>(point) / cost : 0;
  return static_cast<float>(std::clamp(((step - 1) + inStep) / (steps - 1), 0.0, 1.0));
}

void ButterFlyPage::RefreshContent() {
  const ButterFlySaveData* save = ButterFlyController::SaveData();
  if (!save) return;
  const int steps = ButterFlyController::StepCount();
  // Past the top (the last step passed while the page stood open) the last step shows full.
  const int step = std::min(save->step, steps - 1);
  // On a ladder without steps `step` is -1, which `StepCost` answers with 0 and `GetLevelRewards`
  // with an empty list.
  const int cost = StepCost(step);
  // Past the top `save->point` holds only the surplus, so the last step's cost stands in for it
  // and the text reads, say, 50/50.
  const int point = save->step < steps ? save->point : cost;
  tmp_progress.SetText(fmt::format("{}/{}", point, cost));
  slider_progess.SetValue(cost > 0 ? std::min(static_cast<float>(point) / static_cast<float>(cost), 1.0f) : 1.0f);
  const std::vector<NetApis::Reward> rewards = ButterFlyController::GetLevelRewards(step);
  if (!rewards.empty()) {
    img_reward.SetSprite(PictureOf(rewards.front().id));
    tmp_count.SetText(fmt::format("x{}", rewards.front().count));
  }
  RefreshDetail();
  slider_level.SetValue(LevelFill(step, point, cost, steps));
}

void ButterFlyPage::RefreshDetail() {
  // Rows are built once and only redrawn later. Rows still to come are not missed, since
  // `BuildRest` draws each as it adds it.
  if (_butterFlyItems.empty()) BuildRows(ButterFlyController::StepCount());
  for (int i = 0; i < static_cast<int>(_butterFlyItems.size()); ++i) ShowRow(i);
}

void ButterFlyPage::ShowRow(int index) {
  const ButterFlySaveData* save = ButterFlyController::SaveData();
  // `index` may run ahead of the rows built so far; such a call does nothing.
  if (!save || index >= static_cast<int>(_butterFlyItems.size())) return;
  const bool reached = index < save->step || (index == save->step && save->point >= StepCost(index));
  _butterFlyItems[index].SetData(index, reached, bgs[reached ? 0 : 1], levelBgs[reached ? 0 : 1]);
}

void ButterFlyPage::BuildRows(int steps) {
  if (steps <= 0) return;
  // The ladder's column is as long as all its rows from the start, so that its rail and its scrolling are right
  // before the last rows come.
  const double row = transform_scrollContent.GetNumber("rowHeight");
  const double spacing = transform_scrollContent.GetNumber("spacing");
  // Ten rows of 90 with a spacing of 10 make 900 + 90 = 990: there is no gap after the last row.
  transform_scrollContent.SetNumber("height", steps * row + (steps - 1) * spacing);
  // The rows that the view shows, and one more.
  const int shown = std::min(steps, static_cast<int>(scroll_ladder.Size().y / (row + spacing)) + 2);
  for (int i = 0; i < shown; ++i) _butterFlyItems.emplace_back(rowTemplate.Spawn(transform_scrollContent));
  if (shown < steps) engine::Start(this, BuildRest(shown, steps));
}

// Rows must be appended in order, because `ShowRow` finds a row by its place in the list. The
// inner loop moves the outer loop's `i`: from 6 to 9 it adds rows 6 and 7 in one frame and row 8
// in the next.
engine::Routine ButterFlyPage::BuildRest(int from, int steps) {
  for (int i = from; i < steps;) {
    co_await engine::NextFrame();
    for (const int end = std::min(steps, i + kRowsPerFrame); i < end; ++i) {
      _butterFlyItems.emplace_back(rowTemplate.Spawn(transform_scrollContent));
      ShowRow(i);
    }
  }
}

// The detail view and its close button appear as the open button goes, so only one of the two
// buttons shows after a tap; `OnDetailCloseClick` reverses all three.
void ButterFlyPage::OnDetailClick() {
  btn_detail.SetActive(false);
  transform_detailView.SetActive(true);
  btn_detailClose.SetActive(true);
}

void ButterFlyPage::OnDetailCloseClick() {
  btn_detail.SetActive(true);
  transform_detailView.SetActive(false);
  btn_detailClose.SetActive(false);
}

SHELLBAY_WINDOW(ButterFlyPage);
