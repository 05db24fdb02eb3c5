/*
 * Opens the race window in three ways: a plain view, the start notice, or the settlement with its
 * result. All three run PlayMoveAnim, which takes the places from HouseBoatController, moves the
 * boats and then plays the winner animation over lane maxTrack. At a settlement, the end of that
 * animation shows the prize bubble and leads to SettleGame, which opens the win panel or the
 * lost-race notice. The notice does not know the page: SetState is handed the action that its
 * closing runs. maxTrack is shared between PlayMoveAnim and the bubble, and one lane index serves
 * boatItems, grades and rates alike.
 */
#include "activities/houseboat/houseboat_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/houseboat/houseboat_controller.h"
#include "core/clock/timer_manager.h"
#include "core/rewards/add_reward.h"
#include "core/shared/utility.h"
#include "engine/motion/clock.h"
#include "engine/motion/tween.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr const char* kGuide = "houseboat";
constexpr float kPopFrom = 0.65f;
constexpr float kPopSeconds = 0.35f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kLayoutWait = 0.5f;
constexpr float kSettleWait = 1.5f;
constexpr float kWinnerY = -450;
constexpr float kRevealStep = 0.5f;
constexpr float kRevealDrop = 40;
/// A place that changed by less does not move the boat.
constexpr float kMoveThreshold = 0.001f;

/// The panel's card pops in.
void PopIn(const engine::Node& panel) {
  // A panel without a "card" child appears without the effect. Running tweens are stopped before
  // the scale is set, so that a pop cut short by a new one does not fight over the same value.
  const engine::Node first = panel.TryFind("card");
  if (!first) return;
  engine::KillTweens(first);
  first.SetScale(kPopFrom);
  engine::ScaleTo(first, 1, kPopSeconds).Eased(engine::Ease::kOutBack);
}

// The middle lane is x = 0: with a gap of 120, lanes 0 to 4 stand at -240, -120, 0, 120 and 240.
// Names and the winner animation both use it, so they line up by lane.
float LaneX(int lane) { return static_cast<float>(lane) * HouseBoatPage::kLaneGap - 2 * HouseBoatPage::kLaneGap; }

}  // namespace

// ---- A boat ----

void HouseBoatItem::InitPlayer(bool isPlayer) {
  spine_boat.SetSkin(isPlayer ? "hong" : "lan");
  spine_boat.Play(isPlayer ? "idle_hong" : "idle_lan", engine::Loop::kForever);
}

void HouseBoatItem::Init(int grade, float rate) {
  tmp_num.SetText(std::to_string(grade));
  engine::KillTweens(Root());
  isMove = false;
  // A boat already at its place stays put and isMove remains false; a change from 0.2 to 0.5
  // starts a tween and sets isMove until that tween is done.
  if (std::abs(rate - nowRate) > kMoveThreshold) {
    isMove = true;
    PlayMoveAnim(rate);
  }
  nowRate = rate;
}

void HouseBoatItem::PlayMoveAnim(float rate) {
  // The lane's x is kept and only y follows the rate: 0 is the start of the track, 0.5 is y = 290
  // and 1 is y = 580.
  const Vec2 at = Root().Position();
  engine::MoveTo(Root(), {at.x, rate * HouseBoatPage::kTrackLength}, kMoveSeconds).OnDone([this] { isMove = false; });
}

// ---- The notice ----

HouseBoatNotice::HouseBoatNotice(engine::Node root) : Component(std::move(root)) {
  // Both buttons take the same path; what follows depends on the action given to the latest
  // SetState, which shows the page's content at the start and closes the window after a lost race.
  btn_open.OnClick([this] { OnCloseClick(); });
  btn_close.OnClick([this] { OnCloseClick(); });
}

