// The life of a timed board event, written once: the calendar hands over its window, the module loader loads it at
// most once a run, and the controller decides its phase from the window, the clock and its class save, counts down
// on the game clock, and ends and settles it exactly once. An event derives from it with its save type, overrides
// the steps that differ, and registers itself (events/framework/timed_event_feature.h).
//
//   struct KiteSaveData : BaseAcitivityData { ... };
//   class KiteController final : public BaseActivityController<KiteController, KiteSaveData> {
//     void LoadTable() override { ... }
//     void RessiueAward() override { ... }
//   };
//
// Phases, from the clock and the save (`Phase()`):
//   Unconfigured  no window handed over in this run
//   Early         the start is more than a day ahead
//   Notice        at most a day before the start (the save is created at -1), or started during this run
//   Running       inside the window and open, `state` 0 or -1
//   Finished      inside the window, `state` 1 (finished early by the event's own rule)
//   Ended         after the end, its save not yet settled
//   Settled       `state` 2 (or no save after the end: nothing to settle)
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "config_tables/values.h"
#include "core/bus/event_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/class_save.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/scope.h"
#include "events/framework/event_entry_handlers.h"

namespace events {

enum class EventPhase { Unconfigured, Early, Notice, Running, Finished, Ended, Settled };

/// The recharge band of a total recharge in yuan: 0 for none, 1 below 50, 2 below 300, 3 from 300.
int RechargeBand(int totalRecharge);

}  // namespace events

/// `Derived` is the event's controller (one per run, `Instance()`), `T` its class save.
template <class Derived, class T>
class BaseActivityController : public engine::Owner {
 public:
  static Derived& Instance() { return engine::RunState<Derived>(); }

  virtual ~BaseActivityController() = default;

  // ---- The calendar and the loader ----

  /// The calendar's window (Unix seconds), the level from which the event runs and its drop rate in per cent. Called
  /// at every calendar answer; the event still loads only once a run.
  void InitConfig(int64_t start, int64_t end, int unLock, int perSlot) {
    startT = start;
    endT = end;
    unLockLevel = unLock;
    per_slot = perSlot;
    isLoadConfig = true;
    const int64_t now = TimerManager::NowT();
    if (start - now >= 0 && start - now <= engine::kDay) {
      isActivityNotice = true;
      return;
    }
    if (start < now && now < end) isActivityOpen = true;
    passBuyNotice = end - now >= -static_cast<int64_t>(passBuyDay) * engine::kDay;
  }

  /// Configured, unlocked, open and not loaded yet: the loader's test for the events that load only while open.
  bool CheckLoad() const { return isLoadConfig && Level() >= unLockLevel && isActivityOpen && !isLoadModule; }
  /// Configured, unlocked and not loaded yet, whatever the window: the events that settle after their end.
  bool CheckNoLoad() const { return isLoadConfig && Level() >= unLockLevel && !isLoadModule; }
  /// Unlocked, open and loaded: the drop rolls' and the pick-ups' test.
  bool CheckUnLock() const { return Level() >= unLockLevel && isActivityOpen && isLoadModule; }

  /// The load, once a run: reads the tables, loads or makes the save, binds the entries and decides the state.
  virtual void InitSave(events::EventEntryHandlers handlers) {
    if (isLoadModule || !isLoadConfig) return;
    isLoadModule = true;
    entries = std::move(handlers);
    if (!isActivityOpen && TimerManager::NowT() >= endT && !GameData::LoadClassData<T>()) return;
    ReadTables();
    InitSaveData(false);
    CheckActive();
    InitRechareLevel();
  }

  // ---- State ----

  bool IsActivityOpen() const { return isActivityOpen; }
  bool IsLoadConfig() const { return isLoadConfig; }
  bool IsLoadModule() const { return isLoadModule; }
  int64_t StartT() const { return startT; }
  int64_t EndT() const { return endT; }
  int PerSlot() const { return per_slot; }
  int UnLockLevel() const { return unLockLevel; }
  /// The loaded save; null before the load, and after a settlement that stored null.
  T* SaveData() { return saveData ? &*saveData : nullptr; }
  const std::vector<cfg::GoodConfig>& GoodConfigs() const { return goodConfigs; }

