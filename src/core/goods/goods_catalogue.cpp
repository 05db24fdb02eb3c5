/*
 * Holds one map for the run, from goods id to a price and the action that delivers the goods.
 * `BuildGoodsCatalogue` fills it through the Add functions, which insert with `AddGoods`, so a
 * taken id throws and ends the build. Prices are settled while an entry is being made, from its
 * table row or from `ListedPrice`; a missing listed price therefore shows at the build and not at
 * a purchase. The actions run later, on their own: they carry what they need from the build as
 * captures, but read and write the player document as it stands when they run. Besides granting
 * rewards, many of them mark the save and refresh or close windows.
 */
#include "core/goods/goods_catalogue.h"

#include <fmt/core.h>

#include <string>

#include "core/config/game_config.h"
#include "core/databases/piece_ids.h"
#include "core/features/feature_registry.h"
#include "core/feedback/game_util.h"
#include "core/goods/cycle_pack.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/shared/data_reader.h"
#include "core/tables/packaged_tables.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "online/shop/pack_goods.h"
#include "online/shop/track_page.h"
#include "ui/main_screen/red_dots.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace GameConfig {
namespace {

struct Catalogue {
  std::map<int, Goods> goodsDict;
  Json prices;  ///< "tables/GoodsPrice.json", read at the first look-up of the run.
};

std::map<int, Goods>& Dict() { return engine::RunState<Catalogue>().goodsDict; }

// ---- Grants ----

Json Reward(int id, int count) { return Json::Object({{"id", id}, {"count", count}}); }

/// A purchase's grant: shown with the "bought" banner, from the purchase source.
void Grant(const Json& rewards) { GameData::AddReward(rewards, GameData::kBoughtBanner, GameData::kGrantSource); }

Json Gems(int count) { return Json::Array({Reward(RewardId::kGem, count)}); }

/// A node of the player document that an action writes, created with zeros when a save lacks it.
Json PlayerNode(std::string_view key, const Json& zeros) {
  // Callers write through the node that comes back, so it has to be the document's own. Anything
  // other than an object under the key is replaced by a copy of `zeros`; an object that is there
  // already stays as it is, even if it lacks some of the fields.
  Json player = GameData::PlayerData();
  if (!player[key].IsObject()) player.Set(key, zeros.Clone());
  return player[key];
}

// Adds the mask's bits and keeps those set before: a state of 1 with mask 2 becomes 3, and the
// same mask again leaves 3.
void SetBit(const Json& node, std::string_view key, int mask) { node.Set(key, node[key].Int() | mask); }

/// A HUD button that the main screen may not have set up yet.
void HideHudButton(const engine::Node& button) {
  if (button) button.SetActive(false);
}

// ---- Table rows ----

int Price(const Json& row) { return row["price"].Int(); }

// ---- The built-in entries ----

void AddGemPacks() {
  const std::pair<int, int> packs[] = {
      {GoodsId::kGems120, 120},   {GoodsId::kGems330, 330},   {GoodsId::kGems750, 750}, {GoodsId::kGems1400, 1400},
      {GoodsId::kGems3600, 3600}, {GoodsId::kGems7200, 7200}, {GoodsId::kGems880, 880}, {GoodsId::kGems400, 400},
      {GoodsId::kGems180, 180},   {GoodsId::kGems60, 60},     {GoodsId::kGems80, 80},   {GoodsId::kGems250, 250},
      {GoodsId::kGems30, 30},     {GoodsId::kGems980, 980},
  };
  // The gem count is captured by value, since the action outlives this loop and its array.
  for (const auto& [id, gems] : packs) {
    AddGoods(id, {ListedPrice(id), [gems] { Grant(Gems(gems)); }});
  }
}

// Both daily packs share the "DailyPack" node. `stateMask` is the pack's own bit in "state", so
// that buying one pack does not hide that the other was bought.
void AddDailyPack(int id, Json rewards, int stateMask) {
  AddGoods(id,
           {ListedPrice(id), [rewards, stateMask] {
              Grant(rewards);
              const Json daily = PlayerNode("DailyPack", Json::Object({{"state", 0}, {"count", 0}, {"receive", 0}}));
              SetBit(daily, "state", stateMask);
              // Unlike the bit above, the count grows with each delivery, whichever of the two
              // packs it was.
              daily.Add("count", 1);
              // The save and the refreshes follow both writes, so the windows redraw from the
              // finished state.
              GameData::SavePlayer();
              UIManager::RefreshWindow("ShopPage");
              UIManager::RefreshWindow("DailyPage");
            }});
}

// One action serves the three ids. The rewards are looked up by id at delivery, while the save
// gets the same mark for each of them, so buying one settles the offer for all three.
void AddOneFromThree(int id) {
  AddGoods(id, {ListedPrice(id), [id] {
                  Grant(OneFromThreeRewards(id));
                  GameData::PlayerData().Set("OneFromThree", -1);
                  GameData::SavePlayer();
                  PopManager::RemovePopWindow("BuyEnergyPage");
                  PopManager::RemovePopWindow("SweetPackPage");
                  PopManager::RemovePopWindow("SubscribePage");
                  UIManager::CloseIfOpen("OneFromThreeGiftWindow");
                }});
}

// The prices here come from the listed prices and the rewards are written in the code, except for
// the weekly pack, whose gems and energy come from "Benefit"."Weekly".
void AddFixedPacks(const Json& benefit) {
  AddGoods(GoodsId::kVipPack, {ListedPrice(GoodsId::kVipPack), [] {
                                 Grant(Json::Array({Reward(RewardId::kGem, 150), Reward(RewardId::kVipPack, 1)}));
                               }});
  const Json weekly = benefit["Weekly"]["reward"];
  // Both amounts are read once, at the build, and captured as plain numbers.
  const int weeklyGems = weekly["gem"].Int();
  const int weeklyEnergy = weekly["energy"].Int();
  AddGoods(GoodsId::kWeeklyPack,
           {ListedPrice(GoodsId::kWeeklyPack), [weeklyGems, weeklyEnergy] {
              Grant(Json::Array({Reward(RewardId::kGem, weeklyGems), Reward(RewardId::kEnergy, weeklyEnergy),
                                 Reward(RewardId::kWeeklyPack, 1)}));
            }});
  AddGoods(GoodsId::kEnergyPack, {ListedPrice(GoodsId::kEnergyPack), [] {
                                    Grant(Json::Array({Reward(RewardId::kEnergy, 50), Reward(RewardId::kGem, 10)}));
                                  }});
  // The daily packs' state is a mask: the small pack's bit is 1, the large pack's 2.
  AddDailyPack(
      GoodsId::kDailyPackLarge,
      Json::Array({Reward(RewardId::kGem, 200), Reward(PieceId::kEnergyChest, 2), Reward(PieceId::kCoinChest, 1)}), 2);
  AddGoods(GoodsId::kWeeklySpecial, {ListedPrice(GoodsId::kWeeklySpecial), [] {
                                       Grant(Json::Array({Reward(RewardId::kGem, 600), Reward(RewardId::kEnergy, 500),
                                                          Reward(PieceId::kRedChest, 1)}));
                                       // The flag is cleared before the shop page refreshes, so
                                       // the page does not redraw with the old value.
                                       GameData::PlayerData().Set("WeeklySpecial", false);
                                       GameData::SavePlayer();
                                       UIManager::RefreshWindow("ShopPage");
                                     }});
  AddGoods(GoodsId::kStarterPack, {ListedPrice(GoodsId::kStarterPack), [] {
                                     Grant(Json::Array({Reward(RewardId::kGem, 100), Reward(RewardId::kEnergy, 200),
                                                        Reward(RewardId::kStarterPack, 1)}));
                                   }});
}

// These lists may be shorter than their id ranges; a missing row just leaves its id unsold. Rows
// beyond the range are skipped, because the ranges lie end to end: a fourth "Sweet" row would get
// 200 + 3 = 203, the first "Treasure" id, and the build would stop there.
void AddBenefitPacks(const Json& benefit) {
  const std::vector<Json> sweet = benefit["Sweet"].Items();
  for (int k = 0; k < static_cast<int>(sweet.size()) && k < GoodsId::kSweetCount; ++k) {
    const Json rewards = sweet[k]["reward"];
    AddGoods(GoodsId::kSweetFirst + k, {Price(sweet[k]), [k, rewards] {
                                          // The stored stage stops at 2: rows 0, 1 and 2 store 1,
                                          // 2 and 2. Here, as in the two lists below, the save is
                                          // written before the grant.
                                          GameData::PlayerData().Set("Sweet", std::min(k + 1, 2));
                                          GameData::SavePlayer();
                                          Grant(rewards);
                                          PopManager::RemovePopWindow("BuyEnergyPage");
                                          PopManager::RemovePopWindow("SubscribePage");
                                          UIManager::CloseIfOpen("SweetPackPage");
                                        }});
  }
  const std::vector<Json> treasure = benefit["Treasure"].Items();
  for (int j = 0; j < static_cast<int>(treasure.size()) && j < GoodsId::kTreasureCount; ++j) {
    const Json rewards = treasure[j]["reward"];
    AddGoods(GoodsId::kTreasureFirst + j, {Price(treasure[j]), [rewards] {
                                             // Either row stores the same 1, so the save does not
                                             // tell which of the two was bought.
                                             GameData::PlayerData().Set("Treasure", 1);
                                             GameData::SavePlayer();
                                             Grant(rewards);
                                             UIManager::CloseIfOpen("TreasureHousePackPage");
                                           }});
  }
  const std::vector<Json> level = benefit["Level"].Items();
  for (int i = 0; i < static_cast<int>(level.size()) && i < GoodsId::kLevelPackCount; ++i) {
    const Json rewards = level[i]["reward"];
    AddGoods(GoodsId::kLevelPackFirst + i,
             {Price(level[i]), [i, rewards] {
                const Json pack = PlayerNode("LevelPack", Json::Object({{"endT", 0}, {"state", 0}}));
                // Buying any level pack sets the shared "endT" back to 0, whereas "state" keeps
                // one bit per row: row 3, goods 208, adds 1 << 3 = 8.
                pack.Set("endT", 0);
                SetBit(pack, "state", 1 << i);
                GameData::SavePlayer();
                Grant(rewards);
                HideHudButton(UIManager::HudParts().levelPackBtn);
                UIManager::RefreshWindow("LevelPackPage");
                UIManager::RefreshWindow("BenefitPage");
              }});
  }
  AddDailyPack(GoodsId::kDailyPackSmall, Json::Array({Reward(RewardId::kEnergy, 100), Reward(RewardId::kGem, 90)}), 1);
  AddOneFromThree(GoodsId::kOneFromThreeSmall);
  AddOneFromThree(GoodsId::kOneFromThreeMiddle);
  AddOneFromThree(GoodsId::kOneFromThreeLarge);
}

/// A paid pack of the track. The loaded cycle-pack page takes its own head when that is the pack paid for. Any other
/// delivery (the page not loaded, a late order, one that comes after the weekly reset) grants the row paid for and
/// moves the track one paid step on all the same, so that the same row is not sold again, and builds the offers
/// afresh.
void DeliverCyclePack(const Json& row) {
  // The offers live only for the run, so a delivery that comes before anything has built them
  // builds them here, for the comparison below.
  if (CyclePackList().Empty()) GenerateCyclePackList();
  const Json offers = CyclePackList();
  // The match is by id and only against the first offer. While a free pack is still untaken it
  // stands at the head, and a paid row then goes the longer way below.
  const bool isHead = !offers.Empty() && offers[0]["id"].Int() == row["id"].Int();
  // Null both when no such window is loaded and when the window found is of another type.
  auto* page = dynamic_cast<TrackPage*>(UIManager::FindWindow("TrackPage"));
  if (isHead && page) {
    // The return matters: going on would grant the row and move the track a second time, on top of
    // the page's own delivery.
    page->BuyGoods();
    return;
  }
  Grant(row["reward"]);
  // The step has to move before the offers are rebuilt, as they are worked out from the save. From
  // round 0, step 35, this gives round 1, step 0; from step 10 it gives step 11.
  AdvanceCyclePack(GameData::PlayerData().Ensure("CyclePack"));
  GameData::SavePlayer();
  GenerateCyclePackList();
  if (page) page->ShowOffers();
  UIManager::CheckCyclePackRedPoint();
}

// Covers only the track that `CyclePackTrack` picks at the time of the build. Ids must not repeat
// within that track, or `AddGoods` throws.
void AddCyclePacks() {
  for (const Json& row : CyclePackTrack().Items()) {
    // Rows without a price, such as free packs, are not sold and so get no entry.
    if (Price(row) <= 0) continue;
    AddGoods(row["id"].Int(), {Price(row), [row] { DeliverCyclePack(row); }});
  }
}

void AddPiggyBank() {
  // `TableRows` gives exactly four rows or throws, so `steps[n]` exists for every n below.
  const std::vector<Json> steps = TableRows(Table().bankTable, GoodsId::kPiggyBankCount, "tables/PiggyBank.json");
  for (int n = 0; n < GoodsId::kPiggyBankCount; ++n) {
    // The action passes on the step's position, not its goods id: goods 502 buys step 2.
    AddGoods(GoodsId::kPiggyBankFirst + n, {Price(steps[n]), [n] { GameData::BuyBankPack(n); }});
  }
}

void AddGrowthFund() {
  AddGoods(GoodsId::kGrowthFund, {ListedPrice(GoodsId::kGrowthFund), [] {
                                    const Json fund = GameData::PlayerData().Ensure("GrowthFund");
                                    fund.Set("unlock", true);
                                    const Json receive = fund.Ensure("receive", Json::Array({0, 0}));
                                    // Marks bit 0 of the first entry as received, because row 0's
                                    // reward is granted right below. The OR keeps bits that are
                                    // set already.
                                    receive.Set(0, receive[0].Int() | 1);
                                    GameData::SavePlayer();
                                    // Read from the table at delivery, unlike the packs whose
                                    // rewards are captured at the build.
                                    Grant(Table().growthFundTable[0]["reward"]);
                                    UIManager::RefreshWindow("GrowthFundPage");
                                    UIManager::CheckFundRedPoint();
                                  }});
}

// Both lists need at least three rows, and fewer stop the build. The ids run from 1006 to 1008 for
// the triple gift and from 1100 to 1102 for the ad cards.
void AddShopRows() {
  const std::vector<Json> triple =
      TableRows(Table().shopTable["TripleGift"], GoodsId::kShopRows, "tables/Shop.json TripleGift");
  for (int n = 0; n < GoodsId::kShopRows; ++n) {
    const Json rewards = triple[n]["reward"];
    AddGoods(GoodsId::kTripleGiftFirst + n, {Price(triple[n]), [n, rewards] {
                                               Grant(rewards);
                                               // Only the first row counts as a payment; the other
                                               // two end with their grant and leave "payCount"
                                               // alone.
                                               if (n != 0) return;
                                               GameData::PlayerData().Ensure("TripleGift").Add("payCount", 1);
                                               GameData::SavePlayer();
                                               UIManager::RefreshWindow("TripleGiftPage");
                                             }});
  }
  const std::vector<Json> adCards =
      TableRows(Table().benefitTable["AdCard"], GoodsId::kShopRows, "tables/Benefit.json AdCard");
  for (int n = 0; n < GoodsId::kShopRows; ++n) {
    const Json rewards = adCards[n]["reward"];
    AddGoods(GoodsId::kAdCardFirst + n, {Price(adCards[n]), [rewards] { Grant(rewards); }});
  }
}

}  // namespace

