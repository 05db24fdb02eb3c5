// Card packs: what an order carries, the list of waiting packs, the draw, the record of drawn cards and the rewards
// of completed groups and of the whole season.
#include <algorithm>

#include "board/chess_board.h"
#include "collections/card_season/card_season_controller.h"
#include "collections/card_season/card_season_slider.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/shared/utility.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/json/mapping.h"
#include "events/framework/event_bar.h"
#include "ui/pop_manager.h"

namespace card_season {

// Turns a price and a roll into a pack rarity, or -1 for no pack. CheckOrderCardBag rolls r from 0
// to 99, so the bounds read as percentages: a price of 20 to 34 gives rarity 0 in 10 rolls of 100.
// At a price of 160, r 75 is past 60 but under 90 and gives rarity 3, while r 95 gives nothing.
// From 200 up a pack is certain, and r below 20 lowers it to rarity 2.
int PackForWorth(int price, int r) {
  if (price < 20) return -1;
  if (price < 35) return r <= 9 ? 0 : -1;
  if (price < 50) return r <= 19 ? 0 : -1;
  if (price < 75) return r <= 49 ? 0 : -1;
  if (price < 100) return r < 70 ? 1 : -1;
  if (price < 150) return r < 80 ? 2 : -1;
  if (price < 200) return r < 60 ? 2 : (r < 90 ? 3 : -1);
  return r >= 20 ? 3 : 2;
}

// Keeps the list in falling order of rarity, because DrawCardBag and GetCardBagIdTop take the
// front as the next pack. The new pack goes before the first one that is not rarer: adding 1 to 3,
// 1, 0 gives 3, 1, 1, 0.
void InsertBag(std::vector<int>& list, int rare) {
  const auto at = std::find_if(list.begin(), list.end(), [rare](int held) { return held <= rare; });
  list.insert(at, rare);
}

}  // namespace card_season

