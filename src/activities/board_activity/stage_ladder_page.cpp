// The ladder windows of four board activities, one template: the stage's progress "coin/cost" and its rewards, the
// ladder of all stages, the window's countdown, the start button and the instruction sub-page. They differ in their
// parts' names, in how the ladder is made (pooled items, items of the layout, or a scrolled list drawn in the
// layout) and in a few extras, as the table of looks below says. The window never changes the save: stages are
// served on the board.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/board_activity/activity_pages.h"
#include "activities/board_activity/activity_slot.h"
#include "board/board_art.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/pool/object_pool.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "online/backend/qv_interface.h"
#include "ui/base_window.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace {

// BuildLadder fills rows for the first two kinds and does nothing for kScrolled, whose bar and
// scrolling DrawStage moves instead.
enum class Ladder { kPooled, kLayout, kScrolled };

/// How one type's window is made: its parts' names ("" for a part it lacks) and its extras.
struct LadderLook {
  // The key under which BoardActivity::Stages is asked for this ladder's stages.
  const char* type;
  const char* guide;
  // Sent with the "ShowPage" event at each opening.
  int showPage;
  Ladder ladder;
  const char* startBtn;
  const char* insBtn;
  const char* insCloseBtn;
  const char* insPage;
  const char* countdown;
  // Without this label the ordinary countdown runs to the end time even before the start.
  const char* noticeCountdown;
  const char* beganPanel;
  const char* noticePanel;
  const char* progress;
  const char* progressText;
  const char* rewardPanel;
  const char* ladderPanel;
  // A sprite, not a node's name: it is put on the "divide" picture of a pooled row, and "" leaves
  // the template's own picture.
  const char* divide;
  // A slider along the ladder, set to the current stage's share of the rows.
  const char* marker;
  // A skeleton that needs an "idle" animation for each stage number DrawStage can pass, the number
  // after the last stage included.
  const char* figure;
};

// The values are positional, so a field added to LadderLook in the middle has to be added at the
// same place in all four looks.
constexpr LadderLook kCashDash{"CashDash",
                               "cashDash",
                               130,
                               Ladder::kPooled,
                               "cashStartBtn",
                               "cashInsBtn",
                               "cashInsCloseBtn",
                               "instructionPage",
                               "cashCountdown",
                               "cashNoticeCountdown",
                               "cashBegan",
                               "cashNotBegin",
                               "cashProgress",
                               "cashProgressText",
                               "cashRewardPanel",
                               "cashProgressPanel",
                               "Activity/divide_cash",
                               "cashRewardProgress",
                               ""};
// Its rows already stand in the layout, so it has no divide and no marker; the figure shows the
// stage instead.
constexpr LadderLook kBottle{"Bottle",
                             "bottle",
                             130,
                             Ladder::kLayout,
                             "bottleStartBtn",
                             "bottleRulesBtn",
                             "bottleRulesCloseBtn",
                             "bottleRulesPage",
                             "bottleCountdown",
                             "bottleNoticeCountdown",
                             "bottleBeginPanel",
                             "bottleNoticePanel",
                             "bottleProgress",
                             "bottleProgressText",
                             "bottleRewardPanel",
                             "bottleProgressPanel",
                             "",
                             "",
                             "bottleSpine"};
// With no notice label and no began or notice panels, its window looks the same before the start
// except for the countdown's parent and the start button, which hide.
constexpr LadderLook kLollipop{"Lollipop",
                               "lollipop",
                               128,
                               Ladder::kPooled,
                               "lollipopStartBtn",
                               "lollipopInsBtn",
                               "lollipopInsCloseBtn",
                               "instructionPage",
                               "lollipopCountdown",
                               "",
                               "",
                               "",
                               "lollipopProgress",
                               "lollipopProgressText",
                               "lollipopRewardPanel",
                               "lollipopProgressPanel",
                               "Activity/divide_lollipop",
                               "lollipopRewardProgress",
                               ""};
// The ladder panel is the scroll view itself. There is no reward panel, so DrawStage gets an empty
// icon list and draws no rewards of the current stage.
constexpr LadderLook kBalloon{"Balloon",
                              "balloon",
                              129,
                              Ladder::kScrolled,
                              "balloonStartBtn",
                              "balloonInsBtn",
                              "balloonInsCloseBtn",
                              "instructionPage",
                              "balloonCountdown",
                              "",
                              "",
                              "",
                              "balloonProgress",
                              "balloonProgressText",
                              "",
                              "balloonScroll",
                              "",
                              "",
                              ""};

// Shared by the bar's slide and the scrolling, so that both last equally long.
constexpr float kBalloonSeconds = 0.5f;
/// The balloon's bar spans ten stages.
constexpr float kBalloonStageShare = 0.1f;

