/*
 * Shows the gate's scores as boats on curves read from the scene, and is the place where an
 * arrived player gets the gate settled. Opening prepares the page and rebuilds it only for a gate
 * not yet on show; once the pop-in is done, RefreshContent sails the boats from the scores last
 * shown to the saved ones. If the player has arrived, it then calls the controller's SettleInside,
 * whose end event swaps this page for the map. Scores and names are read from the controller's
 * save and never written here.
 */
#include "events/race/puggsy_inside_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/clock/time_helpers.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/pool/object_pool.h"
#include "core/shared/utility.h"
#include "engine/motion/tween.h"
#include "events/framework/event_bar.h"
#include "events/race/puggsy_controller.h"
#include "events/race/race_art.h"
#include "town/map/map_manager.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"

namespace race {
namespace {

constexpr float kMoveSeconds = 1;
constexpr int kMoveSteps = 10;
constexpr int kDotsPerTrack = 13;
constexpr float kMaskOpacity = 0.7f;

}  // namespace

// Sets the lane and target without moving the boat, so Reset has to follow to put it at the start.
// The target is kept at 1 or more because the progress is divided by it.
void PuggsyBoat::InitConfig(const std::string& name, const std::string& plate, int target, const Track& track) {
  tmp_name.SetPlainText(name);
  img_nameBg.SetSprite(plate);
  endGrade = std::max(target, 1);
  poslist = track;
  rate = 0;
}

void PuggsyBoat::Reset() {
  // A move still running would pull the boat away from the start again.
  engine::KillTweens(Root());
  grade = 0;
  rate = 0;
  tmp_grade.SetText(0);
  Root().SetWorldPosition(TrackPoint(poslist, 0));
}

// PlayMoveAnim must run before rate is updated, as it starts from the old progress. With a target
// of 20, going from 5 to 10 sails from 0.25 to 0.5 of the lane. A boat already at its target
// ignores further scores until Reset.
void PuggsyBoat::UpdateGrade(int value, bool isAnim) {
  if (value == grade || grade >= endGrade) return;
  grade = value;
  tmp_grade.SetText(grade);
  PlayMoveAnim(isAnim);
  rate = static_cast<float>(grade) / static_cast<float>(endGrade);
}

void PuggsyBoat::PlayMoveAnim(bool isAnim) {
  // A score beyond the target, such as 22 of 20, still stops at the lane's end.
  const float t = std::min(static_cast<float>(grade) / static_cast<float>(endGrade), 1.0f);
  engine::KillTweens(Root());
  if (!isAnim) {
    Root().SetWorldPosition(TrackPoint(poslist, t));
    return;
  }
  // Passes through ten points on the curve, since a single move to the end would cut across the
  // bend. From 0.25 to 0.5 they lie at 0.275, 0.3 and so on up to 0.5.
  std::vector<Vec2> path;
  for (int i = 1; i <= kMoveSteps; ++i) path.push_back(TrackPoint(poslist, rate + (t - rate) * i / kMoveSteps));
  engine::MoveWorldThrough(Root(), std::move(path), kMoveSeconds).Eased(engine::Ease::kLinear);
}

}  // namespace race

PuggsyInsidePage::PuggsyInsidePage(engine::Node root) : BaseWindow(std::move(root)) {
  for (int lane = 0; lane < race::kLanes; ++lane) {
    // Each boat component sits on its own scene node, boat0 upwards; the page keeps plain pointers
    // to them by lane.
    boats[lane] = &Find(fmt::format("boat{}", lane)).Add<race::PuggsyBoat>();
  }
  btn_close.OnClick([this] { OnCloseClick(); });
  btn_collect.OnClick([this] { OnCollectClick(); });
  btn_trasure.OnClick([this] {
    tran_reward.SetActive(true);
    btn_trasureMask.SetActive(true);
  });
  btn_trasureMask.OnClick([this] {
    tran_reward.SetActive(false);
    btn_trasureMask.SetActive(false);
  });
  btn_rule.OnClick([this] { OnRuleClick(); });
  btn_ruleClose.OnClick([this] {
    ChangeMaskState(false);
    rulesPage.SetActive(false);
  });
}

