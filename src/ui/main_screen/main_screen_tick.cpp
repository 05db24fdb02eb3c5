// The main screen's second: the countdowns and dots of its buttons, the ends of the offers that it keeps, the timed
// features' own ends and expiries, and energy regeneration.
#include <fmt/core.h>

#include "board/storage/inventory.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/main_screen_parts.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace ui {
namespace {

struct TickState {
  bool started = false;
};

void Show(const engine::Label& label, int64_t secondsLeft) { label.SetText(TimerManager::RefreshTimer(secondsLeft)); }

/// A button that hides itself once its end has come.
void CountDownOrHide(const TimedButton& timed, int64_t endT, int64_t now) {
  if (!timed.button.Active()) return;
  const int64_t left = endT - now;
  if (left < 1) {
    timed.button.SetActive(false);
  } else {
    Show(timed.countDown, left);
  }
}

/// The countdowns of the offers that the main screen keeps; the timed features' are side entries.
void TickCountdowns(MainScene& scene, const Json& player, int64_t now) {
  CountDownOrHide(scene.starterReward, player["StarterReward"].Long(), now);
  if (scene.tripleGift.button.Active()) Show(scene.tripleGift.countDown, GameConfig::TripleGift().endT - now);
  if (scene.cardBtn.Active()) Show(scene.cardCountDown, GameConfig::Card().endT - now);
}

void TickMonthlyCard(Json player, int64_t now) {
  const Json weekly = player["Weekly"];
  const int64_t end = weekly["end"].Long();
  if (end < 1 || now < end) return;
  weekly.Set("start", 0);
  weekly.Set("end", 0);
  weekly.Set("receive", 0);
  GameData::SaveData(player, "PlayerData");
}

void TickVipPack(Json player, int64_t now) {
  const int64_t vip = player["VipPack"].Long();
  if (vip < 1 || now < vip) return;
  player["AdCard"].Set("pay", 0);
  player.Set("VipPack", 0);
  GameData::SaveData(player, "PlayerData");
  UIManager::RefreshAdCard();
  GameData::LockVipInventory();
  UIManager::RefreshWindow("InventoryPage");
}

void TickPiggyBank(MainScene& scene, const Json& player, int64_t now) {
  if (!scene.piggyBank.button.Active()) return;
  const int64_t left = player["PiggyBank"]["endT"].Long() - now;
  if (left < 1) {
    UIManager::CheckBankActive();
  } else {
    Show(scene.piggyBank.countDown, left);
  }
}

void ShowEnergy(MainScene& scene, const Json& player) {
  GameData::CounterOf(GameData::Counter::kEnergy).ShowAt(scene.energyText, player["Energy"].Long());
}

void TickEnergy(MainScene& scene, Json player, int64_t now) {
  const GameConfig::Values& config = GameConfig::Get();
  const int limit = now < player["VipPack"].Long() ? kVipEnergyLimit : config.eneryLimit;
  Json board = GameData::ChessBoard();
  const int64_t stopwatch = board["Stopwatch"].Long();
  if (stopwatch >= 1) {
    if (stopwatch - now < 0) {
      board.Set("Stopwatch", 0);
      GameData::SaveData(board, "ChessBoard");
      ShowEnergy(scene, player);
      scene.energyCountdown.SetActive(false);
      scene.stopWatchEffect.SetActive(false);
    } else {
      scene.energyTime.SetText(TimerManager::FormatTime(stopwatch - now));
      scene.energyText.SetText(kUnlimitedEnergy);
      scene.energyCountdown.SetActive(true);
      scene.stopWatchEffect.SetActive(true);
    }
    return;
  }
  if (player["Energy"].Int() >= limit) {
    scene.energyCountdown.SetActive(false);
    return;
  }
  scene.energyCountdown.SetActive(true);
  // Read whole: a stamp kept in 32 bits would wrap in 2038.
  int64_t start = player["EnergyT"].Long();
  // A stamp ahead of the clock (the clock was set back) counts from now, so that one point never takes longer than
  // its own time.
  if (start > now) {
    Json stamped = player;
    stamped.Set("EnergyT", now);
    GameData::SaveData(stamped, "PlayerData");
    start = now;
  }
  if (start >= 1) {
    const int64_t rest = start + config.enery_cd - now;
    scene.energyTime.SetText(TimerManager::FormatTime(rest));
    if (rest > 0) return;
  }
  scene.energyTime.SetText(TimerManager::FormatTime(config.enery_cd));
  GameData::LoadAddValue(player, "EnergyT", "Energy", "PlayerData", config.enery_cd, limit);
  ShowEnergy(scene, player);
}

void Tick() {
  if (!TimerManager::Clock().loadFinished) return;
  MainScene& scene = Scene();
  const Json player = GameData::PlayerData();
  const int64_t now = TimerManager::NowT();
  TickCountdowns(scene, player, now);
  TickSideEntries(now);
  TickMonthlyCard(player, now);
  // The features' own ends and expiries, after the countdowns.
  features::RunEach(&features::Feature::tick);
  TickVipPack(player, now);
  TickPiggyBank(scene, player, now);
  TickEnergy(scene, player, now);
  scene.shopLock.SetActive(player["Level"].Int() <= kShopButtonLockedUpTo);
}

}  // namespace

void StartTick() {
  if (std::exchange(engine::RunState<TickState>().started, true)) return;
  engine::On(engine::Phase::kTick).Add(&Scene(), [] { Tick(); });
}

float LevelFill() {
  const Json player = GameData::PlayerData();
  const Json levels = GameConfig::Table().levelTable;
  const int level = player["Level"].Int();
  if (level > levels.Size() || level < 1) return 0;
  const int need = levels[level - 1]["exp"].Int();
  return need > 0 ? player["Exp"].Float() / static_cast<float>(need) : 0;
}

}  // namespace ui
