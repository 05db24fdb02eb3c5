// The water challenge's three windows: the notice at the opening and at the end of a day's challenge, the challenge
// with its match and the diver's course over six stages, and the result of a won or lost challenge. The challenge
// window starts the match; the result window writes a lost round back to the start.
#include <fmt/core.h>

#include <array>
#include <string>

#include "activities/water_challenge/order_volcano.h"
#include "activities/water_challenge/water_challenge.h"
#include "board/orders/taking_goods.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/rewards/add_reward.h"
#include "core/shared/utility.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr const char* kGuide = "waterChallenge";
constexpr float kMatchSeconds = 1.0f;
// MoveForward waits this fixed time and doesn't ask the animation whether it has ended.
constexpr float kAdvanceSeconds = 3.0f;

int Step() { return WaterChallenge::Node()["step"].Int(WaterChallenge::kNoChallenge); }

// One window for two notices, chosen by its first argument: true announces the opening, shows the
// countdown and queues the challenge window behind itself; false, or no argument, tells that the
// day is over.
class WaterChallengeNoticeWindow final : public ui::BaseWindow {
 public:
  explicit WaterChallengeNoticeWindow(engine::Node root) : BaseWindow(std::move(root)) {
    noticeStartBtn.OnClick([this] {
      // The guide's first step may have pointed at this button, so its sorting is put back before
      // the window closes.
      MyExtensionMethod::ResetCanvasSort(noticeStartBtn);
      CloseWindow();
    });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    begin = ui::Arg<bool>(args, 0, false);
    noticeCountDown.SetActive(begin);
    if (!begin) {
      noticeContent.SetText("活动已结束!\n期待我们下次的新惊喜！");
      noticeStartTxt.SetText("继续");
      return;
    }
    noticeContent.SetText("这是一场激烈的竞争，准备好为胜利而战了吗？");
    noticeStartTxt.SetText("开始");
    // Only the first opening notice starts the guide. Its steps then run across two windows: 0
    // here, 1 on the match page's close button, 2 on the rules button, and 3, without a target,
    // when the rules are opened.
    if (!guide::FeatureGuideStarted(kGuide)) {
      guide::StartFeatureGuide(kGuide);
      GuidePage::CheckFeatureGuide(kGuide, 0, noticeStartBtn);
    }
    PopManager::PopWindow("WaterChallengeWindow");
  }

  void RefreshTime() override {
    if (!begin) return;
    const int64_t left = WaterChallenge::Node()["endT"].Long() - TimerManager::NowT();
    // Held at zero, as the notice may stay open past the day's end.
    noticeCountDown.SetText(TimerManager::RefreshTimer(std::max<int64_t>(left, 0)));
  }

  bool begin = false;

 private:
  engine::Label noticeCountDown = Find("noticeCountDown");
  engine::Button noticeStartBtn = Find("noticeStartBtn");
  engine::Label noticeStartTxt = Find("noticeStartTxt");
  engine::Label noticeContent = Find("noticeContent");
};

// Plays whatever the save says has happened: the match of an unstarted challenge, the fall of a
// timed-out round, the step forward after a served order, or just the diver at rest. It writes to
// the save only through StartMatch; a lost or won challenge goes on to the finish window.
class WaterChallengeWindow final : public ui::BaseWindow {
 public:
  explicit WaterChallengeWindow(engine::Node root) : BaseWindow(std::move(root)) {
    for (int i = 0; i < WaterChallenge::kRounds; ++i) {
      landscapes[i] = Find(fmt::format("landscape{}", i));
      const engine::Node flag = Find(fmt::format("levelFlag{}", i));
      levelFlags[i] = {flag.Find("flagNow"), flag.Find("flagDone")};
    }
    startBtn.OnClick([this] { CloseWindow(); });
    // This button starts round 0, not the counter reaching fifty: StartMatch doesn't look at the
    // counter, so an early tap starts the match too.
    waterMatchCloseBtn.OnClick([this] { OnMatchFinish(); });
    waterRulesBtn.OnClick([this] {
      MyExtensionMethod::ResetCanvasSort(waterRulesBtn);
      if (GuidePage::isGuiding()) GuidePage::CheckFeatureGuide(kGuide, 3, {});
      waterRulesWindow.SetActive(true);
    });
    waterRulesCloseBtn.OnClick([this] { waterRulesWindow.SetActive(false); });
    waterDetailBtn.OnClick([] { UIManager::ShowDetail(WaterChallenge::kPrizePack, false); });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    // Lifts an input block that an earlier animation may have left; MoveForward and FailedAni
    // raise it again for their own.
    LoadingPage::ShowBlock(false);
    waterRulesWindow.SetActive(false);
    waterMatchWindow.SetActive(false);
    const int64_t now = TimerManager::NowT();
    if (Step() == WaterChallenge::kNotStarted) {
      Init(false);
      Match();
      if (GuidePage::isGuiding()) GuidePage::CheckFeatureGuide(kGuide, 1, waterMatchCloseBtn);
    } else if (WaterChallenge::RoundTimedOut(now)) {
      FailedAni();
    } else if (ui::Arg<bool>(args, 0, false)) {
      MoveForward();
    } else {
      Init(false);
    }
  }

