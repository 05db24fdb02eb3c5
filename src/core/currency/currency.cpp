#include "core/currency/currency.h"

#include <algorithm>
#include <climits>

#include "board/chess_board.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency_hooks.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/views/core_views.h"
#include "engine/base/run_state.h"
#include "online/backend/qv_interface.h"

namespace GameData {
namespace {

/// Spent energy is reported in beats of this much.
constexpr int kEnergyBeat = 5;
constexpr int kTipFontSize = 43;

struct Wallet {
  int totalCostEnergy = 0;
  engine::Event<int> energyUseEvent;
  CounterAnimation coinTween;
  CounterAnimation gemTween;
  CounterAnimation energyTween;
};

Wallet& State() { return engine::RunState<Wallet>(); }

/// Adds to a balance of the player document; a balance stops at the ends of 32 bits instead of wrapping round.
int AddToBalance(std::string_view key, int value) {
  const int64_t sum = PlayerData()[key].Long() + value;
  const int balance = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  PlayerData().Set(key, balance);
  return balance;
}

bool StopwatchRuns() { return ChessBoard()["Stopwatch"].Long() != 0; }

std::optional<Vec2> FlyFrom(bool ani, Vec2 pos) { return ani ? std::optional(pos) : std::nullopt; }

}  // namespace

void ChangeCoin(int value, Vec2 pos, bool ani, int source) {
  const int old = PlayerData()["Coin"].Int();
  const int coins = AddToBalance("Coin", value);
  State().coinTween.Stop();
  if (value <= 0) {
    QVInterface::PushEvent("PlayerCoinExpend", -value, source);
    CoreViews::OnBalanceShown().Raise({.counter = Counter::kCoin, .from = old, .to = coins});
  } else {
    QVInterface::PushEvent("PlayerCoinGet", value, source);
    CoreViews::OnBalanceShown().Raise(
        {.counter = Counter::kCoin, .from = old, .to = coins, .gain = true, .flyFrom = FlyFrom(ani, pos)});
  }
  if (value > 0) CurrencyHooks::OnCoinsGained().Raise({value});
  SavePlayer();
  PushDataList("Coin");
}

bool TryPayCoin(int cost) {
  if (PlayerData()["Coin"].Int() < cost) return false;
  ChangeCoin(-cost, {}, true, 0);
  return true;
}

void ChangeGem(int value, Vec2 pos, bool ani, const engine::Node& target, int source) {
  const int old = PlayerData()["Gem"].Int();
  const int gems = AddToBalance("Gem", value);
  State().gemTween.Stop();
  if (value <= 0) {
    QVInterface::PushEvent("PlayerGemExpand", -value, source);
    CoreViews::OnBalanceShown().Raise({.counter = Counter::kGem, .from = old, .to = gems});
    CurrencyHooks::OnGemsSpent().Raise({-value, FlyFrom(ani, pos), source});
  } else {
    QVInterface::PushEvent("PlayerGemGet", value, source);
    CoreViews::OnBalanceShown().Raise({.counter = Counter::kGem,
                                       .from = old,
                                       .to = gems,
                                       .gain = true,
                                       .flyFrom = FlyFrom(ani, pos),
                                       .flyTo = target});
  }
  SavePlayer();
  PushDataList("Gem");
}

bool TryPayGem(int cost, int source, std::optional<Vec2> from) {
  if (PlayerData()["Gem"].Int() >= cost) {
    ChangeGem(-cost, from.value_or(Vec2{}), from.has_value(), {}, source);
    return true;
  }
  QVInterface::PushEvent("GemNotEngouh", 0, -1);
  GameUtil::ShowTip("您的钻石不足", engine::kScreenSize / 2, kTipFontSize);
  CoreViews::OnGemsShort().Raise({});
  return false;
}

void ChangeEnergy(int value, Vec2 pos, bool ani, int source) {
  if (value <= 0) {
    SpendEnergy(-value);
    ShowEnergy();
    return;
  }
  const int old = PlayerData()["Energy"].Int();
  const int energy = AddToBalance("Energy", value);
  State().energyTween.Stop();
  QVInterface::PushEvent("PlayerEnergyGet", value, source);
  CoreViews::OnBalanceShown().Raise({.counter = Counter::kEnergy,
                                     .from = old,
                                     .to = energy,
                                     .gain = true,
                                     .count = !StopwatchRuns(),
                                     .flyFrom = FlyFrom(ani, pos)});
  SavePlayer();
  PushDataList("Energy");
}

void SpendEnergy(int cost) {
  AddToBalance("Energy", -cost);
  Wallet& wallet = State();
  wallet.energyTween.Stop();
  wallet.totalCostEnergy -= cost;
  if (!wallet.energyUseEvent.Empty()) wallet.energyUseEvent.Raise(-cost);
  if (wallet.totalCostEnergy <= -kEnergyBeat) {
    wallet.totalCostEnergy += kEnergyBeat;
    QVInterface::PushEvent("GameEnd", 0, 0);
  }
  SavePlayer();
  PushDataList("Energy");
}

void ShowEnergy() {
  if (StopwatchRuns()) return;
  const int energy = PlayerData()["Energy"].Int();
  CoreViews::OnBalanceShown().Raise({.counter = Counter::kEnergy, .from = energy, .to = energy});
}

engine::Event<int>& energyUseEvent() { return State().energyUseEvent; }

int EnergyLimit() {
  return TimerManager::NowT() < PlayerData()["VipPack"].Long() ? kVipEnergyLimit : GameConfig::Get().eneryLimit;
}

void UpdateEnergyResumeTime() {
  PlayerData().Set("EnergyT", TimerManager::NowT());
  SavePlayer();
}

void LoadAddValue(const Json& doc, std::string_view timeKey, std::string_view valueKey, std::string_view docName,
                  int cd, int limit) {
  if (cd < 1) return;
  const int64_t now = TimerManager::NowT();
  const int64_t elapsed = now - doc[timeKey].Long();
  // A stamp from the future (a device clock set ahead, a save from another device) must not take anything away.
  if (elapsed < 0) return;
  const int64_t periods = elapsed / cd;
  if (periods == 0) return;
  const int64_t value = doc[valueKey].Long();
  if (value <= limit) doc.Set(valueKey, static_cast<int>(std::clamp<int64_t>(value + periods, 0, limit)));
  if (doc[valueKey].Long() < limit) {
    doc.Set(timeKey, now - elapsed % cd);
  } else {
    doc.Set(timeKey, 0);
  }
  SaveData(doc, docName);
}

CounterAnimation& CounterOf(Counter counter) {
  switch (counter) {
    case Counter::kCoin:
      return State().coinTween;
    case Counter::kGem:
      return State().gemTween;
    case Counter::kEnergy:
      break;
  }
  return State().energyTween;
}

}  // namespace GameData
