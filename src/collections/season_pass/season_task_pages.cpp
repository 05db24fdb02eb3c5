// A task season's rows and pages: the task row, the page of the day's new tasks and of the claims (which pays the
// points of every finished task at once), and the page of the points won, whose close lets the ladder climb.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "collections/season_pass/season_pass_calls.h"
#include "collections/season_pass/season_rules.h"
#include "collections/season_pass/season_task.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/pool/object_pool.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr float kLightTurn = 0.5f;

Json Table() { return GameConfig::Table().seasonTable; }
std::string Code() { return std::to_string(GameConfig::Season().code); }

}  // namespace

// ---- The task row ----

SeasonTask::SeasonTask(engine::Node root) : Component(std::move(root)) {}

int SeasonTask::Init(int id) {
  index = id;
  if (id > SeasonRules::kMergeTaskId) {
    Refresh();
    return 0;
  }
  const Json node = SeasonRules::Node();
  const int target = SeasonRules::TaskTarget(node, Table(), id);
  const bool coinDay = SeasonRules::CoinDay(node);
  // The day's thresholds count coins on a coin day; the final task counts the other kind.
  const bool countsCoins = id < SeasonRules::kDayTaskIds ? coinDay : !coinDay;
  bool showHead = false;
  if (id == SeasonRules::kMergeTaskId) {
    describe.SetText("合并100次");
    head.SetSprite("Season/task_merge");
    bg.SetSprite("Season/task_red");
    slider.SetString("tone", "red");
    showHead = true;
    icon.SetActive(false);
    topFrame.SetActive(false);
  } else if (id == SeasonRules::kGemTaskId) {
    describe.SetText(fmt::format("花费{}钻石", target));
    icon.SetSprite(fmt::format("Piece/{}", RewardId::kGem));
  } else if (countsCoins) {
    describe.SetText(fmt::format("赚取{}金币", target));
    icon.SetSprite(fmt::format("Piece/{}", RewardId::kCoin));
  } else {
    describe.SetText(fmt::format("服务{}个顾客", target));
    head.SetSprite("Season/task_customer");
    showHead = true;
  }
  head.SetActive(showHead);
  if (id != SeasonRules::kMergeTaskId) icon.SetActive(!showHead);
  const int points = SeasonRules::TaskPoints(node, Table(), id);
  point.SetText(points);
  Refresh();
  return points;
}

void SeasonTask::Refresh() {
  const Json node = SeasonRules::Node();
  const Json tasks = node["task"];
  int slot = 0;
  bool shown = true;
  if (index < SeasonRules::kDayTaskIds) {
    shown = tasks[0]["step"].Int() <= index;
  } else if (index == SeasonRules::kGemTaskId) {
    slot = 1;
    shown = tasks[1]["step"].Int() <= 0;
  } else if (index == SeasonRules::kFinalTaskId) {
    slot = 2;
    shown = tasks[2]["step"].Int() <= 0;
  } else {
    slot = 3;
  }
  Root().SetActive(shown);
  if (!shown) return;
  const int target = SeasonRules::TaskTarget(node, Table(), index);
  const int value = tasks[slot]["value"].Int();
  progress.SetText(fmt::format("{}/{}", value, target));
  slider.SetValue(target > 0 ? std::min(1.f, static_cast<float>(value) / target) : 1.f);
  countDown.SetText(TimerManager::Clock().dayCountDown);
}

void SeasonTask::OnTick() { countDown.SetText(TimerManager::Clock().dayCountDown); }

namespace {

// ---- The day's tasks, and the claims ----

class SeasonCompletePage final : public ui::BaseWindow {
 public:
  explicit SeasonCompletePage(engine::Node root) : BaseWindow(std::move(root)) {
    seasonCompleteBtn.OnClick([this] { CloseWindow(); });
  }

  /// [isNew] or [isNew, task ids]: the day's tasks, or the claim of the finished ones.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    for (const engine::Node& row : seasonCompletePanel.Children()) {
      if (row.Active()) ObjectPool::PushToPoll(row);
    }
    point = 0;
    isNew = ui::Arg<bool>(args, 0);
    if (isNew) {
      seasonCompleteTxt.SetText("开始");
      seasonCompleteTitle.SetText("新任务已解锁！");
      for (int id = 0; id < SeasonRules::kMergeTaskId; ++id) Row().Init(id);
      return;
    }
    seasonCompleteTxt.SetText("继续");
    seasonCompleteTitle.SetText("任务完成!");
    // Claims count only into the running task season's own node.
    const std::vector<int> ids = SeasonRules::NodeRuns() ? ui::Arg<std::vector<int>>(args, 1) : std::vector<int>{};
    for (const int id : ids) {
      point += Row().Init(id);
    }
    // The claims are the player's from here on, whatever the rows show.
    for (const int id : ids) {
      if (id == SeasonRules::kMergeTaskId) {
        GameData::PassportTaskCompleted(3,
                                        SeasonRules::Node()["task"][3]["value"].Int() % SeasonRules::kMergesPerClaim);
      } else {
        GameData::SeasonTaskNextStep(std::max(id - 6, 0));
      }
    }
    if (point > 0) GameData::GetSeasonPoint(point, true);
  }

  /// The claim's points show next; the day's tasks only close.
  void ActionWhenCloseWindow() override {
    if (!isNew && point > 0) PopManager::PopWindowImmediate("SeasonPointPage", {std::exchange(point, 0)});
  }

 private:
  SeasonTask& Row() {
    const engine::Node row = ObjectPool::GetFromPool(seasonCompleteTask, seasonCompletePanel);
    row.SetActive(true);
    return row.Ensure<SeasonTask>();
  }

  engine::Node seasonCompletePanel = Find("seasonCompleteScroll/content");
  engine::Label seasonCompleteTitle = Find("seasonCompleteTitle");
  engine::Label seasonCompleteTxt = Find("seasonCompleteTxt");
  engine::Button seasonCompleteBtn = Find("seasonCompleteBtn");
  engine::Template seasonCompleteTask = Find("seasonCompleteTask");
  int point = 0;
  bool isNew = true;
};

// ---- The points won ----

class SeasonPointPage final : public ui::BaseWindow {
 public:
  explicit SeasonPointPage(engine::Node root) : BaseWindow(std::move(root)) {}

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    seasonPointNum.SetText(fmt::format("x{}", ui::Arg<int>(args, 0)));
    seasonPointIcon.SetSprite("Season/point_" + Code());
  }

  void ActionWhenCloseWindow() override { UIManager::RefreshWindow("SeasonPage_" + Code()); }

 protected:
  void OnFrame() override {
    if (seasonPointLight) seasonPointLight.SetRotation(seasonPointLight.Rotation() - kLightTurn);
  }

 private:
  engine::Label seasonPointNum = Find("seasonPointNum");
  engine::Image seasonPointIcon = Find("seasonPointIcon");
  engine::Node seasonPointLight = Find("seasonPointLight");
};

}  // namespace

SHELLBAY_WINDOW_NAMED(SeasonCompletePage, "SeasonCompletePage_");
SHELLBAY_WINDOW(SeasonPointPage);