void PuggsyInsidePage::PopUpWindow(ui::WindowArgs args, engine::Action action) {
  // The caller's action runs before the refresh starts, and the boats wait for the pop-in to end
  // so that their move is seen.
  BaseWindow::PopUpWindow(std::move(args), [this, action] {
    if (action) action();
    engine::Start(Root(), RefreshContent(false));
  });
}

void PuggsyInsidePage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  // The curves are sampled once, on the first opening, and reused for every later gate.
  if (trackPoints.empty()) {
    for (const engine::Node& track : tran_tracks.Children()) {
      const std::vector<engine::Node> points = track.Children();
      race::Track curve{};
      for (size_t i = 0; i < curve.size() && i < points.size(); ++i) curve[i] = points[i].WorldPosition();
      trackPoints.push_back(curve);
    }
  }
  ChangeMaskState(false);
  rulesPage.SetActive(false);
  MapManager::SetPreMouseEnable(true);
  if (GuidePage::isGuiding()) {
    if (const engine::Button button = events::EventBar::SideButton(race::kButton)) {
      // Tutorial step 0 was on the side button, so its sorting is put back before step 1 moves on
      // to the rules button.
      MyExtensionMethod::ResetCanvasSort(button);
    }
    GuidePage::CheckFeatureGuide(race::kGuide, 1, btn_rule);
  }
  const PuggsyController::GateItem* gate = PuggsyController::Instance().CurrentGate();
  // Reopening on the same gate skips the setup, which leaves the boats where they were last shown;
  // the refresh then sails only the difference.
  if (gate && gate->id != gateOnShow) SetUpGate();
  btn_trasureMask.SetActive(false);
  tran_reward.SetActive(false);
}

// Needs a current gate, which the caller checks; that also guarantees the save read here.
void PuggsyInsidePage::SetUpGate() {
  PuggsyController& race = PuggsyController::Instance();
  const PuggsyController::GateItem& gate = *race.CurrentGate();
  gateOnShow = gate.id;
  img_island.SetSprite(race::IslandPicture(race.SaveData()->level));
  tmp_tip.SetText(
      fmt::format("率先达到<color=#FB7A09>{0}积分</color>的第1名,即可获取<color=#FB7A09>海岛宝藏</color>", gate.point));
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  const std::vector<engine::Node> slots = tran_reward.Children().front().Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    // With two rewards and four slots the last two are hidden; rewards beyond the slots are not
    // drawn.
    slots[i].SetActive(i < gate.winReward.size());
    if (i >= gate.winReward.size()) continue;
    engine::Image(slots[i].Find("icon")).SetSprite(catalogue.GetInfo(gate.winReward[i].id).sprite);
    engine::Label(slots[i].Find("count")).SetText(fmt::format("x{}", gate.winReward[i].count));
  }
  const std::vector<engine::Node> spots = tran_treasure.Children();
  // The gate's id picks the treasure's spot; an id without a spot leaves the button where it is.
  if (gate.id >= 0 && gate.id < static_cast<int>(spots.size())) {
    btn_trasure.SetWorldPosition(spots[gate.id].WorldPosition());
  }
  const bool large = gate.id == race::kLargeTreasureGate;
  img_treasure.SetSprite(large ? race::kLargeTreasure : race::kTreasure);
  // The scale is set back to 1 for ordinary gates because the same image may still be enlarged
  // from an earlier one.
  img_treasure.SetScale(large ? race::kLargeTreasureScale : 1);
  DrawTracks();
  const PuggsySaveData& save = *race.SaveData();
  for (int lane = 0; lane < race::kLanes && lane < static_cast<int>(trackPoints.size()); ++lane) {
    const std::string name = lane < static_cast<int>(save.names.size()) ? save.names[lane] : "";
    boats[lane]->InitConfig(name, lane == save.track ? race::kPlayerPlate : race::kOtherPlate, gate.point,
                            trackPoints[lane]);
    boats[lane]->Reset();
  }
  btn_trasure.SetActive(save.winTrack == -1);
}

