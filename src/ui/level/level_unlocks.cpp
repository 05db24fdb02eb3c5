#include "ui/level/level_unlocks.h"

#include "activities/activity_calls.h"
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
#include "town/decoration_events/decoration_events.h"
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

void StarterOffer() {
  if (!GameConfig::Get().isPay) return;
  Json player = GameData::PlayerData();
  player.Set("StarterReward", TimerManager::NowT() + kStarterOfferSeconds);
  SavePlayer();
  Scene().starterReward.button.SetActive(true);
  PopManager::PopWindow("StarterRewardPage", {}, [] { GuidePage::CheckShopGuide(0); });
}

void SpecialOrdersAndPacks() {
  SavePlayer();
  UIManager::CheckSpecialActive();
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
  scene.board.costMultipleBtn.SetActive(true);
  if (!GameData::GuideStarted(GuideType::EnergyMultiple)) {
    GameData::GuideStart(GuideType::EnergyMultiple);
    PopManager::PopWindow("CostMultipleWindow");
  }
}

void ChooseBoost() {
  Json board = GameData::ChessBoard();
  board.Set("CostMultiple", kBoostAtBoostLevel);
  GameData::SaveData(board, "ChessBoard");
  PopManager::PopWindow("CostMultipleWindow");
}

}  // namespace

void RunLevelUnlocks(int level) {
  const GameConfig::Values& config = GameConfig::Get();
  MainScene& scene = Scene();
  // Tested from the top; the first level that matches runs, even when it does nothing.
  if (level == 2) {
    QVInterface::PushEvent("Step", kStepLevelTwo, -1);
  } else if (level == config.shopUnlockLevel) {
    QVInterface::PushEvent("Step", kStepShopLevel, -1);
    SavePlayer();
    UIManager::CheckShareRedPoint();
    UIManager::CheckShopRedPoint();
  } else if (level == config.dailyUnlockLevel) {
    StarterOffer();
  } else if (level == config.specialUnlockLevel) {
    SpecialOrdersAndPacks();
  } else if (level == config.activityUnlockLevel) {
    UIManager::CheckActivityActive();
    UIManager::CheckOneDayTaskActive();
  } else if (level == config.mainDecorActivityUnlockLevel) {
    UIManager::CheckMainDecorActivityActive();
  } else if (level == config.weekActivityUnlockLevel) {
    UIManager::CheckChestActivityActive();
    RequestCalendar();
  } else if (level == config.illustratUnlockLevel) {
    scene.illustratBtn.SetActive(true);
    UIManager::CheckIllustratRedPoint();
    GuidePage::CheckIllustratGuide(0);
  } else if (level == config.memoirUnlockLevel) {
    scene.memoirBtn.SetActive(true);
    UIManager::CheckMemoirRedPoint();
    GuidePage::CheckMemoirGuide(0);
  } else if (level == 11) {
  } else if (level == config.growthUnlockLevel) {
    scene.growthFundBtn.SetActive(true);
  } else if (level == 15) {
  } else if (level == config.cardUnlockLevel) {
    RequestCalendar();
  } else if (level == 17) {
  } else if (level == config.communityUnlockLevel) {
    Community();
  } else if (level == kBoostLevel) {
    ChooseBoost();
  }
}

void FinishLevelUp(int level) {
  RunLevelUnlocks(level);
  GameData::Run().waitAct = false;
  UIManager::UnLockModuleData(true);
  if (PayGearController::UpdateRechareLevelByLevel(level, "LevelPackPage")) PopManager::PopWindow("LevelPackPage");
  // A tutorial that this level began points at a main-screen button, which a window would hide under the tutorial's
  // mask with nothing left to tap: what the level queued waits, parked, until the queue resumes.
  if (GuidePage::isGuiding()) PopManager::OnSceneSwitch();
}

}  // namespace ui