void HouseBoatNotice::SetState(bool isSettle, engine::Action onClose) {
  Root().SetActive(true);
  PopIn(Root());
  closeEvent = std::move(onClose);
  if (isSettle) {
    // The rank counts from zero, hence the + 1: a rank of 1 is shown as place 2.
    tmp_content.SetText(fmt::format("活动已结束，你在活动中获得了第{}名，与大奖擦肩而过。",
                                    HouseBoatController::CheckRank(0, true) + 1));
    tmp_btnContent.SetText("好的");
    tmp_minute.SetText("00");
    tmp_second.SetText("00");
    btn_close.SetActive(true);
    return;
  }
  tmp_content.SetText("这是一场激烈的竞争，准备好开始，为胜利而战了吗？");
  tmp_btnContent.SetText("开始");
  // The clock on the notice is fixed text, 60:00 here and 00:00 at the settlement; it is not read
  // from the save as the page's own countdown is.
  tmp_minute.SetText("60");
  tmp_second.SetText("00");
  btn_close.SetActive(false);
  // Step 0 points at this notice's open button. Steps 1 and 2 are raised by the page, when the
  // notice closes and when the rules open, so the three calls must keep this order.
  if (!guide::FeatureGuideStarted(kGuide)) {
    guide::StartFeatureGuide(kGuide);
    GuidePage::CheckFeatureGuide(kGuide, 0, btn_open);
  }
}

void HouseBoatNotice::OnCloseClick() {
  if (const engine::Node card = Root().TryFind("card")) engine::KillTweens(card);
  // The notice is hidden before the action runs, because that action may close the whole window.
  Root().SetActive(false);
  if (closeEvent) closeEvent();
}

// ---- The page ----

HouseBoatPage::HouseBoatPage(engine::Node root)
    : BaseWindow(std::move(root)), houseBoatNotice(Find("houseBoatNotice").Ensure<HouseBoatNotice>()) {
  btn_open.OnClick([this] { OnOpenClick(); });
  btn_rule.OnClick([this] { OnRuleClick(); });
  btn_ruleClose.OnClick([this] { rulesPage.SetActive(false); });
  btn_gameOverReceive.OnClick([this] { OnGameOverReceive(); });
  btn_reward.OnClick([this] { OnTreasureRewardClick(); });
  btn_rewardClose.OnClick([this] {
    go_rewardPage.SetActive(false);
    go_rewardContent.SetActive(false);
  });
  // The boats are pushed in lane order, so an index into boatItems is the lane. RefreshTrack
  // relies on that and must come after this loop.
  for (int lane = 0; lane < HouseBoatController::kLanes; ++lane) {
    boatItems.push_back(&Find(fmt::format("boat{}", lane)).Ensure<HouseBoatItem>());
  }
  RefreshTrack();
}

HouseBoatPage* HouseBoatPage::Shown() {
  ui::BaseWindow* window = UIManager::FindWindow("HouseBoatPage");
  return window && window->IsOpen() ? dynamic_cast<HouseBoatPage*>(window) : nullptr;
}

void HouseBoatPage::RefreshTrack() {
  const std::optional<HouseBoatData>& data = HouseBoatController::GetSaveData();
  const int track = data ? data->track : 0;
  for (int lane = 0; lane < static_cast<int>(boatItems.size()); ++lane) boatItems[lane]->InitPlayer(lane == track);
  const std::vector<engine::Node> names = tran_nameParent.Children();
  int rival = 1;
  for (int lane = 0; lane < HouseBoatController::kLanes; ++lane) {
    // Name 0 belongs to the player and the rivals take 1 upwards from left to right: with the
    // player in lane 2, lanes 0 to 4 get names 1, 2, 0, 3, 4.
    const int label = lane == track ? 0 : rival++;
    if (label < static_cast<int>(names.size())) names[label].SetPosition({LaneX(lane), 0});
  }
}

void HouseBoatPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  engine::KillTweens(Root());
  houseBoatWin.SetActive(false);
  rulesPage.SetActive(false);
  go_rewardPage.SetActive(false);
  go_rewardContent.SetActive(false);
  // The player's lane is drawn anew with every race, so the lanes are laid at each opening.
  RefreshTrack();
  // The arguments choose the opening: a first value of true is a settlement with the win flag
  // second, any other non-empty list is the start notice, and an empty list is the plain page.
  if (!args.empty() && ui::Arg<bool>(args, 0, false)) {
    go_content.SetActive(true);
    houseBoatNotice.Root().SetActive(false);
    PlayMoveAnim(true, ui::Arg<bool>(args, 1, false));
    return;
  }
  if (!args.empty()) {
    // The content stays hidden until the notice is closed, yet PlayMoveAnim below does not wait
    // for that and places the boats behind the notice.
    go_content.SetActive(false);
    houseBoatNotice.SetState(false, [this] {
      go_content.SetActive(true);
      MyExtensionMethod::ResetCanvasSort(houseBoatNotice.btn_open);
      if (GuidePage::isGuiding()) GuidePage::CheckFeatureGuide(kGuide, 1, btn_rule);
    });
  } else {
    go_content.SetActive(true);
    houseBoatNotice.Root().SetActive(false);
  }
  PlayMoveAnim(false, false);
}

