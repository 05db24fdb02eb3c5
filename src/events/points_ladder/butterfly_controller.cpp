/*
 * Holds the day's ladder for one run: the calendar's window, the loaded tables and the save, all
 * in one `Ladder`. `InitConfig` has to come first, because `InitSave` returns at once until a
 * window is set; `InitSave` then loads tables and save, binds the entries and ends in
 * `CheckActive`, which opens or ends the ladder. Merges, orders and gems meet in `Points`, whose
 * `AddPoint` routine climbs the save and pays before it waits for any animation. The save's
 * `state` decides the rest: points count only at 0, `SetLevelEndState` sets 1 and `ShowTimeEnd`
 * sets 2.
 */
#include "events/points_ladder/butterfly_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "board/orders/order_controller.h"
#include "config_tables/points_ladder.h"
#include "config_tables/tables.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "core/tables/packaged_tables.h"
#include "core/views/core_views.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/routine.h"
#include "events/points_ladder/butterfly_cook_slider.h"
#include "events/points_ladder/butterfly_save.h"
#include "town/decoration_events/decoration_events.h"

namespace ButterFlyController {
namespace {

/// The card pack that the title counts in the normal lists, and the decoration point that it counts in the special.
constexpr int kCardBagReward = 7204;
constexpr int kDecorPointReward = 2905;
/// The calendar decoration event whose run pays the special lists.
constexpr int kExtraActivityNumber = 5;
/// A merge earns at most this.
constexpr int kMaxMergePoints = 5;

// Also the owner under which this code binds its handlers and starts its routines. The three flags
// tell different things: `isLoadConfig` that a window was given, `isActivityOpen` that the clock
// stood inside it, `isLoadModule` that `InitSave` has run.
struct Ladder : engine::Owner {
  bool isActivityOpen = false;
  bool isLoadConfig = false;
  // Empty until `InitSave` fills it, so code that can run earlier tests it first.
  std::optional<ButterFlySaveData> saveData;
  int64_t startT = 0;
  int64_t endT = 0;
  bool isLoadModule = false;
  int unLockLevel = 0;
  int per_slot = 100;

  engine::Event<> activityOpenEvent;
  engine::Event<int64_t> activityUpdateEvent;
  engine::Event<> activityEndEvent;
  events::EventEntryHandlers entries;
  engine::Subscription timeSubscription = 0;

