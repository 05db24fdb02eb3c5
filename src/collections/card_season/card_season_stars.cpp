// Stars and the star shop: duplicates pay for the shop's goods, but only in an exact sum, and the pictures that every
// card-season window shares.
#include "collections/card_season/card_season_stars.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>

#include "collections/card_season/card_season_controller.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/rewards/add_reward.h"
#include "core/shared/utility.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/json/mapping.h"
#include "ui/pop_manager.h"

namespace CardSeasonController {

// Pays with duplicates: a card of rarity index r is worth r + 1 stars, and the last copy of a card
// is never taken. Nothing is changed until an exact combination is found, so a refusal leaves the
// album as it was. Saving is left to the caller.
int TryUseCardStar(int targetAmount) {
  CardSeasonSaveData* save = SaveData();
  CardSeasonItemData* entry = SeasonItem();
  if (!save || !entry) return card_season::kNoExactSum;
  // Tested before the combination, so that a plain shortage gets its own answer.
  if (save->star < targetAmount) return card_season::kTooFewStars;
  card_season::State& run = card_season::Run();
  const std::vector<int> limits(run.owerRareArray.begin(), run.owerRareArray.end());
  // The answer holds how many cards to give up per rarity. A price of 7 may come back as one card
  // of 2 stars and one of 5, within the duplicates owned.
  const std::vector<int> counts = Utility::CoinChange({1, 2, 3, 4, 5}, limits, targetAmount);
  if (counts.empty()) {
    engine::LogInfo("不存在当前组合");
    return card_season::kNoExactSum;
  }
  save->star -= targetAmount;
  for (size_t r = 0; r < counts.size() && r < kRarityCount; ++r) {
    int need = counts[r];
    if (need <= 0) continue;
    // The star total, this counter and the groups' duplicate lists describe the same cards and
    // must fall together.
    run.owerRareArray[r] -= need;
    for (CardGroupItemData& group : entry->cardGroupList) {
      std::vector<int>& duplicates = group.rareCardList[r];
      for (auto it = duplicates.begin(); it != duplicates.end() && need > 0;) {
        CardSingItemData& card = group.CardSingItemList[static_cast<size_t>(*it)];
        // With 4 copies and 2 needed, 2 go and the card stays listed; with 5 needed, 3 go, one
        // copy remains and the search moves on for the other 2.
        const int take = std::min(card.count - 1, need);
        card.count -= take;
        need -= take;
        // A card down to one copy leaves the list, and erase returns the next position, so the
        // iterator is not advanced again.
        it = card.count <= 1 ? duplicates.erase(it) : it + 1;
      }
      if (need <= 0) break;
    }
  }
  return card_season::kPaid;
}

int BuyCardShopItem(int index) {
  // Once the season is over, the shop that is still on the screen sells nothing.
  if (!CheckLoad()) return card_season::kShopClosed;
  const auto& rows = GameConfig::JsonTables()->CardShop().DataList();
  if (index < 0 || index >= static_cast<int>(rows.size())) return card_season::kShopClosed;
  const cfg::Card_ShopItem& row = rows[static_cast<size_t>(index)];
  const int result = TryUseCardStar(row.starNum);
  // Only kPaid is above zero; both refusals, 0 and -1, grant nothing.
  if (result > 0) AddCardReward(row.rewardlist);
  Save();
  return result;
}

// Packs join the album's unopened ones and everything else goes through the general reward call,
// while the icons and counts cover both kinds in the given order.
void AddCardReward(const std::vector<NetApis::Reward>& rewards) {
  std::vector<engine::Sprite> icons;
  std::vector<int> counts;
  std::vector<NetApis::Reward> ordinary;
  for (const NetApis::Reward& reward : rewards) {
    icons.push_back(GetGoodSprite(reward.id));
    counts.push_back(reward.count);
    if (card_season::IsPackReward(reward.id)) {
      // AddCardBag takes one pack at a time, so a count of 3 needs three calls.
      for (int i = 0; i < reward.count; ++i) AddCardBag(reward.id);
    } else {
      ordinary.push_back(reward);
    }
  }
  // The goods are granted in the frame of the payment; the page only shows them.
  GameData::AddReward(engine::ToJson(ordinary), "", GameData::kGrantSource);
  Save();
  PopManager::PopWindowImmediate("ReceivedPage", {std::any(), std::string(GameData::kClaimedBanner), icons, counts});
}

// ---- Pictures ----

engine::Sprite LoadCardSprite(const std::string& path) {
  std::map<std::string, engine::Sprite>& cache = card_season::Run().cardSpriteDict;
  if (const auto found = cache.find(path); found != cache.end()) return found->second;
  // A missing picture is not cached, so each request for it looks again and warns again.
  if (!engine::HasPicture(path)) {
    engine::LogWarning("the card season has no picture {}", path);
    return {};
  }
  return cache.emplace(path, path).first->second;
}

// An id that is neither a pack nor in the catalogue gives an empty sprite.
engine::Sprite GetGoodSprite(int id) {
  if (card_season::IsPackReward(id)) return LoadCardSprite(fmt::format("CardBag/{}", id));
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  return catalogue.Has(id) ? catalogue.GetInfo(id).sprite : engine::Sprite();
}

void UpdateCardReward(int id, const engine::Image& image) {
  if (image) image.SetSprite(GetGoodSprite(id));
}

void UpdateCardSprite(const std::string& path, const engine::Image& image) {
  if (image) image.SetSprite(LoadCardSprite(path));
}

}  // namespace CardSeasonController