// "" gives an empty node without a search. The parts built on it test as false, which is how the
// methods below skip what a look lacks.
engine::Node Named(const engine::Node& root, const char* name) { return *name ? root.TryFind(name) : engine::Node(); }

/// Icon k of an item shows reward k of the list; the other icons hide.
void ShowRewardIcons(const std::vector<engine::Node>& icons, const Json& rewards) {
  for (size_t k = 0; k < icons.size(); ++k) {
    const engine::Image icon = icons[k];
    const bool shown = static_cast<int>(k) < rewards.Size();
    icon.SetActive(shown);
    // The first field of a reward used here is its id; the count is not shown on these ladders.
    if (shown) icon.SetSprite(BoardArt::PieceSprite(rewards[static_cast<int>(k)]["id"].Int()));
  }
}

}  // namespace

// One window for all four looks: the rows are built once in the constructor, and each opening then
// draws the current stage over them. The look is held by reference and must outlive the window, as
// the constants above do.
class StageLadderPage : public ui::BaseWindow {
 public:
  StageLadderPage(engine::Node root, const LadderLook& look) : BaseWindow(std::move(root)), look(look) {
    startBtn.OnClick([this] { ActivityPages::StartButton(firstPop, closeBtn); });
    insBtn.OnClick([this] {
      if (GuidePage::isGuiding()) {
        // `this->` is needed: plain `look` would name the constructor's parameter, which the
        // lambda does not capture.
        ActivityPages::GuideStep(this->look.guide, 2);
        MyExtensionMethod::ResetCanvasSort(insBtn);
      }
      ActivityPages::ShowInstructions(insPage);
    });
    insCloseBtn.OnClick([this] { UIManager::ChangePage(insPage, false); });
    // Runs once per window, so pooled rows are not added again at later openings.
    BuildLadder();
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    ActivityPages::ResetEntryButton();
    QVInterface::PushEvent("ShowPage", look.showPage, -1);
    ActivityPages::GuideStep(look.guide, 1);
    const ActivityPages::Opening opening = ActivityPages::ReadOpening(args);
    firstPop = opening.firstPop;
    // The parent is switched so that what surrounds the label hides with it; a look without the
    // label skips the line.
    if (countdown && countdown.Parent()) countdown.Parent().SetActive(opening.running);
    startBtn.SetActive(opening.running);
    // Stage -1 means not yet begun. The two panels test opposite conditions, so a look that has
    // both shows exactly one.
    if (beganPanel) beganPanel.SetActive(opening.stage != -1);
    if (noticePanel) noticePanel.SetActive(opening.stage == -1);
    DrawStage(opening.stage, opening.progress);
  }

  void ActionWhenCloseWindow() override {
    // AfterClose needs the flag of this opening, so it is cleared afterwards.
    ActivityPages::AfterClose(firstPop, look.guide);
    firstPop = false;
  }

  void RefreshTime() override {
    const Json activity = GameData::PlayerData()["Activity"];
    const int64_t now = TimerManager::NowT();
    const int64_t startT = activity["startT"].Long();
    // Before the start a look with a notice label counts down to "startT". In the other cases, and
    // after the start, the ordinary label counts to "endT".
    if (noticeCountdown && now < startT) {
      noticeCountdown.SetText(TimerManager::RefreshTimer(startT - now));
    } else if (countdown) {
      countdown.SetText(TimerManager::RefreshTimer(activity["endT"].Long() - now));
    }
  }

 private:
  void BuildLadder() {
    const Json stages = BoardActivity::Stages(look.type);
    if (look.ladder == Ladder::kPooled) {
      const engine::Template item = Root().TryFind("activityProgressItem");
      // Without the template or the panel there is nowhere to put rows, and the window goes on
      // without a ladder.
      if (!item || !ladderPanel) return;
      for (int i = 0; i < stages.Size(); ++i) {
        const engine::Node row = ObjectPool::GetFromPool(item, ladderPanel);
        if (const engine::Image divide = row.TryFind("divide"); divide && *look.divide) divide.SetSprite(look.divide);
        // Stages count from 0 in the data and from 1 on the screen.
        if (const engine::Label number = row.TryFind("stageNumber")) number.SetText(std::to_string(i + 1));
        ShowRewardIcons(row.FindAll("icon"), stages[i]["reward"]);
      }
    } else if (look.ladder == Ladder::kLayout && ladderPanel) {
      // Here the layout decides how many rows there are, not the table: item i takes the rewards
      // of stage i.
      const std::vector<engine::Node> items = ladderPanel.FindAll("progressItem");
      for (size_t i = 0; i < items.size(); ++i)
        ShowRewardIcons(items[i].FindAll("icon"), stages[static_cast<int>(i)]["reward"]);
    }
  }