std::vector<Json> TableRows(const Json& list, int count, const std::string& where) {
  if (!list.IsArray() || list.Size() < count) {
    throw engine::AssetError(fmt::format("{}: {} rows are required, found {}", where, count, list.Size()));
  }
  std::vector<Json> rows = list.Items();
  // The check above makes sure that this can only cut the list, never pad it with empty rows: five
  // rows with a count of 3 leave the first three.
  rows.resize(count);
  return rows;
}

int ListedPrice(int id) {
  Json& prices = engine::RunState<Catalogue>().prices;
  // Through the reference the table is kept for the run, so later look-ups skip the read.
  if (!prices.IsObject()) prices = ReadTableOf("GoodsPrice", Json::Type::kObject);
  const int price = prices[std::to_string(id)].Int();
  if (price <= 0) throw engine::AssetError(fmt::format("tables/GoodsPrice.json: goods {} has no price", id));
  return price;
}

void AddTokenGoods(int id, int rewardId) {
  AddGoods(id, {ListedPrice(id), [rewardId] { Grant(Json::Array({Reward(rewardId, 1)})); }});
}

// A view of the live map: goods added later show up in it too.
const std::map<int, Goods>& GoodsDict() { return Dict(); }

// The pointer stays good while other goods are added, since a `std::map` does not move its entries
// on insertion.
const Goods* FindGoods(int id) {
  const auto found = Dict().find(id);
  return found == Dict().end() ? nullptr : &found->second;
}

