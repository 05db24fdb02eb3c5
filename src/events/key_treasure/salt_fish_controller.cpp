/*
 * Keeps the rules of the key-and-treasure event as changes to one save: points turn into keys,
 * keys open chests, and the grand prize moves the save to the next gate. The tables have to be
 * loaded before a save is reset, because the chest count comes from them. Finishing the last gate
 * takes two steps: the level first moves past the gate list, and a later check sets the finished
 * state. Settlement then turns leftover keys into energy and drops the save.
 */
#include "events/key_treasure/salt_fish_controller.h"

#include <algorithm>

#include "core/bus/event_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/shared/utility.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/json/mapping.h"
#include "events/key_treasure/salt_fish_entries.h"
#include "ui/pop_manager.h"

using namespace key_treasure;

namespace {

Json RewardsJson(const std::vector<NetApis::Reward>& rewards) { return engine::ToJson(rewards); }

}  // namespace

// A row above the total does not stop the walk; only a negative one does. With {0, 30, 100, -1}
// and a total of 50, rows 0 and 1 are reached, 100 is not, and the tier is 1.
int key_treasure::GiftTier(const std::vector<int>& useMoney, int totalRecharge) {
  int tier = 0;
  for (size_t i = 0; i < useMoney.size(); ++i) {
    if (useMoney[i] < 0) break;
    if (useMoney[i] <= totalRecharge) tier = static_cast<int>(i);
  }
  return tier;
}

// ---- Tables ----

void SaltFishController::LoadTable() {
  // Cleared ahead of the table check, so that without tables the gate count is 0, GetGateItem
  // gives null, and neither points nor chests are handed out.
  slatFishGateItems.clear();
  slatFishGiftShops.clear();
  rewardCount = 0;
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!tables) return;
  slatFishGateItems = tables->SlatFishGate().DataList();
  slatFishGiftShops = tables->SlatFishGiftShop().DataList();
  for (const cfg::SlatFish_GateItem& gate : slatFishGateItems) {
    if (gate.id == 0) rewardCount = static_cast<int>(gate.normalReward.size());
  }
  for (const cfg::SlatFish_GiftShopItem& row : slatFishGiftShops) goodConfigs.push_back(row.goodConfig);
}

const cfg::SlatFish_GateItem* SaltFishController::GetGateItem(int index) const {
  if (index < 0 || index >= GateCount()) return nullptr;
  return &slatFishGateItems[static_cast<size_t>(index)];
}

const cfg::SlatFish_GateItem* SaltFishController::CurrentGate() {
  const SaltFishSaveData* save = SaveData();
  return save ? GetGateItem(save->level) : nullptr;
}

// ---- The save ----

void SaltFishController::ResetSave() {
  BaseActivityController::ResetSave();
  saveData->level = 0;
  saveData->point = 0;
  // One flag for each chest position, not for each reward; rewardSaves maps the position to the
  // reward.
  saveData->gainStates.assign(static_cast<size_t>(rewardCount), false);
  saveData->rewardSaves = RandomRewardIndex();
  saveData->key = kStartKeys;
  Save();
}

std::vector<int> SaltFishController::RandomRewardIndex() const {
  std::vector<int> weights;
  // Four rewards get the weights 0, 1, 2 and 3, so the later entries, the grand prize at 3 among
  // them, weigh the most.
  for (int i = 0; i < rewardCount; ++i) weights.push_back(i);
  // A failed draw leaves the order empty, and TryOpenTreasure then refuses every chest before it
  // takes a key.
  return Utility::GetWeightRandomArray(rewardCount, weights).value_or(std::vector<int>());
}

void SaltFishController::InitSave(events::EventEntryHandlers handlers) {
  // Has to come before the base load, because it edits the stored save directly; once the module
  // is loaded it is skipped.
  if (!IsLoadModule() && IsLoadConfig()) FinishPastLastGate();
  BaseActivityController::InitSave(std::move(handlers));
}

void SaltFishController::FinishPastLastGate() {
  std::optional<SaltFishSaveData> stored = GameData::LoadClassData<SaltFishSaveData>();
  if (!stored || stored->state != 0) return;
  const cfg::Tables* tables = GameConfig::JsonTables();
  // Counted from the tables themselves, since the controller's own gate list may not be filled yet
  // at this point.
  const int gates = tables ? static_cast<int>(tables->SlatFishGate().DataList().size()) : 0;
  // With 5 gates the last grand prize stores level 5 while the state is still 0; a save stopped
  // there is the one to finish.
  if (stored->level < gates) return;
  engine::LogInfo("the key-and-treasure save stands past its last gate; the event is finished");
  stored->state = 1;
  stored->SaveData();
}

