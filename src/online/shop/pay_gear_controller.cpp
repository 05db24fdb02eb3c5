#include "online/shop/pay_gear_controller.h"

#include <algorithm>
#include <map>
#include <vector>

#include "config_tables/price_tier_packs.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_catalogue.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/json/mapping.h"
#include "online/shop/pay_gear_save.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/received_page.h"
#include "ui/window_registry.h"

namespace PayGearController {
namespace {

using PackRow = cfg::PayGear::SinglePayItem;
using PackSave = PayGearSaveData::PayGearData;

/// The daily quota comes back at this local hour, at the first start after it.
constexpr int kRefreshHour = 4;
/// The tier packs open at this player level.
constexpr int kTierPackLevel = 5;
/// The board offers the shopping pack only below this much energy.
constexpr int kShopPopEnergy = 20;
constexpr int kMinute = 60;
constexpr int kDay = 86400;

struct Controller : engine::Owner {
  PayGearSaveData saveData;
  /// The rows in use, in table order; entry i of the save belongs to row i.
  std::vector<PackRow> payItems;
  /// Pack key to row: the first row of a key wins.
  std::map<std::string, int> payKeys;
  std::map<std::string, engine::Action> successBuyAcitons;
  bool loadMoudle = false;
  int isNewUser = -1;
  std::map<std::string, BindComponentData> componentDict;
  /// Keys of the running offers whose countdowns tick.
  std::vector<std::string> updateComponentList;
  /// The second of the last start-up refresh; countdowns count from it.
  int64_t startT = 0;
  bool showShopPop = false;
};

Controller& State() { return engine::RunState<Controller>(); }

struct Pack {
  const PackRow& row;
  PackSave& data;
};

/// The loaded pack of that key with its save entry; none before loading or for a key that the table lacks.
std::optional<Pack> Find(const std::string& key) {
  Controller& state = State();
  if (!state.loadMoudle) return std::nullopt;
  const auto found = state.payKeys.find(key);
  if (found == state.payKeys.end()) return std::nullopt;
  const size_t index = static_cast<size_t>(found->second);
  if (index >= state.saveData.payGearDatas.size()) state.saveData.payGearDatas.resize(index + 1);
  return Pack{state.payItems[index], state.saveData.payGearDatas[index]};
}

void Save() { GameData::SaveClassData(State().saveData); }

/// Entry `i` of a short list of numbers; a list that lacks it reads 0.
int At(const std::vector<int32_t>& list, size_t i) { return i < list.size() ? list[i] : 0; }

/// The highest tier: the last index of the amounts.
int TopTier(const PackRow& row) { return std::max(static_cast<int>(row.gearMoney.size()) - 1, 0); }

/// The recharge amount of a tier, read at the nearest tier that the list has.
int Money(const PackRow& row, int tier) {
  return row.gearMoney.empty() ? 0 : row.gearMoney[static_cast<size_t>(std::clamp(tier, 0, TopTier(row)))];
}

/// 04:00 local of the calendar day after the one of `t`, also for a start between midnight and 04:00.
int64_t NextReset(int64_t t) {
  engine::DateTime local = TimerManager::ToDateTime(t);
  local.day += 1;
  local.hour = kRefreshHour;
  local.minute = local.second = 0;
  return TimerManager::ToTimeStamp(local);
}

/// Whether the player has paid at all and the current period counts as paying. A period that ends without a new
/// recharge counts as not paying; any new recharge starts a new period.
bool CheckOnePayDay(PackSave& data, const PackRow& row, int recharge) {
  const int64_t now = TimerManager::NowT();
  if (data.savePayMoney == 0) data.savePayMoney = recharge;
  bool paying = true;
  if (now > data.checkPayTime) {
    data.checkPayTime = now + static_cast<int64_t>(row.checkPayDay) * kDay;
    paying = data.savePayMoney < recharge;
  }
  if (recharge > data.savePayMoney) {
    data.savePayMoney = recharge;
    data.checkPayTime = now + static_cast<int64_t>(row.checkPayDay) * kDay;
  }
  return paying && data.savePayMoney != 0;
}

/// The tier of the next offer: up at once when the recharge reaches the tier's amount, up when enough of the latest
/// offers were bought (the newest among them), down when too many were left and the recharge is below the tier
/// beneath.
int NextTier(PackSave& data, const PackRow& row, int recharge) {
  const int tier = data.level;
  if (recharge >= Money(row, tier)) {
    CheckOnePayDay(data, row, recharge);
    return std::min(tier + 1, TopTier(row));
  }
  const std::vector<bool>& record = data.pushRecord;
  int up = 0;
  int down = 0;
  const int n = static_cast<int>(record.size());
  for (int k = 0; k < n; ++k) {
    const bool bought = record[static_cast<size_t>(n - 1 - k)];
    if (k < At(row.gearUpConfig, 0) && bought) ++up;
    if (k < At(row.gearDownConfig, 0) && !bought) ++down;
  }
  if (CheckOnePayDay(data, row, recharge)) {
    if (!record.empty() && up >= At(row.gearUpConfig, 1) && record.back()) return std::min(tier + 1, TopTier(row));
    if (down < At(row.gearDownConfig, 1)) return tier;
  }
  return recharge < Money(row, std::max(tier - 1, 0)) ? std::max(tier - 1, 0) : tier;
}

/// Takes the pack's countdown off the clock and hides its main-screen button.
void StopCountdown(const std::string& key) {
  Controller& state = State();
  std::erase(state.updateComponentList, key);
  const auto found = state.componentDict.find(key);
  if (found != state.componentDict.end() && found->second.btn) found->second.btn.SetActive(false);
}

/// Every offer ends in one entry: true when bought, false when the next offer starts while it was never bought.
void RecordBuyOperator(const std::string& key, bool bought) {
  std::optional<Pack> pack = Find(key);
  if (!pack) return;
  PackSave& data = pack->data;
  data.pushRecord.push_back(bought);
  while (static_cast<int>(data.pushRecord.size()) > std::max(pack->row.saveGearNum, 0)) {
    data.pushRecord.erase(data.pushRecord.begin());
  }
  if (bought) {
    if (pack->row.insideGearKey) ++data.todayAddLevel;
    StopCountdown(key);
    data.hoverTime = 0;
    data.refreshTime = TimerManager::NowT() + static_cast<int64_t>(pack->row.waitTime) * kMinute;
  }
  Save();
}

int SecondsLeft(const BindComponentData& component, int64_t t) {
  return component.lessTime - static_cast<int>(t - State().startT);
}

/// Writes the time left into the pack's main-screen countdown and the open page's; false once it has run out.
bool ShowLeft(const BindComponentData& component, int64_t t) {
  const int left = SecondsLeft(component, t);
  const std::string text = TimerManager::RefreshTimer(left);
  if (component.tmp_time) component.tmp_time.SetText(text);
  if (component.tmp_pageTime) component.tmp_pageTime.SetText(text);
  return left >= 1;
}

void OnClock(int64_t t) {
  Controller& state = State();
  std::vector<std::string> ended;
  for (const std::string& key : std::vector<std::string>(state.updateComponentList)) {
    const auto found = state.componentDict.find(key);
    if (found == state.componentDict.end() || ShowLeft(found->second, t)) continue;
    if (found->second.btn) found->second.btn.SetActive(false);
    if (UIManager::FindWindow(key)) UIManager::CloseIfOpen(key);
    ended.push_back(key);
  }
  for (const std::string& key : ended) std::erase(state.updateComponentList, key);
}

/// Puts the pack's countdown back on the clock while its offer runs.
void CheckHoverState(const std::string& key) {
  Controller& state = State();
  std::optional<Pack> pack = Find(key);
  if (!pack || TimerManager::NowT() >= pack->data.hoverTime) return;
  const auto found = state.componentDict.find(key);
  if (found == state.componentDict.end()) return;
  BindComponentData& component = found->second;
  component.lessTime = static_cast<int>(pack->data.hoverTime - state.startT);
  if (std::find(state.updateComponentList.begin(), state.updateComponentList.end(), key) ==
      state.updateComponentList.end()) {
    state.updateComponentList.push_back(key);
  }
  if (GameConfig::Get().isPay && component.btn) component.btn.SetActive(true);
  ShowLeft(component, TimerManager::NowT());
}

std::optional<GearOffer> OfferAt(const PackRow& row, int index) {
  if (row.goodConfigList.empty()) return std::nullopt;
  // A row past the table (a tier that the data does not cover) reads as the last one.
  const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(row.goodConfigList.size()) - 1));
  GearOffer offer;
  offer.goods = row.goodConfigList[at];
  if (at < row.rewardlist.size()) offer.rewards = row.rewardlist[at].rewardItems;
  if (at < row.discount.size()) offer.discount = row.discount[at];
  return offer;
}