  events::EventPhase Phase() const {
    if (!isLoadConfig) return events::EventPhase::Unconfigured;
    const int64_t now = TimerManager::NowT();
    if (startT - now > engine::kDay) return events::EventPhase::Early;
    if (now <= startT) return events::EventPhase::Notice;
    const T* save = saveData ? &*saveData : nullptr;
    if (save && save->state >= 2) return events::EventPhase::Settled;
    // Past the end (the end itself still counts as inside): a save waits for its settlement, none has nothing to pay.
    if (now > endT) return save ? events::EventPhase::Ended : events::EventPhase::Settled;
    // Started while the game ran: it opens at the next start.
    if (!isActivityOpen) return events::EventPhase::Notice;
    return save && save->state == 1 ? events::EventPhase::Finished : events::EventPhase::Running;
  }

  /// Stores the loaded save.
  void Save() {
    if (saveData) saveData->SaveData();
  }

  // ---- The countdown's events, for pages and widgets ----

  engine::Event<> activityOpenEvent;
  engine::Event<int64_t> activityUpdateEvent;
  engine::Event<> activityEndEvent;

  // ---- Packs ----

  /// Registers the event's packs in the goods catalogue once, at start-up, so that a purchase delivered in a later
  /// run, after the event's end, still finds its goods.
  void RegisterPacks() {
    if (packsRegistered) return;
    packsRegistered = true;
    ReadTables();
    if (goodConfigs.empty()) return;
    GameConfig::AddConfigGoods(goodConfigs, [](int index) { Instance().DeliverPack(index); });
  }

 protected:
  BaseActivityController() = default;

  // ---- The steps an event may change ----

  /// Reads the event's tables; an event that sells packs appends them to `goodConfigs`, which is empty then.
  virtual void LoadTable() {}
  /// More than two hours left and at least two days since the start.
  virtual bool CheckGiftTimeOpen() const {
    const int64_t now = TimerManager::NowT();
    return endT - now > 7200 && now - startT >= 2 * engine::kDay;
  }
  /// The notice day: the save waits at -1.
  virtual void ShowNoticePage() {
    saveData->state = -1;
    Save();
  }
  /// The first open load of a save: the event starts. Events queue their notice page here, whose close starts the
  /// tutorial.
  virtual void PlayGuide() {
    saveData->state = 0;
    Save();
  }
  virtual void CheckEndBuyPass() {}
  /// What is left at the end is paid here, once: the state is already 2 in the same frame's save.
  virtual void RessiueAward() {}
  /// The end: entries hidden, state 2, the settlement. Once, whatever the number of loads.
  virtual void ShowTimeEnd() {
    if (!saveData || saveData->state > 1) return;
    saveData->state = 2;
    Save();
    activityEndEvent.Raise();
    if (entries.end) entries.end();
    RessiueAward();
    TimerManager::Clock().timeUpdateEvent.Remove(timeSubscription);
    timeSubscription = 0;
  }
  /// The event finished early by its own rule (state 1).
  virtual void SetLevelEndState(bool show) { (void)show; }
  virtual int CheckRechareLevel() { return events::RechargeBand(GameData::Run().totalRecharge); }
  /// One purchase of the pack at `index` counted; the event grants its contents in its override.
  virtual void SuccessBuyExtraShop(int index) {
    CountPurchase(index);
    VelFramework::EventManager::SendLogicMsg(nullptr, NetApis::EventId::All_ExtraShopBuy);
  }
  /// A pack delivered while the event has no save of a running window: grant its ordinary rewards and drop what only
  /// the event could hold. The base grants nothing.
  virtual void GrantLatePack(int index) { (void)index; }
  /// The base fields of a fresh save for the configured window; events then set their own.
  virtual void ResetSave() {
    saveData->startT = startT;
    saveData->endT = endT;
    saveData->isEndTip = false;
    saveData->state = -1;
    saveData->saveTime = 0;
    saveData->extraShopTime = std::vector<int>();
  }