// ---- Points and keys ----

int SaltFishController::RandomGetPoint() {
  SaltFishController& event = Instance();
  const SaltFishSaveData* save = event.SaveData();
  // The gate test covers the time between the last grand prize and CheckLevelEnd, when the state
  // is still 0 but no gate is left to earn points for.
  if (!event.CheckUnLock() || !save || save->state != 0 || !event.GetGateItem(save->level)) return -1;
  return engine::RandomInt(0, 100) < event.PerSlot() ? 1 : 0;
}

std::optional<PointGain> SaltFishController::AddPoints(int points) {
  const cfg::SlatFish_GateItem* gate = CurrentGate();
  // A gate implies a save, since CurrentGate gives null without one.
  if (!gate || saveData->state != 0) return std::nullopt;
  PointGain gain{.oldKeys = saveData->key, .total = saveData->point + points, .cost = gate->pointNum};
  // At a cost of 10, 8 points held and 5 added make 13: one key, and 3 carried over. Adding 15
  // makes 23, still one key, and the 13 left pay for another at the next gain. A cost of 0 or less
  // never gives a key.
  if (gain.cost > 0 && gain.total >= gain.cost) {
    saveData->key = gain.oldKeys + 1;
    saveData->point = gain.total - gain.cost;
  } else {
    saveData->point = gain.total;
  }
  Save();
  return gain;
}

// ---- Chests ----

std::optional<OpenedChest> SaltFishController::TryOpenTreasure(int index) {
  SaltFishSaveData* save = SaveData();
  const cfg::SlatFish_GateItem* gate = CurrentGate();
  // Every refusal comes before the first change, so a rejected tap costs no key.
  if (!save || !gate || index < 0 || index >= static_cast<int>(save->gainStates.size()) ||
      index >= static_cast<int>(save->rewardSaves.size()))
    return std::nullopt;
  if (save->gainStates[static_cast<size_t>(index)] || save->key <= 0) return std::nullopt;
  // The index is the chest's place in the row, not its reward. With the order {2, 0, 3, 1}, chest
  // 2 holds reward 3, the grand prize.
  const int reward = save->rewardSaves[static_cast<size_t>(index)];
  if (reward < 0 || reward >= static_cast<int>(gate->normalReward.size())) return std::nullopt;
  save->noUse = false;
  save->key -= 1;
  save->gainStates[static_cast<size_t>(index)] = true;
  // The rewards are copied out before UpdateLevel moves the save on, so the result still describes
  // the gate the chest belonged to.
  OpenedChest opened{.rewards = gate->normalReward[static_cast<size_t>(reward)].rewardItems,
                     .levelUp = reward == kGrandPrize};
  // The grant and the next gate go into the same frame's save as the spent key.
  GameData::AddReward(RewardsJson(opened.rewards), "", GameData::kGrantSource);
  if (opened.levelUp) UpdateLevel(true);
  Save();
  key_treasure::RefreshWidget();
  return opened;
}

void SaltFishController::UpdateLevel(bool levelUp) {
  if (!saveData) return;
  if (levelUp) saveData->level += 1;
  // Past the last gate nothing new is dealt and the old row stays. The state is left alone here;
  // CheckLevelEnd sets it.
  if (saveData->level < GateCount()) {
    saveData->rewardSaves = RandomRewardIndex();
    saveData->gainStates.assign(static_cast<size_t>(rewardCount), false);
  }
  Save();
}

void SaltFishController::CheckLevelEnd() {
  if (saveData && saveData->level >= GateCount()) SetLevelEndState(true);
}

// The flag is ignored. State 1 stops further points but keeps the save, so leftover keys are still
// there for RessiueAward.
void SaltFishController::SetLevelEndState(bool) {
  if (!saveData) return;
  saveData->state = 1;
  Save();
  key_treasure::HideEntries();
}

void SaltFishController::PlayGuide() {
  BaseActivityController::PlayGuide();
  // The guide waits for the notice's callback, and the entry button is looked up only then.
  PopManager::PopWindow("SaltFishNoticePage", {true}, [] { key_treasure::StartGuide(0, key_treasure::EntryButton()); });
}

// ---- The gift shop ----

int SaltFishController::CheckRechareLevel() {
  // The purchases counted so far belong to the last tier.
  saveData->extraShopTime = std::vector<int>();
  std::vector<int> useMoney;
  for (const cfg::SlatFish_GiftShopItem& row : slatFishGiftShops) useMoney.push_back(row.useMoney);
  return GiftTier(useMoney, GameData::Run().totalRecharge);
}