/// Keeps the rows of the new-user flag and registers their goods.
void LoadTable() {
  Controller& state = State();
  state.isNewUser = 1;
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!tables) return;
  for (const PackRow& row : tables->PayGearSinglePay().DataList()) {
    if (row.newUserKey != state.isNewUser) continue;
    state.payKeys.try_emplace(row.key, static_cast<int>(state.payItems.size()));
    state.payItems.push_back(row);
    GameConfig::AddGearConfigGoods(row.goodConfigList, row.key, OnBuy);
  }
}

}  // namespace

// ---- Set-up ----

void BindComponent(const std::string& key, const engine::Button& button, const engine::Label& countDown) {
  State().componentDict.try_emplace(key, BindComponentData{key, button, countDown, {}, 0});
}

void Init() {
  Controller& state = State();
  if (state.loadMoudle) return;
  LoadTable();
  std::optional<PayGearSaveData> stored = GameData::LoadClassData<PayGearSaveData>();
  state.saveData = stored ? std::move(*stored) : PayGearSaveData();
  state.loadMoudle = true;
  if (!stored) Save();
  state.startT = TimerManager::NowT();
  TimerManager::Clock().timeUpdateEvent.Add(&state, [](int64_t t) { OnClock(t); });
  UpdateAllLoginData(GameData::PlayerData()["Level"].Int() >= kTierPackLevel);
}

