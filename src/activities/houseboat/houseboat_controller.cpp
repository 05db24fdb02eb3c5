/*
 * Keeps the race's record in the run's state and takes it from start to settlement. The first
 * board entry at the unlock level loads or creates the record; if a race runs, its goods are read
 * and two listeners are added, one for spent energy and one for the clock. Both move rivals, while
 * served orders reach the player's lane through AddGrade, and each change of points is saved at
 * once. When the clock passes the end, the listeners go and SettleGrade pays the prize and sets
 * `isGain`, which closes the race to CheckActivityOpen.
 */
#include "activities/houseboat/houseboat_controller.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "activities/houseboat/houseboat_card.h"
#include "activities/houseboat/houseboat_page.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/rewards/add_reward.h"
#include "core/save/class_save.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/base/scope.h"
#include "ui/pop_manager.h"

void HouseBoatData::SaveData() const { GameData::SaveClassData(*this); }

namespace HouseBoatController {
namespace {

constexpr int64_t kHour = 3600;
constexpr int kStartHour = 10;
constexpr int kSaturday = 5;
constexpr int kSunday = 6;
/// Energy that each rival counts towards a step, and the points of a step (both ends included). The timed rival
/// counts too but never moves by energy.
constexpr std::array<int, kRivals> kAiUseEnergy = {30, 50, 70, 100};
constexpr std::array<std::array<int, 2>, kRivals> kAiGrades = {{{0, 2}, {2, 4}, {0, 0}, {3, 8}}};
constexpr int kTimedStepLeast = 4;
constexpr int kTimedStepMost = 6;

// `saveData` is empty until FirstCheckSettle or Init has loaded a record. `orderList` is a copy of
// one entry of `orderGoods`, and a nonzero `timeSubscription` stands for both listeners being in
// place.
struct State : engine::Owner {
  std::optional<HouseBoatData> saveData;
  bool firstCheck = false;
  std::vector<std::vector<int>> orderGoods;
  std::vector<int> orderList;
  engine::Subscription energySubscription = 0;
  engine::Subscription timeSubscription = 0;
};

State& Run() { return engine::RunState<State>(); }

bool Unlocked() { return GameData::PlayerData()["Level"].Int() >= kUnlockLevel; }

void Save() {
  if (Run().saveData) Run().saveData->SaveData();
}

/// A local time `hours` after `from`, back in Unix seconds.
int64_t LocalHoursLater(int64_t from, int hours) {
  engine::DateTime local = engine::ToLocalTime(from);
  // The hour may run past 23 and relies on the conversion back to carry it: 15:00 plus 23 gives
  // hour 38, which is 14:00 on the next day.
  local.hour += hours;
  return engine::FromLocalTime(local);
}

/// The lane of rival k: the k-th lane, in ascending order, that is not the player's.
int RivalLane(int rival, int track) { return rival < track ? rival : rival + 1; }

/// A record whose lists have their lengths, whatever an older or damaged save held.
void Repair(HouseBoatData& data) {
  // The functions below index these lists by lane and rival without checking, so a loaded record
  // must pass through here first. Values already present are kept, missing ones become 0, and a
  // track of 7 becomes 4.
  data.grades.resize(kLanes, 0);
  data.useEnergyList.resize(kRivals, 0);
  data.track = std::clamp(data.track, 0, kLanes - 1);
}

void LoadGoods() {
  State& run = Run();
  run.orderGoods.clear();
  const Json lists = GameConfig::ReadTableOf("Order_Special", Json::Type::kObject)["HouseBoat"];
  for (const Json& goods : lists.Items()) {
    // Empty lists are dropped, so `orderIndex` counts the kept lists and not the table's rows.
    if (!goods.Empty()) run.orderGoods.push_back(goods.Ints());
  }
  run.orderList.clear();
  if (run.orderGoods.empty()) {
    engine::LogError("the houseboat race has no goods lists");
    return;
  }
  const int index = run.saveData ? run.saveData->orderIndex : 0;
  // A saved index that no longer fits falls back to the first list: with 4 lists, 6 picks list 0.
  // The saved number itself is left alone.
  run.orderList = run.orderGoods[index >= 0 && index < static_cast<int>(run.orderGoods.size()) ? index : 0];
}

void Subscribe() {
  State& run = Run();
  if (run.timeSubscription != 0) return;
  run.energySubscription = GameData::energyUseEvent().Add(&run, [](int value) { CheckEnergyUse(value); });
  run.timeSubscription = TimerManager::Clock().timeUpdateEvent.Add(&run, [](int64_t now) { CheckTimeUpdate(now); });
}

void Unsubscribe() {
  State& run = Run();
  GameData::energyUseEvent().Remove(run.energySubscription);
  TimerManager::Clock().timeUpdateEvent.Remove(run.timeSubscription);
  // Back to 0, or Subscribe would take the old listeners for live ones and add none.
  run.energySubscription = 0;
  run.timeSubscription = 0;
}

void InitSaveData() {
  State& run = Run();
  run.saveData = GameData::LoadClassData<HouseBoatData>();
  if (run.saveData) {
    Repair(*run.saveData);
    InitTimeState(TimerManager::NowT());
  } else {
    ResetGameTime();
  }
}

}  // namespace

Json Reward() {
  return Json::Array({Json::Object({{"id", 7203}, {"count", 1}}), Json::Object({{"id", 2500}, {"count", 1}}),
                      Json::Object({{"id", 4802}, {"count", 1}})});
}

void Init() {
  State& run = Run();
  // The flag is set only past the level check, so a player who reaches the level during a run
  // still gets the race on a later board entry.
  if (run.firstCheck || !Unlocked()) return;
  run.firstCheck = true;
  InitSaveData();
  if (CheckActivityOpen()) {
    LoadGoods();
    Subscribe();
    // The bar is built with the board, before its first entry: a race that this entry began brings its card now.
    HouseboatCard::Refresh();
  }
}

void FirstCheckSettle() {
  if (!Unlocked()) return;
  State& run = Run();
  run.saveData = GameData::LoadClassData<HouseBoatData>();
  if (!run.saveData) return;
  Repair(*run.saveData);
  const int64_t now = TimerManager::NowT();
  // Pays only a race that is over and still within its 23 hours: one begun on Saturday at 20:00
  // ends at 21:00 and can be paid until Sunday 19:00. A record without a race has a start of 0,
  // whose limit is long past.
  if (now < LocalHoursLater(run.saveData->startT, kSettleHours) && run.saveData->endT < now) SettleGrade();
}

bool CheckActivityOpen() {
  const std::optional<HouseBoatData>& data = Run().saveData;
  const int64_t now = TimerManager::NowT();
  return Unlocked() && data && data->startT <= now && now < data->endT && !data->isGain;
}

const std::optional<HouseBoatData>& GetSaveData() { return Run().saveData; }

void ResetGameTime() {
  const int64_t now = TimerManager::NowT();
  const int64_t monday = engine::LocalWeekStart(now);
  engine::DateTime saturday = engine::ToLocalTime(monday);
  // The week starts on Monday, so adding 5 and 6 days gives Saturday and Sunday. The day may pass
  // the month's end, which the conversion back has to carry.
  saturday.day += kSaturday;
  saturday.hour = kStartHour;
  engine::DateTime sunday = engine::ToLocalTime(monday);
  sunday.day += kSunday;
  sunday.hour = kStartHour;
  const int64_t saturdayStart = engine::FromLocalTime(saturday);
  const int64_t sundayStart = engine::FromLocalTime(sunday);
  const int64_t window = kStartDurationHours * kHour;
  const bool inWindow =
      (saturdayStart <= now && now <= saturdayStart + window) || (sundayStart <= now && now <= sundayStart + window);

  HouseBoatData data;
  // Outside the window both times stay 0. CheckActivityOpen then reports no race, and
  // InitTimeState tries for a new one in the next run. Inside it the race gets its full hour, so a
  // start at 22:50 ends at 23:50.
  if (inWindow) {
    data.startT = now;
    data.aiAddTime = now;
    data.endT = now + kDurationHours * kHour;
  }
  data.grades.assign(kLanes, 0);
  data.useEnergyList.assign(kRivals, 0);
  data.track = engine::RandomInt(0, kLanes);
  data.isGain = false;
  data.orderIndex = 0;
  Run().saveData = data;
  // Filled and saved first: the page that the start queues reads the lanes.
  Save();
  if (inWindow) PopManager::PopWindow("HouseBoatPage", {false});
}

void InitTimeState(int64_t now) {
  HouseBoatData& data = *Run().saveData;
  if (data.startT <= now && now < data.endT) return;
  const int64_t deadline = LocalHoursLater(data.startT, kSettleHours);
  // A settled race also lands here, and SettleGrade returns at once for it. The old record
  // therefore holds back a new race until 23 hours after its start: after one begun on Saturday at
  // 14:00, the next can begin from Sunday 13:00.
  if (data.startT != 0 && now < deadline && data.endT < now) {
    SettleGrade();
  } else if (data.startT == 0 || now >= deadline) {
    ResetGameTime();
  }
}

void CheckTimeUpdate(int64_t now) {
  const std::optional<HouseBoatData>& data = Run().saveData;
  if (!data) return;
  if (data->startT <= now && now < data->endT) {
    TimeAddAIGrade(now);
    return;
  }
  // The listeners go first, so the clock's next second does not come back here.
  Unsubscribe();
  SettleGrade();
}

void CheckEnergyUse(int value) {
  std::optional<HouseBoatData>& data = Run().saveData;
  if (!data || !CheckActivityOpen()) return;
  for (int rival = 0; rival < kRivals; ++rival) {
    int counter = data->useEnergyList[rival] + std::abs(value);
    // One spending moves a rival by one step at most and keeps the rest. With 20 counted and 50
    // spent, the first rival reaches 70, moves once and keeps 40, which is enough to move again at
    // the next spending.
    if (counter >= kAiUseEnergy[rival]) {
      // RandomInt leaves out its upper bound, hence the + 1. With the player in lane 2, rivals 0
      // and 1 sit in lanes 0 and 1, and rivals 2 and 3 in lanes 3 and 4.
      data->grades[RivalLane(rival, data->track)] += engine::RandomInt(kAiGrades[rival][0], kAiGrades[rival][1] + 1);
      counter -= kAiUseEnergy[rival];
    }
    data->useEnergyList[rival] = counter;
  }
  Save();
}

void TimeAddAIGrade(int64_t now) {
  std::optional<HouseBoatData>& data = Run().saveData;
  if (!data) return;
  // A race settled late is counted to its end only, so that the rival does not race on after the finish.
  const int64_t until = std::min(now, data->endT);
  const int64_t elapsed = until - data->aiAddTime;
  if (elapsed < kAiAddTimer) return;
  const int64_t steps = elapsed / kAiAddTimer;
  int sum = 0;
  for (int64_t i = 0; i < steps; ++i) sum += engine::RandomInt(kTimedStepLeast, kTimedStepMost + 1);
  data->grades[RivalLane(kTimedRival, data->track)] += sum;
  // Advanced by whole steps and not set to now, so the remainder counts towards the next step:
  // after 1200 s the rival makes 2 steps and 120 s carry over. A full hour gives 6 steps, 24 to 36
  // points.
  data->aiAddTime += kAiAddTimer * steps;
  Save();
}

int CheckRank(int lane, bool self) {
  const std::optional<HouseBoatData>& data = Run().saveData;
  if (!data) return 0;
  const int own = self ? data->track : lane;
  int ahead = 0;
  for (int i = 0; i < kLanes; ++i) {
    if (i != own && data->grades[i] > data->grades[own]) ++ahead;
  }
  // Counts from 0 for the leader, and equal lanes share a rank: with points 10, 8, 8, 3 and 0,
  // both lanes at 8 get 1.
  return ahead;
}

std::vector<float> GetTrackRate(int& maxTrack) {
  const std::optional<HouseBoatData>& data = Run().saveData;
  std::vector<float> rate(kLanes, 0.0f);
  if (!data) return rate;
  const std::vector<int>& grades = data->grades;
  const int least = *std::min_element(grades.begin(), grades.end());
  int most = 0;
  for (int i = 0; i < kLanes; ++i) {
    if (grades[i] > most) {
      most = grades[i];
      maxTrack = i;
    }
  }
  // Equal lanes would divide by zero, so their rates stay 0. Points 5, 20, 10, 5 and 15 give 0, 1,
  // 0.33, 0 and 0.67.
  if (most != least) {
    for (int i = 0; i < kLanes; ++i) {
      rate[i] = static_cast<float>(grades[i] - least) / static_cast<float>(most - least);
    }
  }
  // The player takes a shared lead, in line with the win rule in SettleGrade. With all lanes at 0
  // the loop above sets nothing, and this line picks the player's lane.
  if (grades[data->track] == most) maxTrack = data->track;
  return rate;
}

void SettleGrade() {
  std::optional<HouseBoatData>& data = Run().saveData;
  if (!data || data->isGain) return;
  // Brings the timed rival up to the race's end before the points are compared, as its last steps
  // can still decide the winner.
  TimeAddAIGrade(TimerManager::NowT());
  const int most = std::max(0, *std::max_element(data->grades.begin(), data->grades.end()));
  const bool win = data->grades[data->track] == most;
  // The card season takes the pack, or drops it while it has none to give; the pieces go to the reward queue.
  if (win) GameData::AddReward(Reward(), {}, GameData::kGrantSource);
  // Several paths lead here, and this saved flag is what keeps a later call, in this run or the
  // next, from paying again.
  data->isGain = true;
  Save();
  if (HouseBoatPage* page = HouseBoatPage::Shown()) {
    page->StartSettle(win);
  } else {
    PopManager::PopWindow("HouseBoatPage", {true, win});
  }
}

HouseboatCard* InitOrder(HouseboatCard* card) {
  if (!CheckActivityOpen()) return nullptr;
  // The bar may ask before Init has read the goods, when FirstCheckSettle has already loaded the
  // save of a race still running.
  if (Run().orderGoods.empty()) LoadGoods();
  return Run().orderList.empty() ? nullptr : card;
}

const std::vector<int>& OrderList() { return Run().orderList; }

void UpdateOrder() {
  State& run = Run();
  if (!run.saveData || run.orderGoods.empty()) return;
  // The draw may repeat the current list. The index is saved so that LoadGoods brings back the
  // same order in the next run.
  run.saveData->orderIndex = engine::RandomInt(0, static_cast<int>(run.orderGoods.size()));
  run.orderList = run.orderGoods[run.saveData->orderIndex];
  Save();
}

void AddGrade(int grade) {
  std::optional<HouseBoatData>& data = Run().saveData;
  if (!data) return;
  data->grades[data->track] += grade;
  Save();
}

bool CheckChessExistOrderList(int id) {
  if (!CheckActivityOpen()) return false;
  const std::vector<int>& goods = Run().orderList;
  return std::find(goods.begin(), goods.end(), id) != goods.end();
}

std::optional<int64_t> RaceEnd() {
  const std::optional<HouseBoatData>& data = Run().saveData;
  if (!data) return std::nullopt;
  // For a period without a race this is 0 and not empty, so the card's countdown finds no time
  // left and hides the card.
  return data->endT;
}

}  // namespace HouseBoatController
