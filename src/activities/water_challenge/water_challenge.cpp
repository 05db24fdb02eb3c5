/*
 * Moves the challenge's node in the save through its steps: -2 while none is open, -1 once the day
 * has opened, 0 to 5 while rounds run, 6 when won. Tick drives it by the clock, StartMatch and
 * UpdateWaterChallengeOrder by what the player does. Each writer checks the step before it changes
 * the node and then saves, so a repeated or late call falls through. A timed-out round takes two
 * stages: Tick sets the latch and queues the window, and Fail writes the reset later.
 */
#include "activities/water_challenge/water_challenge.h"

#include <algorithm>

#include "activities/houseboat/houseboat_controller.h"
#include "activities/water_challenge/order_volcano.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/tables/packaged_tables.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace WaterChallenge {
namespace {

constexpr int64_t kDayStartSeconds = 10 * 3600;
// 10:00 plus fourteen hours puts the end at midnight, where RoundDeadline also cuts a round short.
constexpr int64_t kDayLength = 14 * 3600;
constexpr int64_t kRoundSeconds = 3600;
constexpr int kOpeningHour = 10;
/// Players above this level draw from the odd rows of the table.
constexpr int kUpperBandAbove = 19;
constexpr int kTuesday = 2;
constexpr int kWednesday = 3;

// Kept in the run state and not in the "volcano" node, so it is no part of the save.
struct Latch {
  bool finish = false;
};

int Step() { return Node()["step"].Int(kNoChallenge); }

void Save() { GameData::SavePlayer(); }

}  // namespace

Json Node() { return GameData::PlayerData()["volcano"]; }

bool Unlocked() { return GameData::PlayerData()["Level"].Int() >= HouseBoatController::kUnlockLevel; }

// The end itself is outside, and the -1 and -1 of a new node hold no present time.
bool DayOpen(int64_t now) {
  const Json node = Node();
  return node["startT"].Long() <= now && now < node["endT"].Long();
}

// Leaves out -2 and -1 as well as the won step 6, so a won challenge can neither time out nor be
// served again.
bool RoundRuns() {
  const int step = Step();
  return step >= 0 && step < kRounds;
}

bool RoundTimedOut(int64_t now) { return RoundRuns() && now >= Node()["roundT"].Long(); }

// A round begun at 23:30 ends at 00:00 and not at 00:30; one begun at 15:00 ends at 16:00.
int64_t RoundDeadline(int64_t now) { return std::min(now + kRoundSeconds, engine::LocalMidnight(now, 1)); }

// Each step owns two neighbouring rows: step 2 reads row 4 up to level 19 and row 5 from level 20.
std::vector<int> DrawGoods(int step) {
  const int band = GameData::PlayerData()["Level"].Int() > kUpperBandAbove ? 1 : 0;
  const Json rows = GameConfig::ReadTableOf("Order_Special", Json::Type::kObject)["WaterChallenge"];
  const std::vector<int> row = rows[step * 2 + band].Ints();
  if (row.empty()) {
    engine::LogError("water challenge: no order row {}", step * 2 + band);
    return {};
  }
  return {row[engine::RandomInt(0, static_cast<int>(row.size()))]};
}

Json Prize() { return Json::Array({Json::Object({{"id", kPrizePack}, {"count", kPrizeCount}})}); }

void Tick(int64_t now) {
  if (!Unlocked()) return;
  const Json node = Node();
  if (now < node["endT"].Long()) {
    // The latch stays set until Fail, StartMatch or the day's end clears it, so the ticks in
    // between don't queue the window again.
    if (!RoundRuns() || now < node["roundT"].Long() || ChessBoard::finish()) return;
    ChessBoard::finish() = true;
    OrderVolcano::BeforeStart();
    UIManager::CloseIfOpen("WaterChallengeWindow");
    // Opened after the deadline, the window plays the failure.
    PopManager::PopWindow("WaterChallengeWindow");
    return;
  }
  // Covers an unstarted, a running and a won challenge alike. The end sets the step to -2, so the
  // next tick goes straight to the opening check.
  if (Step() >= kNotStarted) ChessBoard::ShowVolcanoEnd();
  ChessBoard::CheckVolcanoActive();
}