  // ---- For the events ----

  void CountPurchase(int index) {
    if (!saveData->extraShopTime) saveData->extraShopTime.emplace();
    std::vector<int>& bought = *saveData->extraShopTime;
    if (bought.empty()) bought.assign(goodConfigs.size(), 0);
    if (index >= 0 && index < static_cast<int>(bought.size())) bought[index] += 1;
    Save();
  }
  /// The save is gone with the window: stored as JSON null, which reads as "no save".
  void DropSave() {
    saveData.reset();
    GameData::SaveClassData<T>(GameData::ClassName<T>(), nullptr);
  }
  static int Level() { return GameData::PlayerData()["Level"].Int(); }

  std::vector<cfg::GoodConfig> goodConfigs;
  std::optional<T> saveData;

 private:
  void ReadTables() {
    goodConfigs.clear();
    LoadTable();
  }

  void InitSaveData(bool force) {
    if (!force) saveData = GameData::LoadClassData<T>();
    if (!saveData) {
      saveData.emplace();
      ResetSave();
    } else if (force) {
      ResetSave();
    }
    Save();
  }

  void CheckActive() {
    if (!GameConfig::Get().isPay || Level() < unLockLevel || !isLoadModule) return;
    const int64_t now = TimerManager::NowT();
    // A save of another, already ended edition is settled first, as its own end would have: its leftovers are paid
    // once (the settled state is stored before anything is paid) and only then does the configured window get its
    // fresh save.
    if (saveData && OtherWindow() && saveData->endT < now && saveData->state <= 1) {
      CheckEndBuyPass();
      ShowTimeEnd();
    }
    if (startT - now > engine::kDay) return;
    if (now <= startT) {
      if (!saveData) InitSaveData(true);
      return ShowNoticePage();
    }
    if (!saveData || OtherWindow()) InitSaveData(true);
    if (endT - now < 0) {
      CheckEndBuyPass();
      return ShowTimeEnd();
    }
    if (saveData->state == 1) return SetLevelEndState(false);
    if (isActivityOpen) {
      activityOpenEvent.Raise();
      if (entries.open) entries.open();
      timeSubscription =
          TimerManager::Clock().timeUpdateEvent.Add(this, [](int64_t nowT) { Instance().RefreshTime(nowT); });
    }
    if (saveData->state < 0) PlayGuide();
  }

  /// The loaded save belongs to a window that does not overlap the configured one.
  bool OtherWindow() const { return saveData->endT <= startT || saveData->startT >= endT; }

  void RefreshTime(int64_t nowT) {
    if (!isActivityOpen || !saveData) return;
    const int64_t left = saveData->endT - nowT;
    if (left < 1) {
      isActivityOpen = false;
      ShowTimeEnd();
      return;
    }
    activityUpdateEvent.Raise(left);
    if (entries.update) entries.update(left);
  }

  bool InitRechareLevel() {
    if (goodConfigs.empty() || !CheckUnLock() || !saveData) return false;
    const int64_t now = TimerManager::NowT();
    if (now < saveData->rechargeTime) return false;
    saveData->rechargeTime = engine::LocalMidnight(now, 1) + (now - engine::LocalMidnight(now));
    saveData->rechargeLevel = CheckRechareLevel();
    Save();
    return true;
  }

  void DeliverPack(int index) {
    if (saveData && saveData->state <= 1 && TimerManager::NowT() < saveData->endT) return SuccessBuyExtraShop(index);
    engine::LogInfo("a pack of an event that no longer runs was delivered; its ordinary rewards are granted");
    GrantLatePack(index);
  }

  int64_t startT = 0;
  int64_t endT = 0;
  int unLockLevel = 0;
  int per_slot = 100;
  int passBuyDay = 2;
  bool isActivityOpen = false;
  bool isLoadConfig = false;
  bool isActivityNotice = false;
  bool passBuyNotice = false;
  bool isLoadModule = false;
  bool packsRegistered = false;
  engine::Subscription timeSubscription = 0;
  events::EventEntryHandlers entries;
};