  std::vector<cfg::Activity_ButterFlyItem> table_ButterFlyList;
  /// First scoring piece by chain.
  std::map<int, int> table_ButterFlyChessPointDict;
  int allCardBag = 0;
  int allGrade = 0;
};

Ladder& State() { return engine::RunState<Ladder>(); }

int Level() { return GameData::PlayerData()["Level"].Int(); }

// `isActivityOpen` alone is not enough: it stays true after the last step is passed, and then only
// `state` turns further points away.
bool Climbing() {
  const Ladder& ladder = State();
  return ladder.isActivityOpen && ladder.isLoadModule && ladder.saveData && ladder.saveData->state == 0;
}

void Save() {
  if (State().saveData) State().saveData->SaveData();
}

// Clears lists and totals first, so that a second load would not count the rewards twice. Without
// tables the ladder has no steps.
void LoadTable() {
  Ladder& ladder = State();
  ladder.table_ButterFlyList.clear();
  ladder.table_ButterFlyChessPointDict.clear();
  ladder.allCardBag = 0;
  ladder.allGrade = 0;
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!tables) return;
  ladder.table_ButterFlyList = tables->ActivityButterFly().DataList();
  for (const cfg::Activity_ButterFly_ChessPointItem& row : tables->ActivityButterFlyChessPoint().DataList()) {
    // One entry a chain: a later row for the same `chessGroup` replaces the earlier one.
    ladder.table_ButterFlyChessPointDict[row.chessGroup] = row.key;
  }
  for (const cfg::Activity_ButterFlyItem& row : ladder.table_ButterFlyList) {
    for (const NetApis::Reward& reward : row.noramlRewardList) {
      if (reward.id == kCardBagReward) ladder.allCardBag += reward.count;
    }
    // Both totals are summed whether or not the special event runs; the reader picks the one that
    // fits.
    for (const NetApis::Reward& reward : row.specialRewardList) {
      if (reward.id == kDecorPointReward) ladder.allGrade += reward.count;
    }
  }
}

void ResetSave() {
  Ladder& ladder = State();
  ladder.saveData.emplace();
  // Must be set before the save is written: a `refreshT` left at 0 lies in the past, and the next
  // load would begin the ladder again.
  ladder.saveData->refreshT = engine::LocalMidnight(TimerManager::NowT(), 1);
  Save();
}

/// The event's window is over: the entries hide and nothing is paid.
void ShowTimeEnd() {
  Ladder& ladder = State();
  // A ladder already at 2 is left alone, so the end is raised once; one at 1, finished earlier in
  // the day, still moves on to 2.
  if (!ladder.saveData || ladder.saveData->state > 1) return;
  ladder.activityEndEvent.Raise();
  ladder.saveData->state = 2;
  Save();
  TimerManager::Clock().timeUpdateEvent.Remove(ladder.timeSubscription);
  ladder.timeSubscription = 0;
}

/// The countdown runs to the ladder's midnight, not to the window's end.
void RefreshTime(int64_t nowT) {
  Ladder& ladder = State();
  if (!ladder.isActivityOpen || !ladder.saveData) return;
  const int64_t left = ladder.saveData->refreshT - nowT;
  if (left <= 0) {
    // The subscription stays, so the flag has to drop here: the test above then turns later ticks
    // away and the ladder ends only once.
    ladder.isActivityOpen = false;
    SetLevelEndState();
    return;
  }
  ladder.activityUpdateEvent.Raise(left);
}

void CheckActive() {
  Ladder& ladder = State();
  if (!GameConfig::Get().isPay || Level() < ladder.unLockLevel || !ladder.isLoadModule || !ladder.saveData) return;
  const int64_t now = TimerManager::NowT();
  // The start itself does not count as inside. The window's end is tested before the ladder's own
  // state, so that an event that is over goes to state 2 and not to 1.
  if (now - ladder.startT <= 0) return;
  if (ladder.endT - now < 0) return ShowTimeEnd();
  // A ladder whose last step was passed just before the game stopped has no step left to climb.
  if (ladder.saveData->state == 0 && ladder.saveData->step >= StepCount()) return SetLevelEndState();
  // Finished earlier today: ending it again hides the entries in this run too.
  if (ladder.saveData->state == 1) return SetLevelEndState();
  if (!ladder.isActivityOpen) return;
  ladder.activityOpenEvent.Raise();
  // Removing the old subscription first keeps a repeated call from leaving two countdowns running.
  TimerManager::Clock().timeUpdateEvent.Remove(ladder.timeSubscription);
  ladder.timeSubscription = TimerManager::Clock().timeUpdateEvent.Add(&ladder, [](int64_t nowT) { RefreshTime(nowT); });
}

// Takes `into` by value, so a caller that moves its list in gets it extended without a copy.
std::vector<NetApis::Reward> Concat(std::vector<NetApis::Reward> into, const std::vector<NetApis::Reward>& more) {
  into.insert(into.end(), more.begin(), more.end());
  return into;
}

Json ToJson(const std::vector<NetApis::Reward>& rewards) {
  Json list = Json::Array();
  for (const NetApis::Reward& reward : rewards) list.Push(Json::Object({{"id", reward.id}, {"count", reward.count}}));
  return list;
}

/// Climbs the save by `point`, stopping at the top: the steps passed, from the step it stood on.
struct Climb {
  int fromStep = 0;
  int fromPoint = 0;
};

// Example: at step 2 with 30 points, steps 2 and 3 costing 50 and 40, a gain of 70 makes 100; 50
// and 40 come off, which leaves step 4 with 10 points and returns {2, 30}. A total equal to the
// cost passes the step. At the top the loop stops before reading past the rows, and the surplus
// stays in `point`.
Climb Walk(ButterFlySaveData& save, int point) {
  const Climb before{save.step, save.point};
  const std::vector<cfg::Activity_ButterFlyItem>& rows = State().table_ButterFlyList;
  const int count = static_cast<int>(rows.size());
  int step = save.step;
  int total = save.point + point;
  while (step < count && total >= rows[step].point) {
    total -= rows[step].point;
    ++step;
  }
  save.step = step;
  save.point = total;
  return before;
}

/// The points of one source are the ladder's, and its steps' rewards the player's, in the frame that earns them, so
/// that a game killed while the flower flies loses none; flowers in flight together each walk on from the step that
/// the one before left. Only the widget and the received window wait for the flower to land.
engine::Routine AddPoint(int point, bool anim, Vec2 pos) {
  if (!Climbing() || point <= 0 || State().saveData->step >= StepCount()) co_return;
  ButterFlySaveData& save = *State().saveData;
  const Climb before = Walk(save, point);
  // Kept by value, because another gain may move the same save on while this one's flower is in
  // the air.
  const int reached = save.step;
  std::vector<NetApis::Reward> gained;
  // Pays the steps passed, not the one now stood on: from 2 to 4 it pays steps 2 and 3.
  for (int step = before.fromStep; step < reached; ++step) gained = Concat(std::move(gained), GetLevelRewards(step));
  gained = Utility::CombineRewardList(gained);
  const Json paid = ToJson(gained);
  if (!gained.empty()) GameData::AddReward(paid, "", GameData::kGrantSource);
  Save();
  ButterFlyCookSlider* widget = ButterFlyCookSlider::Get();
  if (anim && widget && widget->Shown()) {
    const engine::Node target = widget->Target();
    engine::Routine flight = GameUtil::ShowOwnPointAni({"ButterFlyPoint", "collectButterFlyPoint"}, pos, target,
                                                       fmt::format("+{}", point), 1);
    co_await flight;
  }
  // Looked up again, since the widget found before the wait may be gone by now.
  widget = ButterFlyCookSlider::Get();
  if (widget) {
    // The bar plays from the start of `fromStep`, so the points already there are added: 30 held
    // and 70 gained are passed as 100.
    widget->AddPoint(before.fromStep, before.fromPoint + point);
  } else if (reached >= StepCount()) {
    // With a widget, its animation's callback ends the ladder once the bar is full; without one
    // nothing would, so it is done here.
    SetLevelEndState();
  }
  // The reward was paid above; this only shows it, and a gain without animation shows no window.
  if (!gained.empty() && anim) CoreViews::OnGrantShown().Raise({paid, GameData::kClaimedBanner});
}

void Points(int point, bool anim, Vec2 pos) { engine::Start(&State(), AddPoint(point, anim, pos)); }

}  // namespace