bool StartMatch(int64_t now) {
  if (!Unlocked() || !DayOpen(now) || Step() != kNotStarted) return false;
  // Drawn before the first write: without an order row the node stays as it was and the match can
  // be tried again.
  const std::vector<int> goods = DrawGoods(0);
  if (goods.empty()) return false;
  Json node = Node();
  node.Set("step", 0);
  node.Set("remain", kParticipants);
  node.Set("roundT", RoundDeadline(now));
  node.Set("goods", Json::ArrayOf(goods));
  ChessBoard::finish() = false;
  Save();
  return true;
}

// Leaves "remain" and "roundT" as they are, since StartMatch sets both anew. After the day's end
// it changes nothing and leaves the reset to Tick.
bool Fail(int64_t now) {
  if (!DayOpen(now) || !RoundRuns()) return false;
  Json node = Node();
  node.Set("step", kNotStarted);
  node.Set("goods", Json::Array());
  ChessBoard::finish() = false;
  Save();
  // Reached from the town too, where the widget still shows the lost order.
  OrderVolcano::BeforeStart();
  return true;
}

}  // namespace WaterChallenge

namespace ChessBoard {

bool& finish() { return engine::RunState<WaterChallenge::Latch>().finish; }

void ShowVolcanoEnd() {
  Json node = WaterChallenge::Node();
  node.Set("step", WaterChallenge::kNoChallenge);
  node.Set("goods", Json::Array());
  finish() = false;
  WaterChallenge::Save();
  OrderVolcano::OrderEnd();
  ui::ShowSideEntry("waterChallengeBtn", false);
  PopManager::PopWindow("WaterChallengeNoticeWindow", {false});
}

// Doesn't look at the saved window itself and resets the step, so it must run only after the old
// endT, as in Tick. Just after midnight the hour check holds it back until 10:00.
void CheckVolcanoActive() {
  const int64_t now = TimerManager::NowT();
  const engine::DateTime local = engine::ToLocalTime(now);
  if ((local.weekday != WaterChallenge::kTuesday && local.weekday != WaterChallenge::kWednesday) ||
      local.hour < WaterChallenge::kOpeningHour) {
    return;
  }
  Json node = WaterChallenge::Node();
  // Counted from midnight and not from now: a player who first comes at 15:00 still gets the
  // window from 10:00 to 24:00.
  const int64_t start = engine::LocalMidnight(now) + WaterChallenge::kDayStartSeconds;
  node.Set("step", WaterChallenge::kNotStarted);
  node.Set("startT", start);
  node.Set("endT", start + WaterChallenge::kDayLength);
  node.Set("goods", Json::Array());
  WaterChallenge::Save();
  PopManager::PopWindow("WaterChallengeNoticeWindow", {true});
  CheckVolcanoOrderState();
}

}  // namespace ChessBoard

namespace GameData {

void UpdateWaterChallengeOrder() {
  if (!WaterChallenge::RoundRuns()) return;
  Json node = WaterChallenge::Node();
  // Serving step 0 gives step 1 with 44 left; serving step 5 gives step 6 with 50 - 6 * 6 = 14
  // left.
  const int step = node["step"].Int() + 1;
  node.Set("step", step);
  node.Set("remain", node["remain"].Int() - WaterChallenge::kLeavePerRound);
  if (step < WaterChallenge::kRounds) {
    node.Set("goods", Json::ArrayOf(WaterChallenge::DrawGoods(step)));
    node.Set("roundT", WaterChallenge::RoundDeadline(TimerManager::NowT()));
    WaterChallenge::Save();
    return;
  }
  node.Set("goods", Json::Array());
  // Step 6 is in the save before the grant, and from then on the check at the top turns a second
  // call away, so the prize is granted once.
  WaterChallenge::Save();
  // The card season takes the packs, or drops them while it has none to give.
  GameData::AddReward(WaterChallenge::Prize(), {}, GameData::kGrantSource);
}

}  // namespace GameData