void UpdateAllLoginData(bool levelReach) {
  Controller& state = State();
  if (!state.loadMoudle) return;
  state.updateComponentList.clear();
  state.startT = TimerManager::NowT();
  if (state.saveData.payGearDatas.size() < state.payItems.size()) {
    state.saveData.payGearDatas.resize(state.payItems.size());
  }
  for (size_t i = 0; i < state.payItems.size(); ++i) {
    const PackRow& row = state.payItems[i];
    PackSave& data = state.saveData.payGearDatas[i];
    // The daily reset happens only here, so a run that passes 04:00 keeps the old day's quota.
    if (data.triggerTime < state.startT) {
      data.lessTimes = row.refreshTimes;
      data.triggerTime = NextReset(state.startT);
      data.todayLevel = -1;
      data.todayAddLevel = 0;
    }
    if (!levelReach) continue;
    bool refreshed = false;
    if (data.refreshTime < state.startT && row.bLoginRefresh) {
      UpdateRechareLevel(row.key);
      if (row.insideGearKey && data.todayLevel == -1) {
        data.todayLevel = data.level;
        data.todayAddLevel = 0;
      }
      refreshed = true;
    }
    CheckHoverState(row.key);
    if (refreshed && IsExistUpdateComponent(row.key) && GameConfig::Get().isPay) PopManager::PopWindow(row.key);
  }
  Save();
}

// ---- Offers ----

bool UpdateRechareLevel(const std::string& key) {
  std::optional<Pack> pack = Find(key);
  if (!pack || pack->data.lessTimes < 1) return false;
  if (pack->data.hoverTime != 0) RecordBuyOperator(key, false);
  PackSave& data = pack->data;
  data.level = NextTier(data, pack->row, GameData::Run().totalRecharge);
  data.lessTimes -= 1;
  data.hoverTime = TimerManager::NowT() + static_cast<int64_t>(pack->row.duration) * kMinute;
  data.refreshTime = data.hoverTime + static_cast<int64_t>(pack->row.waitTime) * kMinute;
  Save();
  return true;
}

bool UpdateRechareLevelByLevel(int level, const std::string& key) {
  if (!GameConfig::Get().isPay || IsExistUpdateComponent(key)) return false;
  std::optional<Pack> pack = Find(key);
  if (!pack || pack->data.level >= pack->row.maxGear) return false;
  const std::vector<int32_t>& triggers = pack->row.levelTriggers;
  if (std::find(triggers.begin(), triggers.end(), level) == triggers.end()) return false;
  // Shown for the pause as well; the quota, the pause and the record stay as they were.
  pack->data.hoverTime = TimerManager::NowT() + static_cast<int64_t>(pack->row.duration + pack->row.waitTime) * kMinute;
  Save();
  UpdateHoverState(key);
  return true;
}

