// The chest ladder in the grant and in the shop: its keys, its pass and its shop rows.
#include "activities/activity_calls.h"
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

constexpr int kPointsPerKey = 50;

void GrantKeys(int id, int count, int) {
  const Json chest = GameData::PlayerData()["ChestActivity"];
  if (!chest.IsObject()) return engine::LogWarning("the reward {} has no effect: the chest ladder has no save", id);
  chest.Add("point", static_cast<int64_t>(count) * kPointsPerKey);
  GameData::SavePlayer();
  UIManager::RefreshWindow("ChestActivityPage");
}

void UnlockPass(int id, int, int) {
  const Json pass = GameData::PlayerData()["ChestActivity"]["pass"];
  if (!pass.IsObject()) return engine::LogWarning("the reward {} has no effect: the chest ladder has no pass", id);
  pass.Set("unlock", true);
  GameData::SavePlayer();
  if (UIManager::FindWindow("ChestActivityPage")) ChestActivityPage::BuyPassPack();
}

/// The shop's rows; the first one counts the ladder's purchases.
void RegisterGoods() {
  const std::vector<Json> rows = GameConfig::TableRows(GameConfig::Table().chestActivityTable["Shop"],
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

}  // namespace

SHELLBAY_FEATURE(ChestLadder, {
                                  .registerGoods = RegisterGoods,
                                  .rewards = {{RewardId::kChestKeys, RewardId::kChestKeys, GrantKeys},
                                              {RewardId::kChestPass, RewardId::kChestPass, UnlockPass}},
                              });
