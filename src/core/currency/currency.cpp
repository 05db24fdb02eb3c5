/*
 * Changes the coin, gem and energy balances and keeps the HUD in step with them. A change writes
 * the new balance first, then stops the running counter, reports the event, shows or counts to the
 * new number, and finally saves and pushes the balance. The paying functions check the balance and
 * then go through the same change with a negative value. Spending energy is split in two: one
 * function changes the balance, another draws it. The regeneration helper at the end works on any
 * document that has a value and a time stamp.
 */
#include "core/currency/currency.h"

#include <algorithm>
#include <climits>

#include "board/chess_board.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency_hooks.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "online/backend/qv_interface.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"

namespace GameData {
namespace {

/// Icons that fly in for one gain of a main currency.
constexpr int kFlyInIcons = 9;
/// Spent energy is reported in beats of this much.
constexpr int kEnergyBeat = 5;
constexpr int kTipFontSize = 43;
/// The shop's page scrolled to the top.
constexpr int kShopTop = 1;

struct Wallet {
  // Energy spent since the last reported beat, kept as a number at or below zero.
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

// While it runs, energy changes are still booked and saved, but the functions here leave the
// energy label alone.
bool StopwatchRuns() { return ChessBoard()["Stopwatch"].Long() != 0; }

void FlyIn(const engine::Sprite& picture, Vec2 from, const engine::Node& to) {
  if (!to) return;
  for (int index = 0; index < kFlyInIcons; ++index) GameUtil::ShowCollectAni(picture, from, to, index, 1);
}

const engine::Sprite& FirstOf(const std::vector<engine::Sprite>& frames) {
  // Returned by reference when there are no frames, so it has to outlive the call.
  static const engine::Sprite none;
  return frames.empty() ? none : frames.front();
}

}  // namespace

void ChangeCoin(int value, Vec2 pos, bool ani, int source) {
  // Read before the balance changes: the counter starts here when it has not yet shown a number on
  // this label.
  const int old = PlayerData()["Coin"].Int();
  const int coins = AddToBalance("Coin", value);
  Wallet& wallet = State();
  wallet.coinTween.Stop();
  const UIManager::Hud& hud = UIManager::HudParts();
  // Zero takes the spending branch too: it reports an amount of 0 and sets the label without
  // counting.
  if (value <= 0) {
    QVInterface::PushEvent("PlayerCoinExpend", -value, source);
    wallet.coinTween.ShowAt(hud.coinText, coins);
  } else {
    QVInterface::PushEvent("PlayerCoinGet", value, source);
    if (ani) FlyIn(FirstOf(GameUtil::Pictures().coinFrames), pos, hud.coinBar);
    wallet.coinTween.CountTo(hud.coinText, old, coins);
  }
  UIManager::CheckTaskRedPoint();
  // Raised after the new balance is in place and before the save, so listeners already read the
  // new amount.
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
  Wallet& wallet = State();
  wallet.gemTween.Stop();
  const UIManager::Hud& hud = UIManager::HudParts();
  if (value <= 0) {
    QVInterface::PushEvent("PlayerGemExpand", -value, source);
    wallet.gemTween.ShowAt(hud.gemText, gems);
    // Listeners get a position only when the caller asked for an animation; otherwise `pos` may be
    // a mere placeholder.
    CurrencyHooks::OnGemsSpent().Raise({-value, ani ? std::optional(pos) : std::nullopt, source});
  } else {
    QVInterface::PushEvent("PlayerGemGet", value, source);
    if (ani) FlyIn(FirstOf(GameUtil::Pictures().gemFrames), pos, target ? target : hud.gemBtn);
    wallet.gemTween.CountTo(hud.gemText, old, gems);
  }
  SavePlayer();
  PushDataList("Gem");
}

// Whether `from` is given also decides the animation flag, so the zero position put in for a
// missing one never reaches the listeners. When gems are short, nothing is charged: the player
// gets a tip and, from the shop's unlock level on, the shop page.
bool TryPayGem(int cost, int source, std::optional<Vec2> from) {
  if (PlayerData()["Gem"].Int() >= cost) {
    ChangeGem(-cost, from.value_or(Vec2{}), from.has_value(), {}, source);
    return true;
  }
  QVInterface::PushEvent("GemNotEngouh", 0, -1);
  GameUtil::ShowTip("您的钻石不足", engine::kScreenSize / 2, kTipFontSize);
  if (PlayerData()["Level"].Int() >= GameConfig::Get().shopUnlockLevel) {
    PopManager::PopWindowImmediate("ShopPage", {kShopTop});
  }
  return false;
}

void ChangeEnergy(int value, Vec2 pos, bool ani, int source) {
  if (value <= 0) {
    // `source` and `pos` play no part in spending; they count for gains only.
    SpendEnergy(-value);
    ShowEnergy();
    return;
  }
  const int old = PlayerData()["Energy"].Int();
  const int energy = AddToBalance("Energy", value);
  Wallet& wallet = State();
  wallet.energyTween.Stop();
  const UIManager::Hud& hud = UIManager::HudParts();
  QVInterface::PushEvent("PlayerEnergyGet", value, source);
  if (ani) FlyIn(GameUtil::Pictures().energyIcon, pos, hud.energyBtn);
  if (!StopwatchRuns()) wallet.energyTween.CountTo(hud.energyText, old, energy);
  SavePlayer();
  PushDataList("Energy");
}

// Takes a positive cost and leaves the label as it is; `ShowEnergy` must follow where the number
// is visible. Listeners get the cost as a negative number.
void SpendEnergy(int cost) {
  AddToBalance("Energy", -cost);
  Wallet& wallet = State();
  wallet.energyTween.Stop();
  wallet.totalCostEnergy -= cost;
  if (!wallet.energyUseEvent.Empty()) wallet.energyUseEvent.Raise(-cost);
  // At most one beat is reported a call, and the rest carries over: costs of 3 and 4 bring the
  // total to -7, one event goes out and -2 remains.
  if (wallet.totalCostEnergy <= -kEnergyBeat) {
    wallet.totalCostEnergy += kEnergyBeat;
    QVInterface::PushEvent("GameEnd", 0, 0);
  }
  SavePlayer();
  PushDataList("Energy");
}

void ShowEnergy() {
  if (!StopwatchRuns()) State().energyTween.ShowAt(UIManager::HudParts().energyText, PlayerData()["Energy"].Int());
}

engine::Event<int>& energyUseEvent() { return State().energyUseEvent; }

int EnergyLimit() {
  // `VipPack` is compared as an end time: in that very second the normal limit applies again.
  return TimerManager::NowT() < PlayerData()["VipPack"].Long() ? kVipEnergyLimit : GameConfig::Get().eneryLimit;
}

void UpdateEnergyResumeTime() {
  PlayerData().Set("EnergyT", TimerManager::NowT());
  SavePlayer();
}

// Credits one point for each full `cd` seconds since the stamp. With `cd` 120, a value of 10, a
// limit of 100 and 250 s elapsed, two points make 12, and the stamp becomes now - 10, so the 10 s
// left over count towards the next point.
void LoadAddValue(const Json& doc, std::string_view timeKey, std::string_view valueKey, std::string_view docName,
                  int cd, int limit) {
  // Also keeps the divisions below from dividing by zero.
  if (cd < 1) return;
  const int64_t now = TimerManager::NowT();
  const int64_t elapsed = now - doc[timeKey].Long();
  // A stamp from the future (a device clock set ahead, a save from another device) must not take anything away.
  if (elapsed < 0) return;
  const int64_t periods = elapsed / cd;
  if (periods == 0) return;
  const int64_t value = doc[valueKey].Long();
  // A value already above the limit, as gains can make it, is left alone; clamping it would take
  // points away.
  if (value <= limit) doc.Set(valueKey, static_cast<int>(std::clamp<int64_t>(value + periods, 0, limit)));
  if (doc[valueKey].Long() < limit) {
    doc.Set(timeKey, now - elapsed % cd);
  } else {
    // A full reserve gets stamp 0. From there the next call would count a huge time and fill up at
    // once, so the stamp must be set anew when spending takes the value below the limit;
    // `UpdateEnergyResumeTime` does that for energy.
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
      // Leaves the switch for the return below it, which gives the function a result on every
      // path.
      break;
  }
  return State().energyTween;
}

}  // namespace GameData