// ---- The calendar and the loader ----

void InitConfig(int64_t startT, int64_t endT, int unLockLevel, int perSlot) {
  Ladder& ladder = State();
  ladder.startT = startT;
  ladder.endT = endT;
  ladder.unLockLevel = unLockLevel;
  ladder.per_slot = perSlot;
  ladder.isLoadConfig = true;
  const int64_t now = TimerManager::NowT();
  // Both ends are excluded: a call at exactly `startT` or `endT` leaves the flag as it stood.
  if (startT < now && now < endT) ladder.isActivityOpen = true;
}

bool CheckLoad() {
  const Ladder& ladder = State();
  return ladder.isLoadConfig && Level() >= ladder.unLockLevel && ladder.isActivityOpen && !ladder.isLoadModule;
}

void InitSave(events::EventEntryHandlers handlers) {
  Ladder& ladder = State();
  if (ladder.isLoadModule || !ladder.isLoadConfig) return;
  ladder.isLoadModule = true;
  // Has to come before `CheckActive`, which compares the saved step with `StepCount()`: with no
  // rows, step 0 would already count as the top.
  LoadTable();
  ladder.saveData = GameData::LoadClassData<ButterFlySaveData>();
  // A ladder whose midnight has passed is replaced whole, with its step and leftover points.
  if (!ladder.saveData || ladder.saveData->refreshT < TimerManager::NowT()) ResetSave();
  // Once a run, so each handler is bound once.
  ladder.entries = std::move(handlers);
  ladder.activityOpenEvent.RemoveAllOf(&ladder);
  ladder.activityUpdateEvent.RemoveAllOf(&ladder);
  ladder.activityEndEvent.RemoveAllOf(&ladder);
  // The handlers look `entries` up when the event is raised and skip one that was not given.
  ladder.activityOpenEvent.Add(&ladder, [] {
    if (State().entries.open) State().entries.open();
  });
  ladder.activityUpdateEvent.Add(&ladder, [](int64_t left) {
    if (State().entries.update) State().entries.update(left);
  });
  ladder.activityEndEvent.Add(&ladder, [] {
    if (State().entries.end) State().entries.end();
  });
  // Last, because it may raise the events bound just above.
  CheckActive();
}