  void RefreshTime() override {
    const int64_t left = WaterChallenge::Node()["endT"].Long() - TimerManager::NowT();
    waterCountDown.SetText(TimerManager::RefreshTimer(std::max<int64_t>(left, 0)));
  }

 private:
  struct Flag {
    engine::Node current;
    engine::Node passed;
  };

  /// The diver's idle loop of the step it has reached.
  static std::string Idle(int step) { return step < 0 ? "idle1" : fmt::format("idle{}", step + 2); }

  // With `begin` the diver leaps once and then idles at step 0; otherwise it idles where the save
  // puts it. The idle loops are numbered two ahead of the step: -1 plays "idle1", 0 "idle2", 3
  // "idle5".
  void Init(bool begin) {
    const int step = Step();
    if (begin) {
      spine.Play("tiao1", engine::Loop::kOnce);
      spine.Queue(Idle(0), engine::Loop::kForever);
      Jump({});
    } else {
      spine.Play(Idle(step), engine::Loop::kForever);
    }
    UpdateLevelFlag();
  }

  // At step 3 flags 0 to 2 are passed, 3 is current, and 4 and 5 show neither. At -1 no flag is
  // lit, at 6 all are passed.
  void UpdateLevelFlag() {
    const Json node = WaterChallenge::Node();
    const int step = node["step"].Int();
    text_num.SetText(fmt::format("{}/{}", node["remain"].Int(), WaterChallenge::kParticipants));
    for (int i = 0; i < WaterChallenge::kRounds; ++i) {
      levelFlags[i].passed.SetActive(i < step);
      levelFlags[i].current.SetActive(i == step);
    }
  }

  // The climb to fifty is for show and saves nothing. The tip is hidden first because the page is
  // used again after a lost round.
  void Match() {
    UIManager::ChangePage(waterMatchWindow, true);
    confirmTip.SetActive(false);
    participants.SetText(fmt::format("0/{}", WaterChallenge::kParticipants));
    engine::TweenInt(Root(), 0, WaterChallenge::kParticipants, kMatchSeconds, [this](int64_t joined) {
      participants.SetText(fmt::format("{}/{}", joined, WaterChallenge::kParticipants));
      if (joined >= WaterChallenge::kParticipants) confirmTip.SetActive(true);
    });
  }

  void OnMatchFinish() {
    // Refused when the day has ended in the meantime, the challenge isn't waiting for its start or
    // no order could be drawn; the page then closes and the window shows the saved step.
    if (!WaterChallenge::StartMatch(TimerManager::NowT())) {
      waterMatchWindow.SetActive(false);
      Init(false);
      return;
    }
    ChessBoard::RefreshTaskList();
    waterMatchWindow.SetActive(false);
    // Must come after StartMatch: the diver, the flags and the order widget all read the step and
    // goods it has just written.
    Init(true);
    OrderVolcano::UpdateOrderGoods();
    if (GuidePage::isGuiding()) GuidePage::CheckFeatureGuide(kGuide, 2, waterRulesBtn);
  }

  // The step in the save has already moved on: with step 1 the diver plays "quanji1" and then
  // idles in "idle3". At step 6 nothing is queued, as the finish window takes over. Input is
  // blocked until the wait ends.
  void MoveForward() {
    LoadingPage::ShowBlock(true);
    const int step = Step();
    spine.Play(fmt::format("quanji{}", step), engine::Loop::kOnce);
    if (step < WaterChallenge::kRounds) spine.Queue(Idle(step), engine::Loop::kForever);
    engine::After(Root(), kAdvanceSeconds, [this] {
      Jump([this] {
        LoadingPage::ShowBlock(false);
        // Read again and not taken from the start of the animation, since the board's tick may
        // have ended the day during the three seconds.
        if (Step() < WaterChallenge::kWon) {
          UpdateLevelFlag();
          return;
        }
        PopManager::PopWindowImmediate("WaterChallengeFinishWindow", {true});
        CloseWindow();
      });
    });
  }

