// The dice board in the grant, the shop and the orders: dice and points as rewards, its shop rows, and a die for
// every large enough order served while it runs.
#include "activities/activity_calls.h"
#include "board/board_hooks.h"
#include "board/orders/order_controller.h"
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

/// An order of this many coins or more earns a die.
constexpr int kDiceOrderPrice = 30;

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
  const std::vector<Json> rows =
      GameConfig::TableRows(GameConfig::Table().monopolyTable["Shop"], GoodsId::kShopRows, "tables/Monopoly.json Shop");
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

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankLater, [](const BoardHooks::OrderServed& served) {
  if (served.slot == OrderController::kSpecialSlot) return;
  const int64_t now = TimerManager::NowT();
  const GameConfig::SeasonWindow& dice = GameConfig::Monopoly();
  if (GameData::PlayerData()["Level"].Int() >= GameConfig::Get().weekActivityUnlockLevel && dice.startT <= now &&
      now < dice.endT && served.price >= kDiceOrderPrice) {
    GameData::GetMonopolyCurrency(1);
  }
});

}  // namespace

SHELLBAY_FEATURE(DiceBoardGrants, {
                                      .registerGoods = RegisterGoods,
                                      .rewards = {{RewardId::kDicePoints, RewardId::kDice, GrantDice}},
                                  });