  // Draws one of two states: a stage still to be served, with its cost and rewards, or the
  // finished ladder with a full bar and no rewards. The marker and the figure follow in both.
  void DrawStage(int stage, int progress) {
    const Json stages = BoardActivity::Stages(look.type);
    const int count = stages.Size();
    const engine::Slider bar = progress_;
    std::vector<engine::Node> rewards = rewardPanel ? rewardPanel.Children() : std::vector<engine::Node>{};
    int shownStage = stage;
    if (stage < count) {
      // An activity not yet begun, stage -1, is drawn as its first stage.
      const int s = std::max(stage, 0);
      shownStage = s;
      const int cost = stages[s]["cost"].Int();
      // Keeps the text within the cost: progress 35 of 20 shows "20/20". The inner max keeps the
      // clamp's bounds in order if a cost were negative.
      const int p = std::clamp(progress, 0, std::max(cost, 0));
      // A stage that costs nothing shows a full bar, which also avoids dividing by zero.
      const float ratio = cost > 0 ? static_cast<float>(p) / static_cast<float>(cost) : 1;
      progressText.SetText(fmt::format("{}/{}", p, cost));
      if (look.ladder == Ladder::kScrolled) {
        // Higher stages have lower child numbers: with ten stages, stage 0 scrolls to child 10 and
        // stage 9 to child 1.
        ScrollTo(count - s);
        engine::KillTweens(bar);
        // This bar covers the whole ladder. Stage 3 at half its cost gives (0.5 + 3) * 0.1 = 0.35.
        engine::SlideTo(bar, (ratio + static_cast<float>(s)) * kBalloonStageShare, kBalloonSeconds);
      } else {
        // The other looks' bar covers just the current stage, so the same progress gives 0.5.
        bar.SetValue(ratio);
      }
      ShowRewardIcons(rewards, stages[s]["reward"]);
    } else {
      bar.SetValue(1);
      progressText.SetText("胜出");
      for (const engine::Node& icon : rewards) icon.SetActive(false);
      // The finished ladder rests at the same child as its last stage.
      if (look.ladder == Ladder::kScrolled) ScrollTo(1);
    }
    if (marker && ladderPanel) {
      // The share is taken from the panel's children, so anything else placed in it would shift
      // the marker. Stage 3 of ten children gives 0.3; at least 1 is used so that an empty panel
      // does not divide by zero.
      const int items = std::max(ladderPanel.ChildCount(), 1);
      marker.SetValue(static_cast<float>(shownStage) / static_cast<float>(items));
    }
    // A finished ladder passes its stage on unchanged: at stage 5 of 5 stages this plays "idle5".
    if (figure) figure.Play(fmt::format("idle{}", shownStage), engine::Loop::kForever);
  }

  void ScrollTo(int child) {
    const engine::ScrollView scroll = ladderPanel;
    // With an empty panel there is nothing to scroll, and the bar still moves.
    if (!scroll) return;
    scroll.Ensure<ui::ScrollViewNevigation>().Navigate(child, kBalloonSeconds, {});
  }

  // Must stay declared before the parts below: members are initialised in order of declaration,
  // and those initialisers read their names from it.
  const LadderLook& look;
  bool firstPop = false;
  engine::Button startBtn = Named(Root(), look.startBtn);
  engine::Button insBtn = Named(Root(), look.insBtn);
  engine::Button insCloseBtn = Named(Root(), look.insCloseBtn);
  engine::Node insPage = Named(Root(), look.insPage);
  engine::Label countdown = Named(Root(), look.countdown);
  engine::Label noticeCountdown = Named(Root(), look.noticeCountdown);
  engine::Node beganPanel = Named(Root(), look.beganPanel);
  engine::Node noticePanel = Named(Root(), look.noticePanel);
  // The underscore keeps it apart from DrawStage's parameter `progress`.
  engine::Slider progress_ = Named(Root(), look.progress);
  engine::Label progressText = Named(Root(), look.progressText);
  engine::Node rewardPanel = Named(Root(), look.rewardPanel);
  engine::Node ladderPanel = Named(Root(), look.ladderPanel);
  engine::Slider marker = Named(Root(), look.marker);
  engine::Skeleton figure = Named(Root(), look.figure);
};

// Gives a look its own class with a constructor that takes just the root, then registers that
// class as a window. The last line has no semicolon; the use supplies it.
#define SHELLBAY_LADDER_PAGE(Class, look)                                         \
  class Class final : public StageLadderPage {                                    \
   public:                                                                        \
    explicit Class(engine::Node root) : StageLadderPage(std::move(root), look) {} \
  };                                                                              \
  SHELLBAY_WINDOW(Class)

// One window class per look; the type's differences stay in the table, so nothing is overridden
// here.
SHELLBAY_LADDER_PAGE(CashDashPage, kCashDash);
SHELLBAY_LADDER_PAGE(BottlePage, kBottle);
SHELLBAY_LADDER_PAGE(LollipopPage, kLollipop);
SHELLBAY_LADDER_PAGE(BalloonPage, kBalloon);