// The settlement for a page that is already open: the same steps as the settlement branch of
// ActionWhenOpenWindow, without a new opening.
void HouseBoatPage::StartSettle(bool isWin) {
  go_content.SetActive(true);
  houseBoatNotice.Root().SetActive(false);
  PlayMoveAnim(true, isWin);
}

std::array<std::string, 2> HouseBoatPage::TimeTexts(int64_t remaining) {
  // A race past its end reads 00:00 instead of a negative time. Minutes are not split into hours
  // and get a leading zero below 600 seconds: 3600 gives "60" and "00", 605 gives "10" and "05",
  // 599 gives "09" and "59".
  remaining = std::max<int64_t>(remaining, 0);
  const int64_t minutes = remaining / 60;
  const int64_t seconds = remaining % 60;
  return {remaining >= 600 ? std::to_string(minutes) : fmt::format("0{}", minutes),
          seconds > 9 ? std::to_string(seconds) : fmt::format("0{}", seconds)};
}

void HouseBoatPage::RefreshTime() {
  const std::optional<HouseBoatData>& data = HouseBoatController::GetSaveData();
  const std::array<std::string, 2> texts = TimeTexts(data ? data->endT - TimerManager::NowT() : 0);
  tmp_minute.SetText(texts[0]);
  tmp_second.SetText(texts[1]);
}

void HouseBoatPage::PlayMoveAnim(bool settle, bool isWin) {
  go_endLine.SetActive(settle);
  go_animMask.SetActive(true);
  spine_win.SetActive(false);
  // Reset before GetTrackRate receives it; the value it holds after that call places the winner
  // animation and picks the side of the prize bubble.
  maxTrack = 0;
  const std::vector<float> rate = HouseBoatController::GetTrackRate(maxTrack);
  const std::optional<HouseBoatData>& data = HouseBoatController::GetSaveData();
  for (int lane = 0; lane < static_cast<int>(boatItems.size()); ++lane) {
    boatItems[lane]->Init(data ? data->grades[lane] : 0, rate[lane]);
  }
  // The wait is as long as a boat's move, 0.5 seconds, so the winner animation starts about when
  // the boats arrive. A plain opening drops the mask here, while a settlement keeps it until
  // SettleGame has waited too.
  engine::After(Root(), kLayoutWait, [this, settle, isWin] {
    if (!settle) go_animMask.SetActive(false);
    spine_win.SetActive(true);
    spine_win.SetPosition({LaneX(maxTrack), kWinnerY});
    spine_win.SetSpeed(settle ? 0.5f : 1.0f);
    spine_win.Play("animation", engine::Loop::kOnce, [this, settle, isWin] {
      if (!settle) {
        go_animMask.SetActive(false);
        return;
      }
      // Called directly, not by a tap, so that the bubble is up during the pause before the
      // result.
      OnTreasureRewardClick();
      SettleGame(isWin);
    });
  });
}

void HouseBoatPage::SettleGame(bool isWin) {
  engine::After(Root(), kSettleWait, [this, isWin] {
    go_animMask.SetActive(false);
    if (isWin) {
      houseBoatWin.SetActive(true);
      PopIn(houseBoatWin);
      return;
    }
    // After a loss, closing the notice closes the window as well; after a win, the receive button
    // does that.
    houseBoatNotice.SetState(true, [this] { CloseWindow(); });
  });
}