namespace CardSeasonController {
namespace {

constexpr float kPackFlightSize = 1.25f;

void RefreshWidget() {
  if (events::BaseCookAtivitySlider* widget = events::EventBar::FindWidget("cookSlider_cardSeason")) {
    if (widget->Shown()) widget->Refresh(true);
  }
}

/// The opening window, then the completion pages for what the pack completed.
void PlayOpenBagAnim(const OpenedPack& pack) {
  // Copied out of the pack, since the closure may run after the caller's pack is gone.
  const std::vector<int> groups = pack.completedGroups;
  const bool all = pack.allCollected;
  engine::Action end = [groups, all] {
    if (groups.empty()) return;
    PopManager::PopWindowImmediate("CardCollectSuccessPage", {groups, all});
  };
  PopManager::PopWindowImmediate("CardSeasonOpenBagPage", {pack.rare, pack.cards, end});
}

}  // namespace

int CheckOrderCardBag(int price) {
  if (price < 20 || !CheckLoad()) return -1;
  return card_season::PackForWorth(price, engine::RandomInt(0, 100));
}

void AddCardBag(int rare) {
  CardSeasonSaveData* save = SaveData();
  if (!save) return;
  card_season::InsertBag(save->cardBagList, rare);
  ChessBoard::RefreshRewardButton();
  Save();
}

// A negative rarity marks an order without a pack and ends here. A missing start node or button
// drops only the flight, as the pack is already listed by then.
void AddCardBagAndAnim(int rare, const engine::Node& from) {
  if (rare < 0 || !CheckLoad()) return;
  // The pack is the player's at once; the flight only shows it going.
  AddCardBag(rare);
  const engine::Button target = ChessBoard::Widgets().rewardBtn;
  if (!from || !target) return;
  GameUtil::ShowCollectAni(LoadCardSprite(fmt::format("CardBag/{}", rare)), from.WorldPosition(), target, 0,
                           kPackFlightSize);
}

void AddExtraBag(int rarity, int count) {
  if (!CheckLoad()) {
    engine::LogInfo("{} card packs of rarity {} are dropped: no card season is usable", count, rarity);
    return;
  }
  // The whole batch goes in before a single refresh and a single save.
  for (int i = 0; i < count; ++i) card_season::InsertBag(SaveData()->cardBagList, rarity);
  ChessBoard::RefreshRewardButton();
  Save();
}

// The number of waiting packs. -1 means that no season is usable, so callers must tell it apart
// from 0, a usable season with an empty list.
int CheckCardBagExist() {
  if (!CheckLoad()) return -1;
  return static_cast<int>(SaveData()->cardBagList.size());
}

int GetCardBagIdTop() {
  const CardSeasonSaveData* save = SaveData();
  return save && !save->cardBagList.empty() ? save->cardBagList.front() : -1;
}

// Each card of the rarity is equally likely; -1 stands for a rarity out of range or one without
// cards.
int RandomCardByRare(int rare) {
  if (rare < 0 || rare >= kRarityCount) return -1;
  const auto& list = card_season::Run().rareCardDict[static_cast<size_t>(rare)];
  if (list.empty()) return -1;
  return list[static_cast<size_t>(engine::RandomInt(0, static_cast<int>(list.size())))]->id;
}

// Takes the front pack off the list, draws at most one card a slot and lets SaveGainCard book and
// save them. The pack is erased only after its table row is found, so the early returns leave the
// list as it was.
std::optional<OpenedPack> DrawCardBag() {
  CardSeasonSaveData* save = SaveData();
  if (!CheckLoad() || save->cardBagList.empty()) return std::nullopt;
  const int rare = save->cardBagList.front();
  const cfg::Card_BagItem* row = GameConfig::JsonTables()->CardBag().GetOrDefault(rare);
  if (!row) {
    engine::LogError("no card pack of rarity {} in the tables; the pack stays", rare);
    return std::nullopt;
  }
  save->cardBagList.erase(save->cardBagList.begin());
  std::vector<int> drawn;
  for (const NetApis::CardSpawnList& slot : row->containCard) {
    if (slot.spawnList.empty()) continue;
    size_t pick = 0;
    if (slot.spawnList.size() > 1) {
      std::vector<int> weights;
      for (const NetApis::CardSpawnItem& item : slot.spawnList) weights.push_back(item.weight);
      // A negative pick would turn into a huge index when cast, so it is raised to the first
      // entry.
      pick = static_cast<size_t>(std::max(0, Utility::GetWeightRandom(weights)));
    }
    const int cardRare = static_cast<int>(slot.spawnList[pick].rare);
    if (cardRare < 0 || cardRare >= kRarityCount) break;
    const size_t ofRarity = card_season::Run().rareCardDict[static_cast<size_t>(cardRare)].size();
    // Counts the cards of this rarity already drawn. The redraw loop below relies on one being
    // left: with 3 cards in the rarity and 3 drawn, it would never end.
    const auto taken = static_cast<size_t>(std::count_if(drawn.begin(), drawn.end(), [&](int id) {
      const CardSingItemData* card = FindCard(id);
      return card && card->singeConfig && static_cast<int>(card->singeConfig->rare) == cardRare;
    }));
    // A pack holds each card once; a rarity that runs out ends the pack.
    if (ofRarity == 0 || taken >= ofRarity) break;
    int card = RandomCardByRare(cardRare);
    while (std::find(drawn.begin(), drawn.end(), card) != drawn.end()) card = RandomCardByRare(cardRare);
    drawn.push_back(card);
  }
  return SaveGainCard(rare, drawn);
}

void OpenCardBag() {
  if (std::optional<OpenedPack> pack = DrawCardBag()) PlayOpenBagAnim(*pack);
}

// Books the cards one by one, telling first copies from duplicates by the count before and after
// the increment. A count going from 0 to 1 moves the album's and the group's progress. From 1 to 2
// it earns stars and lists the card's index among the group's duplicates; from 2 to 3 it earns
// stars again, but the index is listed already.
OpenedPack SaveGainCard(int cardRare, const std::vector<int>& cardIds) {
  OpenedPack pack{.rare = cardRare};
  CardSeasonSaveData* save = SaveData();
  CardSeasonItemData* entry = SeasonItem();
  if (!save || !entry) return pack;
  for (const int id : cardIds) {
    CardSingItemData* card = FindCard(id);
    if (!card) {
      engine::LogWarning("the drawn card {} is not in the album", id);
      continue;
    }
    const int g = card_season::GetCardGroupId(id);
    CardGroupItemData& group = entry->cardGroupList[static_cast<size_t>(g)];
    if (card->count == 0) {
      entry->collectCount += 1;
      group.collectCount += 1;
      if (!group.gain && group.collectCount >= static_cast<int>(group.CardSingItemList.size()) &&
          std::find(pack.completedGroups.begin(), pack.completedGroups.end(), g) == pack.completedGroups.end()) {
        pack.completedGroups.push_back(g);
      }
      if (entry->collectCount >= entry->alltCount) pack.allCollected = true;
      card->check = true;
    }
    card->count += 1;
    pack.cards.push_back(id);
    if (card->count > 1) {
      const int rare = static_cast<int>(card->singeConfig->rare);
      save->star += card_season::CalStar(rare);
      card_season::Run().owerRareArray[static_cast<size_t>(rare)] += 1;
      std::vector<int>& duplicates = group.rareCardList[static_cast<size_t>(rare)];
      const int j = card_season::GetCardGroupIndex(id);
      if (std::find(duplicates.begin(), duplicates.end(), j) == duplicates.end()) duplicates.push_back(j);
    }
  }
  // Rewards are granted here, before OpenCardBag shows a window, so they do not depend on the
  // animation being watched.
  if (!pack.completedGroups.empty()) TryGainGroupReward(pack.completedGroups, pack.allCollected);
  RefreshWidget();
  UIManager::UpdateCardSeasonRed();
  Save();
  return pack;
}

// Collects the rewards of the given groups, merges them and grants them in one call. The gain
// flags keep a group from paying twice, even when its index is repeated in the list; indexes out
// of range are skipped.
std::vector<NetApis::Reward> TryGainGroupReward(const std::vector<int>& groups, bool isAllCollect) {
  CardSeasonItemData* entry = SeasonItem();
  if (groups.empty() || !entry) return {};
  std::vector<NetApis::Reward> rewards;
  for (const int g : groups) {
    if (g < 0 || g >= static_cast<int>(entry->cardGroupList.size())) continue;
    CardGroupItemData& group = entry->cardGroupList[static_cast<size_t>(g)];
    if (group.gain) continue;
    if (group.groupConfig)
      rewards.insert(rewards.end(), group.groupConfig->rewardlist.begin(), group.groupConfig->rewardlist.end());
    group.gain = true;
  }
  // The caller's flag is not enough: the counts must also show a full album, and isGain must still
  // be unset.
  if (isAllCollect && !entry->isGain && entry->collectCount >= entry->alltCount) {
    if (const cfg::Card_SeasonItem* season = SeasonRow()) {
      rewards.insert(rewards.end(), season->rewardlist.begin(), season->rewardlist.end());
    }
    entry->isGain = true;
  }
  rewards = Utility::CombineRewardList(rewards);
  // The flags go into the same frame's save as what they pay.
  Save();
  GameData::AddReward(engine::ToJson(rewards), "", GameData::kGrantSource);
  Save();
  return rewards;
}

}  // namespace CardSeasonController
