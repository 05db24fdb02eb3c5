// The dice board in the grant and the shop: dice and points as rewards, its shop rows, and the die that a served order
// of the bar brings while its window runs; its decorations' slots of older saves.
#include "activities/activity_calls.h"
#include "activities/monopoly/monopoly_schedule.h"
#include "board/board_hooks.h"
#include "board/orders/order_bar.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/features/feature_registry.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "ui/window_registry.h"

namespace {

/// An order of at least this price brings a die.
constexpr int kDiceOrderPrice = 30;

/// Whether the served orders bring dice now: the board's window runs and the player's level reaches it.
bool Runs() {
  if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().weekActivityUnlockLevel) return false;
  const int64_t now = TimerManager::NowT();
  const GameConfig::SeasonWindow& dice = DiceBoard::Window();
  return dice.startT <= now && now < dice.endT;
}

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankServedDice, [](const BoardHooks::OrderServed& served) {
  if (!served.OfTheBar() || served.price < kDiceOrderPrice) return;
  if (Runs()) GameData::GetMonopolyCurrency(1);
});

void GrantDice(int id, int count, int) {
  if (!GameData::PlayerData()["Monopoly"].IsObject()) {
    return engine::LogWarning("the reward {} has no effect: the dice board has no save", id);
  }
  if (id == RewardId::kDice) {
    GameData::GetMonopolyCurrency(count);
  } else {
    GameData::GetMonopolyPoint(count);
  }
}

void RegisterGoods() {
  const std::vector<Json> rows = GameConfig::TableRows(GameConfig::FeatureTable("Monopoly")["Shop"], GoodsId::kShopRows,
                                                       "tables/Monopoly.json Shop");
  for (int n = 0; n < GoodsId::kShopRows; ++n) {
    const Json rewards = rows[n]["reward"];
    GameConfig::AddGoods(GoodsId::kMonopolyShopFirst + n,
                         {rows[n]["price"].Int(), [n, rewards] {
                            if (n == 0) {
                              GameData::PlayerData().Ensure("Monopoly").Add("payCount", 1);
                              GameData::SavePlayer();
                              UIManager::RefreshWindow("MonopolyShopPage");
                            }
                            GameData::AddReward(rewards, GameData::kBoughtBanner, GameData::kGrantSource);
                          }});
  }
}

/// The dice board kept its decorations' slots in its own node before the weekly slots held them: they become the
/// first of the weekly slots, ahead of those that the shared step of the same version adds.
void KeepOldDecorations() {
  const Json player = GameData::PlayerData();
  const Json old = player["Monopoly"]["renovate"];
  if (!old.IsArray()) return;
  const Json slots = old.Clone();
  for (const Json& slot : player["WeekActivityRenovate"].Items()) slots.Push(slot.Clone());
  player.Set("WeekActivityRenovate", slots);
}

}  // namespace

// The cards whose serve brings a die show it.
SHELLBAY_PRICE_BADGE({.minPrice = kDiceOrderPrice, .icon = "Icon/dice", .runs = Runs});

SHELLBAY_FEATURE(Monopoly, {
                               .registerGoods = RegisterGoods,
                               .tables = {"Monopoly"},
                               .rewards = {{RewardId::kDicePoints, RewardId::kDice, GrantDice}},
                               .versionSteps = {{"2.1.1", true, KeepOldDecorations}},
                           });