// ---- State ----

bool CheckActiviyOpen() { return Climbing(); }

bool CheckExtraActivityOpen() { return decoration_events::CalendarEventRuns(kExtraActivityNumber); }

std::vector<NetApis::Reward> GetLevelRewards(int step) {
  const std::vector<cfg::Activity_ButterFlyItem>& rows = State().table_ButterFlyList;
  if (step < 0 || step >= static_cast<int>(rows.size())) return {};
  const cfg::Activity_ButterFlyItem& row = rows[step];
  // The special list replaces the normal one and is not added to it; a step without a special list
  // pays its normal one even then. The event is asked about on each call, so the answer can change
  // during the day.
  if (CheckExtraActivityOpen() && !row.specialRewardList.empty()) return row.specialRewardList;
  return row.noramlRewardList;
}

// Points into the run's state, which keeps ownership.
ButterFlySaveData* SaveData() { return State().saveData ? &*State().saveData : nullptr; }
const std::vector<cfg::Activity_ButterFlyItem>& Steps() { return State().table_ButterFlyList; }
int StepCount() { return static_cast<int>(State().table_ButterFlyList.size()); }
int AllCardBag() { return State().allCardBag; }
int AllGrade() { return State().allGrade; }
engine::Event<int64_t>& UpdateEvent() { return State().activityUpdateEvent; }

// ---- The points ----

int MergePoints(int chessId) {
  const std::map<int, int>& keys = State().table_ButterFlyChessPointDict;
  const auto found = keys.find(chessId / 100);
  if (found == keys.end() || chessId < found->second) return 0;
  return std::min(chessId - found->second + 1, kMaxMergePoints);
}

void MergeChess(int chessId, Vec2 position) {
  if (!Climbing()) return;
  const int points = MergePoints(chessId);
  if (points > 0) Points(points, true, position);
}

void AchieveOrder(int point, Vec2 position) { Points(point, true, position); }

// Zero or negative amounts, here and for orders, are turned away at the top of `AddPoint`.
void UseGem(int gemCount, bool anim, Vec2 position) { Points(gemCount, anim, position); }

void SetLevelEndState() {
  Ladder& ladder = State();
  if (!ladder.saveData) return;
  // Set before the event is raised, so that handlers already find the ladder closed.
  ladder.saveData->state = 1;
  ladder.activityEndEvent.Raise();
  Save();
  // After the state change, because the badges ask `CheckActiviyOpen`, which now answers false and
  // brings their points to 0.
  OrderController::RefreshLadderBadges();
}

}  // namespace ButterFlyController