void AddGoods(int id, Goods goods) {
  // On a clash the first entry stays in force and the new one is dropped before the throw.
  if (!TryAddGoods(id, std::move(goods))) throw GoodsError(fmt::format("goods {} is in the catalogue twice", id));
}

bool TryAddGoods(int id, Goods goods) { return Dict().try_emplace(id, std::move(goods)).second; }

// Each entry holds its own copy of `action` and its position, so the list may be gone by the time
// of a purchase. An empty `action` is allowed: the goods are in the catalogue, but their delivery
// does nothing.
void AddConfigGoods(const std::vector<cfg::GoodConfig>& goodConfigs, std::function<void(int ii)> action) {
  for (int ii = 0; ii < static_cast<int>(goodConfigs.size()); ++ii) {
    AddGoods(goodConfigs[ii].id, {goodConfigs[ii].price, [action, ii] {
                                    if (action) action(ii);
                                  }});
  }
}

void AddGearConfigGoods(const std::vector<cfg::GoodConfig>& goodConfigs, const std::string& key,
                        std::function<void(int ii, const std::string& key)> action) {
  for (int ii = 0; ii < static_cast<int>(goodConfigs.size()); ++ii) {
    // `key` arrives by reference and is captured by value, because the purchase comes after this
    // call has returned.
    AddGoods(goodConfigs[ii].id, {goodConfigs[ii].price, [action, ii, key] {
                                    if (action) action(ii, key);
                                  }});
  }
}