// Two layers take turns: with the first at -1070 and the second at -6, the first jumps to -6 +
// 1064 = 1058, right above the other.
void HouseBoatPage::ScrollBg() {
  const float step = speed * engine::kFrameSeconds;
  for (const engine::Node& layer : {tran_water1, tran_water2}) {
    const Vec2 at = layer.Position();
    layer.SetPosition({at.x, at.y - step});
  }
  // Both have moved before either wraps, so that the one put on top meets the other without a gap.
  if (tran_water1.Position().y <= -bgHeight) tran_water1.SetPosition({0, tran_water2.Position().y + bgHeight});
  if (tran_water2.Position().y <= -bgHeight) tran_water2.SetPosition({0, tran_water1.Position().y + bgHeight});
}

void HouseBoatPage::OnOpenClick() {
  // SceneBuilt is asked before Scene is touched. From the build area, the main screen's own button
  // is pressed, so the switch runs through that button's handler.
  if (ui::SceneBuilt() && ui::Scene().buildArea.Active()) engine::Button(ui::Scene().enterCookBtn).Click();
  CloseWindow();
}

void HouseBoatPage::OnRuleClick() {
  MyExtensionMethod::ResetCanvasSort(btn_rule);
  if (GuidePage::isGuiding()) GuidePage::CheckFeatureGuide(kGuide, 2, {});
  rulesPage.SetActive(true);
  // The three steps come in one after another, each picture sliding down into place.
  std::array<engine::Node, 3> pictures;
  std::array<engine::Node, 3> arrows;
  for (int i = 0; i < 3; ++i) {
    pictures[i] = rulesPage.Find(fmt::format("rulePicture{}", i));
    arrows[i] = rulesPage.Find(fmt::format("ruleArrow{}", i));
    // The start state is set anew at each opening of the rules, since an earlier reveal leaves the
    // pictures in place, the arrows shown and the last node at full size.
    pictures[i].SetOffset({0, kRevealDrop});
    pictures[i].SetOpacity(0);
    arrows[i].SetActive(false);
  }
  const engine::Node last = rulesPage.Find("ruleFinal");
  last.SetScale(0);
  engine::Sequence reveal(rulesPage);
  for (int i = 0; i < 3; ++i) {
    // Each round waits 0.5 seconds, then slides and fades a picture together for 0.5 seconds and
    // shows its arrow. Three rounds take 3 seconds and the final node ends at 4. The arrow is
    // captured by value because the local array is gone by then.
    reveal = reveal.Wait(kRevealStep)
                 .Then(engine::OffsetTo(pictures[i], {0, 0}, kRevealStep))
                 .With(engine::FadeTo(pictures[i], 1, kRevealStep))
                 .Call([arrow = arrows[i]] { arrow.SetActive(true); });
  }
  reveal.Wait(kRevealStep).Then(engine::ScaleTo(last, 1, kRevealStep).Eased(engine::Ease::kOutBack));
}

void HouseBoatPage::OnTreasureRewardClick() {
  // Lanes 3 and 4 use the left anchor and a mirrored bubble.
  const bool left = maxTrack > 2;
  const engine::Node anchor = left ? tran_leftReward : tran_reward;
  go_rewardContent.SetWorldPosition(anchor.WorldPosition());
  const float mirror = left ? -1.0f : 1.0f;
  go_rewardContent.SetScale({mirror, 1});
  // The bubble's contents turn back, so that they read the right way round.
  const std::vector<engine::Node> children = go_rewardContent.Children();
  // Child 0 is skipped and stays mirrored with the bubble. For the others -1 times -1 gives 1; on
  // the unmirrored side, setting 1 undoes an earlier turn.
  for (size_t i = 1; i < children.size(); ++i) children[i].SetScale({mirror, 1});
  go_rewardPage.SetActive(true);
  go_rewardContent.SetActive(true);
}

void HouseBoatPage::OnGameOverReceive() {
  houseBoatWin.SetActive(false);
  CloseWindow();
  // The prize was granted at the settlement: this only shows it.
  PopManager::PopWindowImmediate("ReceivedPage",
                                 {HouseBoatController::Reward(), std::string(GameData::kClaimedBanner)});
}

SHELLBAY_WINDOW(HouseBoatPage);
