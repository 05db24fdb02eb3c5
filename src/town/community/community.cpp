/*
 * Applies the community's rules to the player document: which residents are open, what gifts are
 * worth, what levels pay and what the gift shop sells. A gift runs from GiveGift through
 * GetCommunityPoint, which may raise a level and tell a loaded page, to ChangeGifts, which spends
 * it and redraws. A gained level is then claimed by CollectLevelReward or PlayLevelScene, and
 * ReceiveCommunityReward records that as a bit. Played holds the scene's resident and level as run
 * state that the page shares.
 */
#include "town/community/community.h"

#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "town/community/community_gifts.h"
#include "town/community/community_page.h"
#include "town/map/town_pieces.h"
#include "town/story/plot_manager.h"
#include "ui/main_screen/red_dots.h"
#include "ui/window_registry.h"

namespace community {

Json Table() {
  // When the config holds no array for the residents, the table is read from the town's tables
  // instead.
  const Json table = GameConfig::Table().communityTable;
  return table.IsArray() ? table : town::ReadTownTable("Community");
}

// Kind 1 is piece 5201; at a price of 10 it is worth 10, or 12 to a resident whose favourite it
// is. A piece missing from the catalogue counts as price 0.
int GiftValue(int resident, int kind) {
  const int id = kGiftFirst + kind;
  const auto& pieces = GameConfig::Database().groupDatabase;
  const int price = pieces.Has(id) ? pieces.GetInfo(id).price : 0;
  return price + (Table()[resident]["habby"].Int() == id ? kHabbyBonus : 0);
}

bool IsUnlocked(int resident) {
  const Json conditions = Table()[resident]["UnlockConditions"];
  if (!conditions.IsObject() || conditions.Empty()) return false;
  const Json player = GameData::PlayerData();
  return player["Level"].Int() >= conditions["level"].Int() &&
         player["Community"]["progress"][0]["level"].Int() >= conditions["favor"].Int();
}

PlayedReward& Played() { return engine::RunState<PlayedReward>(); }

// The strict comparison keeps the earlier resident on a tie: levels 2, 4, 4 give 1. An empty list
// gives 0.
int EnergyGiftResident(const Json& progress) {
  int best = 0;
  for (int r = 1; r < progress.Size(); ++r) {
    if (progress[r]["level"].Int() > progress[best]["level"].Int()) best = r;
  }
  return best;
}

// Resident 0 at level 2 is stored as "1_3". The search comes first so that a replayed scene does
// not add its name twice.
void AddRenovate(int resident, int level) {
  const Json renovate = GameData::PlayerData()["Community"]["renovate"];
  if (!renovate.IsArray()) return;
  const std::string name = std::to_string(resident + 1) + "_" + std::to_string(level + 1);
  for (const Json& entry : renovate.Items()) {
    if (entry.String() == name) return;
  }
  renovate.Push(name);
  GameData::SavePlayer();
}

namespace {

constexpr int kRewardSource = 3;
constexpr int kLevelBits = 32;

Json Community() { return GameData::PlayerData()["Community"]; }

Json Reward(int resident, int level) { return Table()[resident]["level"][level]["reward"]; }

Json OneReward(int id, int count) {
  const Json rewards = Json::Array();
  const Json reward = Json::Object();
  reward.Set("id", id);
  reward.Set("count", count);
  rewards.Push(reward);
  return rewards;
}

int CataloguePrice(int id, bool gems) {
  const auto& pieces = GameConfig::Database().groupDatabase;
  if (!pieces.Has(id)) return 0;
  return gems ? pieces.GetInfo(id).gem : pieces.GetInfo(id).price;
}

}  // namespace

bool IsStoryReward(const Json& reward) { return reward["plot"].IsArray(); }

bool SceneBuilds(const Json& plot) {
  for (const Json& operation : plot.Items()) {
    if (operation["type"].String() == "build") return true;
  }
  return false;
}

// A resident at level 2 has reached steps 0 and 1; step 2 is the one being filled.
bool LevelReached(int resident, int level) {
  return level >= 0 && level < Table()[resident]["level"].Size() &&
         level < Community()["progress"][resident]["level"].Int();
}

// `receive` is a bit mask: 5 means that steps 0 and 2 are collected. The range test comes before
// the shift to keep the shift count valid.
bool LevelReceived(int resident, int level) {
  return level >= 0 && level < kLevelBits && ((Community()["progress"][resident]["receive"].Long() >> level) & 1);
}

bool CollectLevelReward(int resident, int level) {
  const Json reward = Reward(resident, level);
  if (IsStoryReward(reward) || !LevelReached(resident, level) || LevelReceived(resident, level)) return false;
  GameData::AddReward(OneReward(reward["id"].Int(), reward["count"].Int()), "lingquchenggong", kRewardSource);
  GameData::ReceiveCommunityReward(resident, level);
  return true;
}

// Played is set before the story mask starts, since the plot's build reads it. The received bit is
// set but not tested, which lets a scene run again.
bool PlayLevelScene(int resident, int level) {
  const Json reward = Reward(resident, level);
  if (!IsStoryReward(reward) || !LevelReached(resident, level)) return false;
  Played() = {resident, level};
  if (SceneBuilds(reward["plot"])) AddRenovate(resident, level);
  PlotManager::ShowStoryMask(PlotManager::PlotType::Community);
  GameData::ReceiveCommunityReward(resident, level);
  return true;
}

// Points come before the spending because ChangeGifts redraws the page, which then shows the new
// favour along with the smaller count. A resident without a progress entry leaves the gift
// unspent.
bool GiveGift(int resident, int kind) {
  const Json gifts = Community()["gift"];
  if (kind < 0 || kind >= gifts.Size() || gifts[kind].Int() <= 0) return false;
  if (!Community()["progress"][resident].IsObject()) return false;
  GameData::GetCommunityPoint(resident, GiftValue(resident, kind));
  GameData::ChangeGifts(kind, -1);
  return true;
}

int GiftsWorth() {
  const Json gifts = Community()["gift"];
  int sum = 0;
  for (int k = 0; k < gifts.Size(); ++k) sum += gifts[k].Int() * CataloguePrice(kGiftFirst + k, false);
  return sum;
}

// An id of -1, also the default for a missing one, means that there is no gift today.
bool EnergyGiftWaiting() {
  const Json reward = Community()["reward"];
  return reward["id"].Int(-1) != -1 && !reward["receive"].Bool();
}

bool CollectEnergyGift() {
  if (!EnergyGiftWaiting()) return false;
  const Json reward = Community()["reward"];
  reward.Set("receive", true);
  // The record's `id` is an amount of energy here, not a piece: an id of 20 pays 20 energy.
  GameData::AddReward(OneReward(RewardId::kEnergy, reward["id"].Int()), "lingquchenggong", kRewardSource);
  GameData::SavePlayer();
  UIManager::OnCommunityStateChange(false);
  return true;
}

Currency SlotCurrency(int slot) {
  if (slot == 0) return Currency::kFree;
  return slot == 1 ? Currency::kCoin : Currency::kGem;
}

int SlotPrice(int slot) {
  switch (SlotCurrency(slot)) {
    case Currency::kFree:
      return 0;
    case Currency::kCoin:
      return kCoinSlotPrice;
    case Currency::kGem:
      return CataloguePrice(Community()["shop"][slot]["id"].Int(), true);
  }
  return 0;
}

// Payment comes before the count drops, so a short purse leaves the slot as it was. The free slot
// is limited by its count alone.
bool BuyGoods(int slot, Vec2 tipAt) {
  const Json entry = Community()["shop"][slot];
  if (!entry.IsObject() || entry["count"].Int() < 1) return false;
  switch (SlotCurrency(slot)) {
    case Currency::kFree:
      break;
    case Currency::kCoin:
      if (!GameData::TryPayCoin(kCoinSlotPrice)) {
        GameUtil::ShowTip("金币不足", tipAt, GameUtil::kTipFontSize);
        return false;
      }
      break;
    case Currency::kGem:
      if (!GameData::TryPayGem(SlotPrice(slot), 4)) return false;
      break;
  }
  entry.Set("count", entry["count"].Int() - 1);
  GameData::AddReward(OneReward(entry["id"].Int(), 1), "goumaichenggong", kRewardSource);
  return true;
}

}  // namespace community

