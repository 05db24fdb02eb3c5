/*
 * Builds one ordered table from the game's own rows and those the features registered, then runs
 * what matches the level just reached. FinishLevelUp drives it: unlocks first, then the
 * activities' hold and the event modules, then the level pack. The table is rebuilt on each call,
 * so a row counts only if it was registered before. Row actions write to the player's stored
 * documents, the main screen's buttons and the window queue, so their order matters.
 */
#include "ui/level/level_unlocks.h"

#include <algorithm>
#include <vector>

#include "activities/activity_calls.h"
#include "board/chess_board.h"
#include "board/orders/order_controller.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/cycle_pack.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/motion/routine.h"
#include "events/framework/event_modules.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pay_gear_controller.h"
#include "town/map/map_manager.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"

namespace ui {
namespace {

// Analytics steps of the first levels.
constexpr int kStepLevelTwo = 16;
constexpr int kStepShopLevel = 27;
/// The starter offer stays open one day.
constexpr int64_t kStarterOfferSeconds = 86400;
/// From this level the energy boost of 2 is chosen for the player.
constexpr int kBoostLevel = 50;
constexpr int kBoostAtBoostLevel = 2;

void RequestCalendar() { engine::Start(TimerManager::Scope(), QVInterface::GetEventList()); }

void SavePlayer() { GameData::SaveData(GameData::PlayerData(), "PlayerData"); }

// Does nothing at all with payment off, so no end time is stored and the button stays as it was.
void StarterOffer() {
  if (!GameConfig::Get().isPay) return;
  Json player = GameData::PlayerData();
  // The document is shared, not copied: SavePlayer fetches it again and still writes this end
  // time. Set it before saving.
  player.Set("StarterReward", TimerManager::NowT() + kStarterOfferSeconds);
  SavePlayer();
  Scene().starterReward.button.SetActive(true);
  PopManager::PopWindow("StarterRewardPage", {}, [] { GuidePage::CheckShopGuide(0); });
}

void SpecialOrdersAndPacks() {
  SavePlayer();
  UIManager::CheckSpecialActive();
  // The button may not exist, hence the test before it is shown.
  if (const engine::Node change = MapManager::ChangeRenovateBtn()) change.SetActive(true);
  if (GameConfig::Get().isPay) {
    Scene().trackBtn.SetActive(true);
    GameConfig::GenerateCyclePackList();
    UIManager::CheckCyclePackRedPoint();
  }
  RequestCalendar();
  UIManager::CheckTripleGiftActive();
  UIManager::CheckBankActive();
}

void Community() {
  MainScene& scene = Scene();
  scene.communityBtn.SetActive(true);
  OrderController::IssueCommunityOrder();
  GuidePage::CheckCommunityGuide();
  if (const engine::Node boost = ChessBoard::Widgets().costMultipleBtn) boost.SetActive(true);
  // The guide is marked as started before the window is queued, so a later run shows the button
  // again but not the window.
  if (!GameData::GuideStarted(GuideType::EnergyMultiple)) {
    GameData::GuideStart(GuideType::EnergyMultiple);
    PopManager::PopWindow("CostMultipleWindow");
  }
}

// Overwrites whatever boost the board document held, then opens the window on the new value.
void ChooseBoost() {
  Json board = GameData::ChessBoard();
  board.Set("CostMultiple", kBoostAtBoostLevel);
  GameData::SaveData(board, "ChessBoard");
  PopManager::PopWindow("CostMultipleWindow");
}

/// The features' rows, registered at start-up and never changed afterwards: not run state.
std::vector<LevelUnlockRow>& Registered() {
  // A local static is built on first use, so rows registered by other files' static initialisers
  // always find the vector ready.
  static std::vector<LevelUnlockRow> rows;
  return rows;
}

/// The game's own rows and the features', in order.
std::vector<LevelUnlockRow> Rows() {
  const GameConfig::Values& config = GameConfig::Get();
  const auto at = [](int level) { return [level] { return level; }; };
  // Levels taken from the configuration are fixed as the table is built; a registered row's level
  // function is asked during the run.
  std::vector<LevelUnlockRow> rows = {
      {10, at(2), [] { QVInterface::PushEvent("Step", kStepLevelTwo, -1); }},
      {20, at(config.shopUnlockLevel),
       [] {
         QVInterface::PushEvent("Step", kStepShopLevel, -1);
         SavePlayer();
         UIManager::CheckShareRedPoint();
         UIManager::CheckShopRedPoint();
       }},
      {30, at(config.dailyUnlockLevel), StarterOffer},
      {40, at(config.specialUnlockLevel), SpecialOrdersAndPacks},
      {50, at(config.activityUnlockLevel), UIManager::CheckActivityActive},
      {70, at(config.weekActivityUnlockLevel), RequestCalendar},
      {80, at(config.illustratUnlockLevel),
       [] {
         Scene().illustratBtn.SetActive(true);
         UIManager::CheckIllustratRedPoint();
         GuidePage::CheckIllustratGuide(0);
       }},
      {90, at(config.memoirUnlockLevel),
       [] {
         Scene().memoirBtn.SetActive(true);
         UIManager::CheckMemoirRedPoint();
         GuidePage::CheckMemoirGuide(0);
       }},
      {100, at(11), [] {}},
      {110, at(config.growthUnlockLevel), [] { Scene().growthFundBtn.SetActive(true); }},
      {120, at(15), [] {}},
      {130, at(config.cardUnlockLevel), RequestCalendar},
      {140, at(17), [] {}},
      {150, at(config.communityUnlockLevel), Community},
      {190, at(kBoostLevel), ChooseBoost},
  };
  rows.insert(rows.end(), Registered().begin(), Registered().end());
  // Stable, so on equal orders the game's rows stay ahead of the features', which keep their
  // registration order. A feature at 75 lands between 70 and 80.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const LevelUnlockRow& a, const LevelUnlockRow& b) { return a.order < b.order; });
  return rows;
}

}  // namespace

bool RegisterLevelUnlock(LevelUnlockRow row) {
  Registered().push_back(std::move(row));
  return true;
}

void RunLevelUnlocks(int level) {
  // Called for its effect: the main screen exists before any row touches it.
  Scene();
  bool ran = false;
  for (const LevelUnlockRow& row : Rows()) {
    // If rows 50 and 70 both name level 9, 50 runs and 70 is skipped, while an alongside row at 75
    // still runs. A row without a level function is passed over.
    if (!row.level || row.level() != level || (ran && !row.alongside)) continue;
    if (row.run) row.run();
    // Set even when the row has no action, so an empty row still uses up the level.
    ran = ran || !row.alongside;
  }
}

void FinishLevelUp(int level) {
  RunLevelUnlocks(level);
  GameData::Run().waitAct = false;
  UIManager::UnLockModuleData(true);
  // Offered after the unlocks' own windows and before the tutorial check below, so that it is
  // parked with them.
  if (PayGearController::UpdateRechareLevelByLevel(level, "LevelPackPage")) PopManager::PopWindow("LevelPackPage");
  // A tutorial that this level began points at a main-screen button, which a window would hide under the tutorial's
  // mask with nothing left to tap: what the level queued waits, parked, until the queue resumes.
  if (GuidePage::isGuiding()) PopManager::OnSceneSwitch();
}

}  // namespace ui
