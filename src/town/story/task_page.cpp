// The story task page: the current task's title, cost, rewards and the person who asks for it, the day's progress,
// and the button that starts the task's plot once the coins are there.
#include <fmt/format.h>

#include "board/chess_board.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/experience/level_up.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "core/shared/utility.h"
#include "engine/motion/ease.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "town/map/map_manager.h"
#include "town/story/plot_manager.h"
#include "town/story/story_tasks.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

/// "Guide" while the tutorial points at the first task.
constexpr int kFirstTaskGuide = 10;
constexpr float kPopSeconds = 0.3f;
constexpr float kBarDelay = 0.4f;
// Only the difference of the two counts: -100 - 150 starts the bar at an offset of -250, from
// which it slides to 0, its place in the layout.
constexpr float kBarFrom = -100;
constexpr float kBarTo = 150;

// No list at all, or an index outside it, counts as loaded. The loops in CheckRenovateLoaded wait
// on this answer frame by frame, so a day without an entry must not answer false.
bool DayLoaded(int dayIndex) {
  const std::optional<std::vector<bool>>& loaded = MapManager::RenovateLoaded();
  if (!loaded) return true;
  return dayIndex < 0 || dayIndex >= static_cast<int>(loaded->size()) || (*loaded)[dayIndex];
}

// An opening sets the buttons and texts from the save, then slides the progress bar in and pops
// the markers' rewards. The start button runs a routine that waits for the map's pieces, closes
// the page and hands over to PlotManager.
class TaskPage final : public ui::BaseWindow {
 public:
  explicit TaskPage(engine::Node root) : BaseWindow(std::move(root)) {
    taskStartBtn.OnClick([this] {
      if (GameData::PlayerData()["Guide"].Int() == kFirstTaskGuide) GameData::GuideStart(GuideType::FirstTask);
      // The routine is started on the page's root and outlives the close: closing only hides the
      // window, so the routine can close its own page and still go on to start the plot.
      engine::Start(Root(), CheckRenovateLoaded());
    });
    // Shown in place of the start button when the task cannot be started; it closes the page and
    // passes the tap on to the main screen's enterCookBtn.
    taskDisableBtn.OnClick([this] {
      if (closeBtn) closeBtn.Click();
      ui::Scene().enterCookBtn.Click();
    });
    RefreshWindow();
  }