void PuggsyInsidePage::DrawTracks() {
  if (dotsDrawn) return;
  dotsDrawn = true;
  for (const race::Track& track : trackPoints) {
    for (int i = 0; i < race::kDotsPerTrack; ++i) {
      const engine::Node dot = ObjectPool::GetFromPool(trackDot, tran_dots);
      // Thirteen dots make twelve gaps, so dividing by 12 puts the first dot at 0 and the last
      // exactly at 1.
      dot.SetWorldPosition(race::TrackPoint(track, static_cast<float>(i) / (race::kDotsPerTrack - 1)));
    }
  }
}

// With change set, only the treasure button is brought up to date and no boat moves.
engine::Routine PuggsyInsidePage::RefreshContent(bool change) {
  PuggsyController& race = PuggsyController::Instance();
  const PuggsyController::GateItem* gate = race.CurrentGate();
  const PuggsySaveData* save = race.SaveData();
  if (!gate || !save) co_return;
  btn_trasure.SetActive(save->winTrack == -1);
  if (change) co_return;
  // The clear mask blocks the controls while the boats sail and the gate may be settled.
  ChangeMaskState(true, false);
  for (int lane = 0; lane < race::kLanes && lane < static_cast<int>(save->grades.size()); ++lane) {
    boats[lane]->UpdateGrade(save->grades[lane], true);
  }
  co_await engine::Seconds(1);
  // Read again after the wait, since the race can have ended or moved on during that second.
  save = race.SaveData();
  gate = race.CurrentGate();
  if (save && gate && !save->isGateSettle && race.PlayerGrade() >= gate->point) {
    co_await engine::Seconds(1);
    race.SettleInside([this] {
      // The end event may run much later, when the reward window closes, and the page may have
      // been closed by then.
      if (IsOpen()) CloseWindow();
      PopManager::PopWindow(race::kMapPage);
    });
  }
  // The rules panel uses the same mask, so it stays if the player has the rules open.
  if (!rulesPage.Active()) ChangeMaskState(false);
}

void PuggsyInsidePage::ActionWhenCloseWindow() { MapManager::SetPreMouseEnable(false); }

void PuggsyInsidePage::RefreshTime() {
  // The countdown stops at zero when the end has passed.
  const PuggsySaveData* save = PuggsyController::Instance().SaveData();
  if (save) tmp_timer.SetText(TimerManager::RefreshTimer(std::max<int64_t>(save->endT - TimerManager::NowT(), 0)));
}

void PuggsyInsidePage::ChangeMaskState(bool shown, bool dark) {
  img_mask.SetActive(shown);
  img_mask.Find("shade").SetOpacity(dark ? race::kMaskOpacity : 0);
}

void PuggsyInsidePage::OnCloseClick() {
  CloseWindow();
  PopManager::PopWindow(race::kMapPage);
}

void PuggsyInsidePage::OnCollectClick() {
  CloseWindow();
  if (!UIManager::InCookArea()) UIManager::ChangeArea(true);
}

void PuggsyInsidePage::OnRuleClick() {
  ChangeMaskState(true);
  if (GuidePage::isGuiding()) {
    MyExtensionMethod::ResetCanvasSort(btn_rule);
    // The tutorial has steps 0 and 1 only, so step 2 is past its last one and needs no control to
    // point at.
    GuidePage::CheckFeatureGuide(race::kGuide, 2, {});
  }
  rulesPage.SetActive(true);
  rulesPage.SetScale(0.7f);
  engine::ScaleTo(rulesPage, 1, 0.3f).Eased(engine::Ease::kOutBack);
}

SHELLBAY_WINDOW(PuggsyInsidePage);
