// The card season in the grant and in the shop: card packs as rewards, the card-box pack and the card pass.
#include "collections/card_season/card_season_grants.h"

#include "collections/card_season/card_season_controller.h"
#include "core/databases/piece_ids.h"
#include "core/features/feature_registry.h"
#include "core/goods/goods_catalogue.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "ui/window_registry.h"

namespace {

Json Reward(int id, int count) { return Json::Object({{"id", id}, {"count", count}}); }

}  // namespace

namespace CardSeasonGrants {

void RegisterGoods() {
  GameConfig::AddGoods(GoodsId::kCardBoxPack,
                       {GameConfig::ListedPrice(GoodsId::kCardBoxPack), [] {
                          GameData::AddReward(Json::Array({Reward(RewardId::kEnergy, 268), Reward(RewardId::kGem, 50),
                                                           Reward(PieceId::kTopCardBox, 5)}),
                                              GameData::kBoughtBanner, GameData::kGrantSource);
                          UIManager::RefreshWindow("CardPage");
                        }});
  GameConfig::AddTokenGoods(GoodsId::kCardPass, RewardId::kCardPass);
}

std::vector<features::RewardRange> Rewards() {
  return {{RewardId::kCardPacksFirst, RewardId::kCardPacksLast,
           [](int id, int count, int) {
             CardSeasonController::AddExtraBag(id % 100, count);
             GameData::SavePlayer();
           },
           // Outside a season the packs are dropped, and the reward window does not show them.
           [](int id) { return CardSeasonController::CheckLoad() ? id : features::RewardRange::kNotGiven; }}};
}

}  // namespace CardSeasonGrants