Json OneFromThreeRewards(int goodsId) {
  switch (goodsId) {
    case GoodsId::kOneFromThreeSmall:
      return Json::Array({Reward(RewardId::kEnergy, 180), Reward(PieceId::kFreeChest, 1)});
    case GoodsId::kOneFromThreeMiddle:
      return Json::Array({Reward(RewardId::kEnergy, 800), Reward(PieceId::kFreeChest, 1)});
    case GoodsId::kOneFromThreeLarge:
      return Json::Array({Reward(RewardId::kEnergy, 2000), Reward(PieceId::kStarterChest, 1)});
    default:
      return Json::Array();
  }
}

// Meant to run once per run: a second pass would find the first gem pack's id taken and throw.
// Entries added before a throw stay in the map.
void BuildGoodsCatalogue() {
  const Json benefit = Table().benefitTable;
  AddGemPacks();
  AddFixedPacks(benefit);
  AddBenefitPacks(benefit);
  AddCyclePacks();
  AddPiggyBank();
  AddGrowthFund();
  AddShopRows();
  // The features' goods come last, and a taken id stops the build as any other does.
  for (const features::Feature& feature : features::AllFeatures()) {
    // A feature that sells nothing leaves the function empty and is passed over.
    if (feature.registerGoods) feature.registerGoods();
  }
}

}  // namespace GameConfig