namespace GameData {

void GetCommunityPoint(int index, int value) {
  const Json entry = PlayerData()["Community"]["progress"][index];
  if (!entry.IsObject()) return;
  entry.Set("point", entry["point"].Int() + value);
  // levels[level] holds the cost of the next level. With 8 points, a gift of 5 and a cost of 10,
  // the level rises by one and 3 points stay. Past the last level points still add up but raise
  // nothing.
  const int level = entry["level"].Int();
  const Json levels = community::Table()[index]["level"];
  if (level < levels.Size() && entry["point"].Int() >= levels[level]["point"].Int()) {
    entry.Set("point", entry["point"].Int() - levels[level]["point"].Int());
    entry.Set("level", level + 1);
    // The document already holds the new level here, because the page may redraw from it during
    // the call.
    if (auto* page = dynamic_cast<CommunityPage*>(UIManager::FindWindow("CommunityPage"))) {
      page->CommunityUpgrade(index, level + 1);
    }
  }
  SavePlayer();
}

void ReceiveCommunityReward(int index, int level) {
  const Json entry = PlayerData()["Community"]["progress"][index];
  if (!entry.IsObject() || level < 0 || level >= 32) return;
  // A mask of 1 with level 2 becomes 5. Setting a bit twice changes nothing, so a replayed scene
  // leaves the mask as it is.
  entry.Set("receive", entry["receive"].Int() | (1 << level));
  SavePlayer();
}

}  // namespace GameData
