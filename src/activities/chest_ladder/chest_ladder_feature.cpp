// The chest ladder in the grant and in the shop: its keys, its pass and its shop rows.
#include "activities/activity_calls.h"
#include "activities/chest_ladder/chest_ladder_game.h"
#include "activities/chest_ladder/chest_ladder_schedule.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/features/feature_registry.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "ui/level/level_unlocks.h"
#include "ui/window_registry.h"

namespace {

void GrantKeys(int id, int count, int) {
  const Json chest = ChestLadder::Node();
  if (!ChestLadder::Running()) {
    // Keys that come after the ladder has been settled would lie in a closed node: they pay as its end paid them.
    engine::LogInfo("the reward {} comes after the chest ladder's end: {} energy in its place", id, count);
    if (count > 0) GameData::ChangeEnergy(count, {}, false, GameData::kGrantSource);
    return;
  }
  chest.Add("point", static_cast<int64_t>(count) * ChestLadder::kPointsPerKey);
  GameData::SavePlayer();
  UIManager::RefreshWindow("ChestActivityPage");
}

void UnlockPass(int id, int, int) {
  if (!ChestLadder::Running()) {
    return engine::LogInfo("the reward {} has no effect: the chest ladder is not running", id);
  }
  ChestLadder::Node()["pass"].Set("unlock", true);
  GameData::SavePlayer();
  if (UIManager::FindWindow("ChestActivityPage")) ChestActivityPage::BuyPassPack();
}

/// The shop's rows; the first one counts the ladder's purchases.
void RegisterGoods() {
  const std::vector<Json> rows = GameConfig::TableRows(GameConfig::FeatureTable("ChestActivity")["Shop"],
                                                       GoodsId::kShopRows, "tables/ChestActivity.json Shop");
  for (int n = 0; n < GoodsId::kShopRows; ++n) {
    const Json rewards = rows[n]["reward"];
    GameConfig::AddGoods(GoodsId::kChestShopFirst + n,
                         {rows[n]["price"].Int(), [n, rewards] {
                            if (n == 0) {
                              GameData::PlayerData().Ensure("ChestActivity").Add("payCount", 1);
                              GameData::SavePlayer();
                            }
                            GameData::AddReward(rewards, GameData::kBoughtBanner, GameData::kGrantSource);
                          }});
  }
  GameConfig::AddTokenGoods(GoodsId::kChestPass, RewardId::kChestPass);
}

/// The ladder settles as its end passes with the game open, as a start after it would; a chest that is still opening
/// (its sequence holds the touch block) finishes first.
void EndWhenDue() {
  if (GameData::Run().waitAct || !ChestLadder::Running()) return;
  if (ChestLadder::Node()["endT"].Long() > TimerManager::NowT() || LoadingPage::IsBlockShown()) return;
  UIManager::CheckChestActivityActive();
}

}  // namespace

SHELLBAY_LEVEL_UNLOCK(ChestLadder, {.order = 69,
                                    .level = [] { return GameConfig::Get().weekActivityUnlockLevel; },
                                    .run = UIManager::CheckChestActivityActive,
                                    .alongside = true});

SHELLBAY_FEATURE(ChestLadder, {
                                  .mainScreenSetup = UIManager::CheckChestActivityActive,
                                  .registerGoods = RegisterGoods,
                                  .tables = {"ChestActivity"},
                                  .rewards = {{RewardId::kChestKeys, RewardId::kChestKeys, GrantKeys},
                                              {RewardId::kChestPass, RewardId::kChestPass, UnlockPass}},
                                  .tick = EndWhenDue,
                              });
