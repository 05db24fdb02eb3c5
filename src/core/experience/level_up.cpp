/*
 * Carries a finished story task into the player document and shows the result on the HUD.
 * TaskComplete adds the experience, calls ChangeLevel when the threshold is reached, moves Task
 * and Day on and charges the coins last; that ChangeCoin also saves the document. ChangeLevel
 * resets the experience, grants the reward and runs the new level's unlocks. ChangeExp changes
 * neither Level nor Exp: it reads them, and takes an Exp of 0 as the sign that a level-up has just
 * happened.
 */
#include "core/experience/level_up.h"

#include <algorithm>

#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/login/role_info.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/krov_agent.h"
#include "town/story/plot_manager.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace GameData {
namespace {

constexpr int kExpIcons = 5;
constexpr float kExpIconSize = 1.25f;
constexpr float kBarSeconds = 1.3f;
constexpr float kBarDelay = 0.5f;
/// The main tutorial's step that the level-up to 2 starts.
constexpr int kLevelTwoGuideStep = 11;
constexpr int kOrdersPerLevelUp = 5;

// Kept in the run state so that the next ChangeExp can stop a fill still under way.
struct LevelBar : engine::Owner {
  engine::Tween expTween;
};

Json Levels() { return GameConfig::Table().levelTable; }

/// Caps the order reserves and saves the board document.
void LimitOrderReserves(int limit) {
  GameConfig::Get().orderStorageLimit = limit;
  const Json board = ChessBoard();
  if (board["OrderReserves"].Int() > limit) board.Set("OrderReserves", limit);
  SaveBoard();
}

template <class Issue>
void IssueOrders(Issue issue) {
  for (int i = 0; i < kOrdersPerLevelUp; ++i) issue();
}

// Tests the exact level, so it must run once for each level reached, with the new level. Level 2
// passes both of the first two tests and gets the guide step as well as five orders.
void UnlocksOfLevel(int level) {
  if (level == 2) ExcuteGuideStep(kLevelTwoGuideStep);
  if (level >= 2 && level <= 10) {
    IssueOrders(OrderController::IssueStarterOrder);
  } else if (level == 11) {
    UIManager::CheckRedPoint();
    LimitOrderReserves(100);
    IssueOrders(OrderController::IssueRandomOrder);
  } else if (level == 21 || level == 31) {
    LimitOrderReserves(100);
  } else if (level == 41) {
    LimitOrderReserves(10);
  }
}

}  // namespace

int CurrentTaskCost() {
  const Json player = PlayerData();
  // Day and Task count from 1, the table from 0.
  const int cost = GameConfig::Table().taskTable[player["Day"].Int() - 1][player["Task"].Int() - 1]["coin"].Int();
  if (player["Level"].Int() < kTaskMultiplierLevel) return cost;
  // The cast drops the fraction: 25 coins at a multiplier of 1.5 cost 37.
  return static_cast<int>(GameConfig::CloudFloat("taskMultiplier") * static_cast<float>(cost));
}

void TaskComplete() {
  const Json player = PlayerData();
  const Json tasks = GameConfig::Table().taskTable;
  // Read before anything moves: Task and Day pick the price, and a rise from level 19 to 20 would
  // already bring in the multiplier.
  const int cost = CurrentTaskCost();

  // With N entries in the table, level N can still rise to N + 1; from there no threshold exists
  // and experience stops growing.
  if (player["Level"].Int() <= Levels().Size()) {
    const int64_t exp = player.Add("Exp", kTaskExperience);
    if (exp >= Levels()[player["Level"].Int() - 1]["exp"].Int()) ChangeLevel();
    PushDataList("Exp");
  }

  const int day = player["Day"].Int();
  if (player["Task"].Int() < tasks[day - 1].Size()) {
    player.Add("Task", 1);
    PushDataList("Day");
    PushDataList("Task");
  } else if (day < tasks.Size()) {
    player.Set("Day", day + 1);
    player.Set("Task", 1);
    UIManager::RefreshWindow("TaskPage");
    PlotManager::ShowStoryMask(PlotManager::PlotType::NEWDAY);
    PushDataList("Day");
    PushDataList("Task");
  }
  // Charged last and unchecked: the task's button only shows when the coins are there.
  ChangeCoin(-cost, {}, true, 0);
}

void ChangeLevel() {
  const Json player = PlayerData();
  player.Set("StarterOrder", 0);
  const int level = static_cast<int>(player.Add("Level", 1));
  KROVAgent::SetRoleInfo(RoleInfo(), "levelup");
  GameConfig::Table().orderTable = GameConfig::ReadOrderPool(level);
  QVInterface::PushEvent("ShowUpgradePage", level, -1);
  Run().waitAct = true;
  // Experience beyond the threshold is dropped, not carried over.
  player.Set("Exp", 0);
  // Level has already risen: reaching level 2 pays entry 0, the same entry whose threshold was
  // just met.
  AddReward(Levels()[level - 2]["reward"], "", kGrantSource);
  UnlocksOfLevel(level);
  SavePlayer();
  PushDataList("Level");
  PushDataList("Exp");
}

void ChangeExp() {
  const Json player = PlayerData();
  const UIManager::Hud& hud = UIManager::HudParts();
  const int level = player["Level"].Int();
  const engine::Label levelText = hud.levelText;
  const engine::Image levelProgress = hud.levelProgress;

  if (level > Levels().Size()) {
    // Past the last level no level-up page comes to release the hold of the activity checks.
    Run().waitAct = false;
    if (levelText) levelText.SetText(level);
    if (levelProgress) levelProgress.SetFill(0);
    return;
  }

  if (hud.cookArea && hud.levelBtn) {
    for (int index = 0; index < kExpIcons; ++index) {
      GameUtil::ShowCollectAni(GameUtil::Pictures().expIcon, hud.cookArea.WorldPosition(), hud.levelBtn, index,
                               kExpIconSize);
    }
  }
  AudioManager::PlaySound("SfxMergeCollectExperience");

  LevelBar& bar = engine::RunState<LevelBar>();
  bar.expTween.Kill();
  const int exp = player["Exp"].Int();
  if (exp == 0) {
    // A level-up has just happened: the bar fills up, and only then shows the new level.
    PopManager::PopWindow("UpgradePage");
    if (!levelProgress) return;
    bar.expTween = engine::FillTo(levelProgress, 1, kBarSeconds)
                       .Eased(engine::Ease::kLinear)
                       .Delayed(kBarDelay)
                       .OnDone([levelText, levelProgress, level] {
                         // Runs about 1.8 s after the call, 0.5 s of delay and 1.3 s of fill;
                         // until then the label is left alone.
                         if (levelText) levelText.SetText(level);
                         if (levelProgress) levelProgress.SetFill(0);
                       });
    return;
  }
  if (levelText) levelText.SetText(level);
  if (!levelProgress) return;
  // 15 experience towards a threshold of 60 fills a quarter; the floor of 1 keeps a threshold of 0
  // from dividing by zero.
  const float share = static_cast<float>(exp) / static_cast<float>(std::max(1, Levels()[level - 1]["exp"].Int()));
  bar.expTween = engine::FillTo(levelProgress, share, kBarSeconds).Eased(engine::Ease::kLinear).Delayed(kBarDelay);
}

}  // namespace GameData
