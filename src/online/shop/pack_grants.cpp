// What the shop's packs grant: the ad cards, the starter, VIP and weekly packs' tokens, and the gem bundles.
#include "core/currency/currency.h"
#include "core/features/feature_registry.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "online/shop/pack_goods.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr int kVipDays = 30;

// The unnamed parameters only fit the handler signature shared by the registration below. `adCard`
// is a handle into the player document, so `Add` changes the save itself and the push sends the
// new total: 3 held plus a count of 2 pushes 5.
void GrantAdCards(int, int count, int) {
  const Json adCard = GameData::PlayerData().Ensure("AdCard");
  adCard.Add("free", count);
  GameData::PushDataList("AdCard", adCard["free"]);
  UIManager::RefreshAdCard();
  GameData::SavePlayer();
}

void GrantStarterPack(int, int, int) {
  GameData::PlayerData().Set("StarterReward", 0);
  GameData::BuyStarterPack();
  // Without such a button on the HUD only the hiding is skipped; the pack has been granted above.
  if (const engine::Node button = UIManager::HudParts().starterRewardBtn) button.SetActive(false);
  UIManager::RefreshWindow("StarterRewardPage");
}

void GrantVipPack(int, int, int) {
  GameData::BuyVipPack(kVipDays);
  UIManager::CloseIfOpen("VipPage");
}

/// The bundle is its size; the count does not multiply it.
void GrantGemBundle(int id, int, int) {
  static constexpr int kGems[] = {50, 100, 300};
  // The table follows the order of the ids: the first bundle id pays 50 gems, the first plus 2
  // pays 300, and an index outside the three entries pays nothing.
  const int index = id - RewardId::kGemBundlesFirst;
  if (index < 0 || index >= static_cast<int>(std::size(kGems))) return;
  GameData::ChangeGem(kGems[index], {}, false, {}, GameData::kGrantSource);
}

}  // namespace

// Each entry holds a first id, a last id and a handler, so a single reward repeats its id. The
// lambda drops the arguments that `BuyWeeklyPack` does not take.
SHELLBAY_FEATURE(ShopPackGrants,
                 {
                     .rewards = {{RewardId::kAdCard, RewardId::kAdCard, GrantAdCards},
                                 {RewardId::kStarterPack, RewardId::kStarterPack, GrantStarterPack},
                                 {RewardId::kVipPack, RewardId::kVipPack, GrantVipPack},
                                 {RewardId::kWeeklyPack, RewardId::kWeeklyPack,
                                  [](int, int, int) { GameData::BuyWeeklyPack(); }},
                                 {RewardId::kGemBundlesFirst, RewardId::kGemBundlesLast, GrantGemBundle}},
                 });