  // Builds one marker per task of the current day, in table order. Later steps pair markers[i]
  // with tasks[i], so the two must keep the same order and length.
  void RefreshWindow() override {
    const Json player = GameData::PlayerData();
    const int day = player["Day"].Int();
    dayText.SetText(day);
    const Json tasks = GameConfig::Table().taskTable[day - 1];
    markers = taskProgressItem.Fill(taskProgressPanel, tasks.Size());
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
      // A task without "show" reads as -1, meaning that its marker has no reward. An id that the
      // catalogue lacks hides the reward too, which keeps GetInfo from being asked for it.
      const int show = tasks[i]["show"].Int(-1);
      const engine::Node reward = markers[i].Find("reward");
      reward.SetActive(show != -1 && catalogue.Has(show));
      if (reward.Active()) engine::Image(reward.Find("icon")).SetSprite(catalogue.GetInfo(show).sprite);
    }
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    MyExtensionMethod::ResetCanvasSort(ui::Scene().board.taskBtn);
    if (ChessBoard::Widgets().taskBtn) MyExtensionMethod::ResetCanvasSort(ChessBoard::Widgets().taskBtn);
    QVInterface::PushEvent("ShowPage", 110, -1);
    // Must come before the tutorial check below, which asks whether the start button is active,
    // and this call decides that.
    CheckTaskCost();
    const Json player = GameData::PlayerData();
    // The guided opening locks the close button so that the player has to follow the pointer. It
    // requires an active start button, since otherwise the page would be locked with nothing to
    // tap; CheckRenovateLoaded unlocks it again.
    if (player["Guide"].Int() == kFirstTaskGuide && taskStartBtn.Active()) {
      GuidePage::RefreshGuidePage(false);
      GuidePage::RefreshClickPointer(taskStartBtn);
      QVInterface::PushEvent("Step", 11, -1);
      if (closeBtn) closeBtn.SetInteractable(false);
    } else {
      if (closeBtn) closeBtn.SetInteractable(true);
      if (player["Day"].Int() == 1 && player["Task"].Int() == 2) QVInterface::PushEvent("Step", 14, -1);
    }
    // The rewards wait at scale 0 until the bar has arrived: 0.4 s of delay and 0.3 s of sliding,
    // so ShowReward pops them about 0.7 s after the opening.
    for (const engine::Node& marker : markers) marker.Find("reward").SetScale(0);
    // A page closed and reopened quickly may still have the earlier slide running; it would pull
    // against the new offset and call ShowReward early.
    engine::KillTweens(taskProgressAni);
    taskProgressAni.SetOffset({0, kBarFrom - kBarTo});
    engine::OffsetTo(taskProgressAni, {0, 0}, kPopSeconds).Delayed(kBarDelay).OnDone([this] { ShowReward(); });
  }

  // Chooses between three states: not playable, affordable, and too few coins. The first is tested
  // before the coins, so wealth never opens the story's last entry. Exactly the cost is enough;
  // 120 coins against a cost of 300 show "120/300".
  void CheckTaskCost() {
    const Json player = GameData::PlayerData();
    const int day = player["Day"].Int();
    const int task = player["Task"].Int();
    const int cost = GameData::CurrentTaskCost();
    const int64_t coins = player["Coin"].Long();
    if (!StoryTasks::CurrentPlayable()) {
      taskStartBtn.SetActive(false);
      taskDisableBtn.SetActive(true);
      taskProgressText.SetText("暂未开放");
    } else if (coins >= cost) {
      taskStartBtn.SetActive(true);
      taskDisableBtn.SetActive(false);
      taskProgressText.SetText("");
    } else {
      taskStartBtn.SetActive(false);
      taskDisableBtn.SetActive(true);
      taskProgressText.SetText(fmt::format("{}/{}", coins, cost));
    }
    // When the save points outside the table, the buttons are already set and the texts and
    // pictures below keep what they had.
    const Json* row = StoryTasks::CurrentTask();
    if (!row) return;
    taskTitle.SetText((*row)["title"].String());
    taskCost.SetText(cost);
    // An unknown character id leaves the head box and portrait as they were.
    if (const PlotManager::StoryChar* who = PlotManager::FindChar((*row)["character"].String())) {
      taskHeadBox.SetTint(who->color);
      taskCharacter.SetSprite(who->sprite);
    }
    const int count = StoryTasks::TaskCount(day);
    // Counts finished tasks, so the current one is left out: task 3 of 5 gives 2 / 5 = 0.4. The
    // cast keeps the division from being cut down to 0.
    taskProgress.SetValue(count > 0 ? static_cast<float>(task - 1) / count : 0);
    const Json rewards = (*row)["reward"];
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    // The layout fixes the number of slots. Slots beyond the rewards, or whose id the catalogue
    // lacks, are hidden; rewards beyond the slots are not shown.
    for (int i = 0; i < static_cast<int>(taskRewards.size()); ++i) {
      const bool shown = i < rewards.Size() && catalogue.Has(rewards[i]["id"].Int());
      taskRewards[i].SetActive(shown);
      if (!shown) continue;
      engine::Image(taskRewards[i].Find("icon")).SetSprite(catalogue.GetInfo(rewards[i]["id"].Int()).sprite);
      engine::Label(taskRewards[i].Find("count")).SetText(fmt::format("x{}", rewards[i]["count"].Int()));
    }
  }

 private:
  // Runs when the bar's slide ends. Markers without a reward are skipped and stay at scale 0, as
  // the opening left them.
  void ShowReward() {
    const Json tasks = GameConfig::Table().taskTable[GameData::PlayerData()["Day"].Int() - 1];
    for (int i = 0; i < static_cast<int>(markers.size()); ++i) {
      const engine::Node reward = markers[i].Find("reward");
      engine::KillTweens(reward);
      if (tasks[i]["show"].Int(-1) == -1) continue;
      engine::ScaleTo(reward, 1, kPopSeconds).Eased(engine::Ease::kOutBack);
    }
  }

  // Clears the tutorial's pointer first, then holds the loading screen up until the pieces that
  // the plot builds into are there. The plot is started last, after the page has closed.
  engine::Routine CheckRenovateLoaded() {
    MyExtensionMethod::ResetCanvasSort(taskStartBtn);
    GuidePage::Lower(taskStartBtn);
    GuidePage::RefreshClickPointer({});
    LoadingPage::ShowLoading(true);
    const Json player = GameData::PlayerData();
    // Days count from 1 and DayLoaded from 0, so day - 1 asks for the current day and day for the
    // next. In a day of five tasks only task 5 (5 + 1 > 5) waits for the next day, and only if the
    // save's Renovate list already reaches it.
    const int day = player["Day"].Int();
    const int task = player["Task"].Int();
    while (!DayLoaded(day - 1)) co_await engine::NextFrame();
    // The day's last plot may build into the next day's pieces.
    if (task + 1 > StoryTasks::TaskCount(day) && player["Renovate"].Size() >= day + 1) {
      while (!DayLoaded(day)) co_await engine::NextFrame();
    }
    LoadingPage::ShowLoading(false);
    // Packs day and task into one number: day 2, task 3 is sent as 2 * 10000 + 3 + 1 = 20004.
    QVInterface::PushEvent("PlotBegin", player["Day"].Int() * 10000 + player["Task"].Int() + 1, -1);
    if (day == 1 && task == 1) QVInterface::PushEvent("Step", 12, -1);
    if (day == 1 && task == 2) QVInterface::PushEvent("Step", 15, -1);
    // Undoes the lock of a guided opening before the button is clicked. The kept window would
    // otherwise carry the lock along; a layout without the button closes directly.
    if (closeBtn) {
      closeBtn.SetInteractable(true);
      closeBtn.Click();
    } else {
      CloseWindow();
    }
    PlotManager::ShowStoryMask(PlotManager::PlotType::NORMAL);
  }

  // These initialisers run before the constructor's body, which is why it can already hook the
  // buttons and call RefreshWindow.
  engine::Image taskHeadBox = Find("taskHeadBox");
  engine::Image taskCharacter = Find("taskCharacter");
  engine::Label taskTitle = Find("taskTitle");
  engine::Label taskCost = Find("taskCost");
  engine::Label dayText = Find("dayText");
  engine::Slider taskProgress = Find("taskProgress");
  engine::Template taskProgressItem = Find("taskProgressItem");
  engine::Node taskProgressPanel = Find("taskProgressPanel");
  std::vector<engine::Node> taskRewards = Root().FindAll("taskReward");
  engine::Button taskStartBtn = Find("taskStartBtn");
  engine::Button taskDisableBtn = Find("taskDisableBtn");
  engine::Label taskProgressText = Find("taskProgressText");
  engine::Node taskProgressAni = Find("taskProgressAni");
  std::vector<engine::Node> markers;
};

SHELLBAY_WINDOW(TaskPage);

}  // namespace