  // Runs the action first and reads the step after it. The range check keeps -2, -1 and the won
  // step 6 from indexing the six landscapes.
  void Jump(const engine::Action& action) {
    if (action) action();
    const int step = Step();
    if (step >= 0 && step < WaterChallenge::kRounds) PlaneFloat(landscapes[step]);
  }

  static void PlaneFloat(const engine::Skeleton& stage) {
    stage.Play("beicaidao", engine::Loop::kOnce);
    stage.Queue("idle_cheng", engine::Loop::kForever);
  }

  // The save still holds the lost round here, so step 2 plays "quanji3_1". The reset waits for the
  // finish window, which also lifts the input block; without that window the screen would stay
  // blocked.
  void FailedAni() {
    LoadingPage::ShowBlock(true);
    UpdateLevelFlag();
    // The animation may outlast the window, so the callback holds a checked reference and not a
    // bare `this`.
    const engine::Ref<WaterChallengeWindow> self(this);
    spine.Play(fmt::format("quanji{}_1", Step() + 1), engine::Loop::kOnce, [self] {
      if (!self) return;
      PopManager::PopWindowImmediate("WaterChallengeFinishWindow", {false});
      self->CloseWindow();
    });
  }

  engine::Skeleton spine = Find("spine");
  // Filled in the constructor from the numbered nodes, as is levelFlags; the index is the round's
  // step.
  std::array<engine::Skeleton, WaterChallenge::kRounds> landscapes;
  std::array<Flag, WaterChallenge::kRounds> levelFlags;
  engine::Label text_num = Find("text_num");
  engine::Button startBtn = Find("startBtn");
  engine::Node waterMatchWindow = Find("waterMatchWindow");
  engine::Button waterMatchCloseBtn = Find("waterMatchCloseBtn");
  engine::Label participants = Find("participants");
  engine::Node confirmTip = Find("confirmTip");
  engine::Label waterCountDown = Find("waterCountDown");
  engine::Button waterRulesBtn = Find("waterRulesBtn");
  engine::Node waterRulesWindow = Find("waterRulesWindow");
  engine::Button waterRulesCloseBtn = Find("waterRulesCloseBtn");
  engine::Button waterDetailBtn = Find("waterDetailBtn");
};

// Shows the result named by its first argument. A loss is written to the save as the window opens,
// while a win is only displayed, and closing it leads to the page with the prize.
class WaterChallengeFinishWindow final : public ui::BaseWindow {
 public:
  explicit WaterChallengeFinishWindow(engine::Node root) : BaseWindow(std::move(root)) {
    finishBtn.OnClick([this] { CloseWindow(); });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    isSuccess = ui::Arg<bool>(args, 0, false);
    success.SetActive(isSuccess);
    fail.SetActive(!isSuccess);
    if (isSuccess) {
      conclusion.SetText(fmt::format("恭喜，最终共有<color=#43FF43><size=44>{}</size></color>名胜者与你瓜分大奖！",
                                     WaterChallenge::Node()["remain"].Int()));
      count.SetText(fmt::format("x{}", WaterChallenge::kPrizeCount));
      return;
    }
    // Before the task list is refreshed, so that the list is drawn from the reset state. If the
    // day is already over this changes nothing, and the text is shown all the same.
    WaterChallenge::Fail(TimerManager::NowT());
    conclusion.SetText("很遗憾，你没能赢得本轮最终大奖！");
    ChessBoard::RefreshTaskList();
    LoadingPage::ShowBlock(false);
  }

  void ActionWhenCloseWindow() override {
    // The last served order has granted the packs already: this only shows them.
    if (isSuccess) {
      PopManager::PopWindowImmediate("ReceivedPage", {WaterChallenge::Prize(), std::string(GameData::kClaimedBanner)});
    }
  }

  bool isSuccess = false;

 private:
  engine::Label conclusion = Find("conclusion");
  engine::Label count = Find("count");
  engine::Node success = Find("success");
  engine::Node fail = Find("fail");
  engine::Button finishBtn = Find("finishBtn");
};

}  // namespace

// These windows are opened by strings equal to the class names, here and in water_challenge.cpp,
// so a rename has to reach those calls as well.
SHELLBAY_WINDOW(WaterChallengeNoticeWindow);
SHELLBAY_WINDOW(WaterChallengeWindow);
SHELLBAY_WINDOW(WaterChallengeFinishWindow);