void UpdateHoverState(const std::string& key) { CheckHoverState(key); }

bool IsExistUpdateComponent(const std::string& key) {
  Controller& state = State();
  if (!state.loadMoudle) return false;
  if (std::find(state.updateComponentList.begin(), state.updateComponentList.end(), key) ==
      state.updateComponentList.end()) {
    return false;
  }
  const auto found = state.componentDict.find(key);
  return found != state.componentDict.end() && SecondsLeft(found->second, TimerManager::NowT()) >= 1;
}

bool CheckShowShopPop() {
  Controller& state = State();
  if (state.showShopPop || !IsExistUpdateComponent("ShoppingPage")) return false;
  if (GameData::PlayerData()["Energy"].Int() >= kShopPopEnergy) return false;
  state.showShopPop = true;
  return true;
}

// ---- Pages ----

void BindTimeComponent(const std::string& key, const engine::Label& timer, engine::Action successBuyEvent) {
  Controller& state = State();
  const auto found = state.componentDict.find(key);
  if (found != state.componentDict.end()) {
    found->second.tmp_pageTime = timer;
    if (IsExistUpdateComponent(key)) ShowLeft(found->second, TimerManager::NowT());
  }
  if (successBuyEvent) state.successBuyAcitons[key] = std::move(successBuyEvent);
}

void UnBindTimeComponent(const std::string& key) {
  Controller& state = State();
  const auto found = state.componentDict.find(key);
  if (found != state.componentDict.end()) found->second.tmp_pageTime = {};
  state.successBuyAcitons.erase(key);
}

int GetRechareLevel(const std::string& key) {
  std::optional<Pack> pack = Find(key);
  return pack ? pack->data.level : 0;
}

std::optional<GearOffer> GetRechareReward(const std::string& key) {
  std::optional<Pack> pack = Find(key);
  return pack ? OfferAt(pack->row, pack->data.level) : std::nullopt;
}

std::optional<GearOffer> GetShopRechareReward(const std::string& key) {
  std::optional<Pack> pack = Find(key);
  if (!pack) return std::nullopt;
  // An offer begun on an earlier day can outlive the daily reset, before the day's tier is fixed: the tier stands in.
  const int today = pack->data.todayLevel < 0 ? pack->data.level : pack->data.todayLevel;
  return OfferAt(pack->row, today + pack->data.todayAddLevel * (pack->row.maxGear + 1));
}

std::optional<GearOffer> GetRechareRewardDiscount(const std::string& key) { return GetRechareReward(key); }

bool SuccessBuyLevel(const std::string& key) {
  std::optional<Pack> pack = Find(key);
  if (!pack) return false;
  pack->data.level += 1;
  Save();
  return pack->data.level < pack->row.maxGear;
}

// ---- Purchases ----

void OnBuy(int index, const std::string& key) {
  std::optional<Pack> pack = Find(key);
  if (!pack) {
    engine::LogError("the tier pack {} was bought before its table loaded", key);
    return;
  }
  if (index >= 0 && static_cast<size_t>(index) < pack->row.rewardlist.size()) {
    GameData::AddReward(engine::ToJson(pack->row.rewardlist[static_cast<size_t>(index)].rewardItems),
                        GameData::kClaimedBanner, GameData::kGrantSource);
  } else {
    engine::LogError("the tier pack {} has no rewards for its goods row {}", key, index);
  }
  ui::ReceivedPage::SetCloseEvent([key] {
    if (UIManager::FindWindow(key)) UIManager::CloseIfOpen(key);
  });
  RecordBuyOperator(key, true);
  Controller& state = State();
  const auto action = state.successBuyAcitons.find(key);
  if (action == state.successBuyAcitons.end()) return;
  const engine::Action run = std::move(action->second);
  state.successBuyAcitons.erase(action);
  if (run) run();
}

int CheckNewUser() {
  State().isNewUser = 1;
  return State().isNewUser;
}

}  // namespace PayGearController