// With the rows' linkId at {0, 0, 1, 1, 2} and a saved tier of 1, the result is {2, 3}. Without a
// save, tier 0 is listed.
std::vector<int> SaltFishController::GetGiftShopIndices() const {
  std::vector<int> indices;
  const int tier = saveData ? saveData->rechargeLevel : 0;
  for (size_t i = 0; i < slatFishGiftShops.size(); ++i) {
    if (slatFishGiftShops[i].linkId == tier) indices.push_back(static_cast<int>(i));
  }
  return indices;
}

std::vector<cfg::SlatFish_GiftShopItem> SaltFishController::GetGiftShops() const {
  std::vector<cfg::SlatFish_GiftShopItem> shops;
  for (int index : GetGiftShopIndices()) shops.push_back(slatFishGiftShops[static_cast<size_t>(index)]);
  return shops;
}

bool SaltFishController::CheckGiftShopBuy() const {
  if (!CheckGiftTimeOpen()) return true;
  if (!saveData || !saveData->extraShopTime) return false;
  const std::vector<int>& bought = *saveData->extraShopTime;
  return std::any_of(bought.begin(), bought.end(), [](int count) { return count > 0; });
}

engine::Sprite SaltFishController::GetGoodSprite(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  const int shown = IsKeyReward(id) ? RewardId::kChestKeys : id;
  // An id the catalogue lacks gives an empty sprite, so GetInfo is asked only for entries that
  // exist.
  return catalogue.Has(shown) ? catalogue.GetInfo(shown).sprite : engine::Sprite();
}

void SaltFishController::AddGiftShopRewards(const std::vector<NetApis::Reward>& rewards) {
  std::vector<engine::Sprite> icons;
  std::vector<int> counts;
  std::vector<NetApis::Reward> ordinary;
  for (const NetApis::Reward& reward : rewards) {
    icons.push_back(GetGoodSprite(reward.id));
    counts.push_back(reward.count);
    // Keys live only in the event's save, so they are kept out of the ordinary grant; the icons
    // and counts still list them, in pack order, for the received page.
    if (IsKeyReward(reward.id)) {
      if (saveData) saveData->key += reward.count;
    } else {
      ordinary.push_back(reward);
    }
  }
  GameData::AddReward(RewardsJson(ordinary), "", GameData::kGrantSource);
  Save();
  key_treasure::RefreshWidget();
  PopManager::PopWindowImmediate("ReceivedPage", {std::any(), std::string(GameData::kClaimedBanner), icons, counts});
}

// The index is a position in the whole table, as GetGiftShopIndices gives it, not the row shown in
// the shop.
void SaltFishController::SuccessBuyExtraShop(int index) {
  if (index < 0 || index >= static_cast<int>(slatFishGiftShops.size())) {
    engine::LogError("the key-and-treasure event has no pack at {}", index);
    return;
  }
  CountPurchase(index);
  AddGiftShopRewards(slatFishGiftShops[static_cast<size_t>(index)].rewardlist);
  // Sent last, so that listeners find the keys and rewards already granted.
  VelFramework::EventManager::SendLogicMsg(nullptr, NetApis::EventId::All_ExtraShopBuy);
}

// Unlike SuccessBuyExtraShop, it neither counts the purchase nor sends the shop message.
void SaltFishController::GrantLatePack(int index) {
  if (index < 0 || index >= static_cast<int>(slatFishGiftShops.size())) return;
  // Keys are worth nothing without a running window; the rest of the pack is paid as usual, and the save is left
  // as it is (null after a settlement).
  std::vector<NetApis::Reward> ordinary;
  for (const NetApis::Reward& reward : slatFishGiftShops[static_cast<size_t>(index)].rewardlist) {
    if (!IsKeyReward(reward.id)) ordinary.push_back(reward);
  }
  GameData::AddReward(RewardsJson(ordinary), GameData::kBoughtBanner, GameData::kGrantSource);
}

// ---- The end ----

void SaltFishController::RessiueAward() {
  std::vector<NetApis::Reward> paid;
  // The amount does not depend on the number of keys: 1 key or 7 pay the same 25 energy, and 0
  // keys pay nothing.
  if (saveData && saveData->key > 0) paid.emplace_back(RewardId::kEnergy, kLeftKeysEnergy);
  GameData::AddReward(RewardsJson(paid), "", GameData::kGrantSource);
  PopManager::PopWindow("SaltFishNoticePage", {false});
  // Dropped last, because the key count above is read from the save.
  DropSave();
}
