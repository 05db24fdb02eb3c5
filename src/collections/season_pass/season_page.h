// The season page: the ladder of the running season, a row for each step with its free line and its two bought
// lines, the points towards the next step, the countdown, the two unlock buttons that wobble until bought, a step for
// gems, the final reward, the rules, the rankings in a ranking season and the day's tasks in a task season.
#pragma once

#include <functional>
#include <vector>

#include "engine/json/json.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"

/// One step row: its badge and its three lines of rewards.
class SeasonItem final : public engine::Component {
 public:
  explicit SeasonItem(engine::Node root);

  void Init(int index);
  /// Has the pictures of step `step`'s rewards drawn ahead on the pictures' threads, at the size this row shows them.
  void PrepareStepPictures(int step) const;
  /// The bought line `u` + 1 loses its lock.
  void Unlock(int u);
  /// The step is reached: its lines uncover, and each open one offers its claim or shows it taken.
  void StepCompleted();
  engine::Node Badge() const { return rank; }

 private:
  struct Item {
    engine::Button detailBtn;
    /// Where the line's claim button is made, the first time the line can be claimed; null until then.
    engine::Node receiveSlot;
    engine::Button receiveBtn;
    engine::Label num;
    std::vector<engine::Image> icon;
    engine::Node mask;
    engine::Node check;
    engine::Node lockIcon;
  };

  void Claim(int line);
  /// Shows or hides line `line`'s claim button, making it the first time it shows.
  void ShowClaim(size_t line, bool shown);

  std::vector<Item> items;
  engine::Image rank = Find("rank");
  engine::Label rankTxt = Find("rankTxt");
  int index = 0;
};

class SeasonPassPage final : public ui::BaseWindow {
 public:
  explicit SeasonPassPage(engine::Node root);

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override;
  void ActionWhenCloseWindow() override;
  /// The points gained since the page last showed them climb the bar.
  void RefreshWindow() override;
  void RefreshTime() override;

  void RefreshSeasonProgress();
  void PlayUnlockRotateAni();
  /// A bought line arrives: its button goes and every row unlocks it.
  void BuySeasonPack(int index);
  void ShowDetailBubble(const Json& reward, Vec2 pos);
  /// Sets task row `i` up again.
  void SeasonUpdateTask(int i);
  /// The last step is reached: no step is left to buy.
  void HideStepOffer();

  /// The step shown on the page, from 1: the step being worked on, or the number of steps once all are reached.
  int ShownStep() const { return shownStep; }
  /// The step row `i`; null until it is built.
  SeasonItem* StepRow(int i) const {
    return i >= 0 && i < static_cast<int>(seasonItems.size()) ? seasonItems[static_cast<size_t>(i)] : nullptr;
  }

  /// The order in which the step rows are built: the row of `centre` first, then outward, the later step first.
  static std::vector<int> RowsOutwardFrom(int centre, int count);

 private:
  int Steps() const;
  void BuildSteps();
  void BuildStep(int i);
  void BuildTasks();
  /// Puts list child `row` in the middle of the ladder's view, before the list has been laid out.
  void JumpToRow(int row);
  engine::Node BuildTask(int id);
  engine::Routine BuildLaterRows();
  void OfferStep();
  void TakeFinal();
  void OpenRules();
  void SetProgress(int step);

  engine::Button passportRankBtn = Root().TryFind("passportRankBtn");
  std::vector<engine::Button> passportUnlockBtn = Root().FindAll<engine::Button>("passportUnlockBtn");
  engine::Button passportRulesBtn = Find("passportRulesBtn");
  engine::Label passportCountdown = Find("passportCountdown");
  engine::Slider passportRewardProgress = Find("passportRewardProgress");
  engine::Template seasonItem = Find("seasonItem");
  engine::Template seasonSlot = Find("seasonSlot");
  engine::ScrollView passportScroll = Find("passportScroll");
  engine::Node seasonItemPanel = passportScroll.Content();
  engine::Template seasonTask = Find("seasonTask");
  engine::Node seasonTaskBox = Find("seasonTaskBox");
  engine::Node seasonTaskPanel = engine::ScrollView(Find("seasonTaskScroll")).Content();
  engine::Node passportProgressPoint = Find("passportProgressPoint");
  engine::Slider passportProgress = Find("passportProgress");
  engine::Button passportUpgradeBtn = Find("passportUpgradeBtn");
  engine::Label passportProgressTxt = Find("passportProgressTxt");
  engine::Label passportProgressStep = Find("passportProgressStep");
  engine::Node seasonFinalPrice = Find("seasonFinalPrice");
  engine::Button seasonFinalBtn = Find("seasonFinalBtn");
  engine::Button passportDetailBubble = Find("passportDetailBubble");
  /// Empty until the bubble first shows.
  std::vector<engine::Button> passportDetailIcons;
  /// By step; a row not built yet is null, and its slot holds the place.
  std::vector<SeasonItem*> seasonItems;
  std::vector<engine::Node> stepSlots;
  /// The step and task rows left to build once the page shows, in their order.
  std::vector<std::function<void()>> laterRows;
  bool buildingLater = false;
  std::vector<engine::Node> seasonTasks;
  int shownStep = 1;
};
