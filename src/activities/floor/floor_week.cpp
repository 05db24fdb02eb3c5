/*
 * Runs the floor event's saved node in the shared week slot, from creation to settlement. Points
 * enter through GetFloorPoint, which turns them into climbed floors and saves. Claims set bits in
 * one mask per reward line, and the badge counts the clear bits below the reached floor. At the
 * end, Close removes the event's window and pieces, then ReceiveAllFloorReward pays what is
 * unclaimed and clears the slot. The other functions look the node up by its prefix and do
 * nothing, or show no badge, when the slot holds no floor event.
 */
#include "activities/floor/floor_week.h"

#include "activities/activity_calls.h"
#include "activities/entry_views.h"
#include "activities/floor/floor_widget.h"
#include "activities/week_slot.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/scene/widgets.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/claim_mask.h"

namespace FloorWeek {
namespace {

constexpr int kPaidLines = kLines - 1;

bool Unlocked() { return GameData::PlayerData()["Level"].Int() >= GameConfig::Get().weekActivityUnlockLevel; }

// Reads the table anew and replaces the stored one. Open and Close do this at every switch, while
// Table() loads only when nothing is stored yet.
void LoadTable() { GameConfig::FeatureTable("Floor") = GameConfig::ReadTable("Floor"); }

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("floorBtn", shown);
  EventBar::ShowWidget(FloorWidget::kName, shown);
  FloorWidget::ShowBubble(shown);
}

void Open() {
  if (!Unlocked()) return;
  LoadTable();
  // A slot already filled is left as it is, so switching the event on again keeps the progress and
  // does not repeat the notice.
  if (WeekSlot::Empty()) {
    WeekSlot::Put(Json::Object({{"code", WeekSlot::EntryCode()},
                                {"step", 0},
                                {"point", 0},
                                {"reward", Json::Object({{"progress", 0}, {"total", 0}, {"round", 0}})},
                                {"unlock", Json::Array({false, false})},
                                {"receive", Json::Array({0, 0, 0})}}));
    PopManager::PopWindow("FloorNoticePage", {1}, [] { GuidePage::CheckFeatureGuide("floor", 0, {}); });
  }
  // The widget is shown before the refresh, because RefreshFloorProgress returns at once when the
  // event bar has no such widget.
  ShowButtons(true);
  ChessBoard::RefreshFloorProgress();
  UIManager::CheckFloorRedPoint();
}

void Close() {
  if (!Unlocked()) return;
  LoadTable();
  ShowButtons(false);
  // The buttons are hidden even without a floor node; the steps from here on need one.
  if (WeekSlot::NodeOf(kPrefix).Empty()) return;
  // The tower built on this node goes with it, so that the next floor event builds its own.
  WeekSlot::DropWindows(kWindows);
  ChessBoard::RemoveAllChess({Chess::CatToy});
  GameData::ReceiveAllFloorReward();
  // The next week event starts on an empty slot, whatever the settlement left.
  if (!WeekSlot::NodeOf(kPrefix).Empty()) WeekSlot::Clear();
}

}  // namespace

Json Table() {
  if (!GameConfig::FeatureTable("Floor").IsObject()) LoadTable();
  return GameConfig::FeatureTable("Floor");
}

int Floors() { return Table()["Step"].Size(); }

bool LineOpen(const Json& node, int line) { return line == 0 || node["unlock"][line - 1].Bool(); }

// Each line has its own mask in `receive`, with bit n standing for floor n: a mask of 5 means that
// floors 0 and 2 are claimed.
bool Claimed(const Json& node, int floor, int line) {
  return ui::ClaimMask::OfBits(node["receive"][line].Long()).Test(floor);
}

// `step` counts the floors passed, so the floors to look at are 0 to step - 1. With step 3 and a
// free-line mask of 1, that line adds 2.
int UnclaimedRewards(const Json& node) {
  const int steps = node["step"].Int();
  const Json receive = node["receive"];
  const Json unlock = node["unlock"];
  int count = 0;
  for (int line = 0; line <= kPaidLines; ++line) {
    if (line > 0 && !unlock[line - 1].Bool()) continue;
    count += ui::ClaimMask::OfBits(receive[line].Long()).UnclaimedBelow(steps);
  }
  return count;
}

}  // namespace FloorWeek

namespace UIManager {

void SetFloorActive(bool active) {
  if (active) {
    FloorWeek::Open();
  } else {
    FloorWeek::Close();
  }
}

void CheckFloorRedPoint() {
  const Json node = WeekSlot::NodeOf(FloorWeek::kPrefix);
  ActivityViews::SetBadges("floorBtn", node.Empty() ? 0 : FloorWeek::UnclaimedRewards(node));
}

}  // namespace UIManager

namespace GameData {

void GetFloorPoint(int point) {
  const Json node = WeekSlot::NodeOf(FloorWeek::kPrefix);
  if (node.Empty()) return engine::LogInfo("{} floor points come while no floor event runs", point);
  node.Add("point", point);
  // The same points feed a second counter for the bubble's round. Climbing spends `point` but
  // leaves this one alone.
  node.Ensure("reward").Add("progress", point);
  // Points that cover several floors climb them all; what is left stays toward the next one. Past the top floor
  // they only gather.
  const Json steps = FloorWeek::Table()["Step"];
  // If the next two floors cost 10 and 20, then 35 points climb both and leave 5. The size test
  // comes first, so the table is not read past its top floor.
  while (node["step"].Int() < steps.Size() && node["point"].Int() >= steps[node["step"].Int()]["point"].Int()) {
    // The price is taken off before `step` moves, since `step` selects the price; the other way
    // round would charge the next floor's.
    node.Add("point", -steps[node["step"].Int()]["point"].Int());
    node.Add("step", 1);
  }
  GameData::SavePlayer();
  ChessBoard::ShowFloorRewardTip(point);
  UIManager::CheckFloorRedPoint();
  // Copied out as a string, so that the delayed call compares the event of this moment with
  // whatever the slot holds then.
  const std::string code = node["code"].String();
  TimerManager::Delay(FloorWeek::kWidgetDelay, [code] {
    // Only while the slot still holds this floor event: an end meanwhile leaves the widget alone.
    if (WeekSlot::NodeOf(FloorWeek::kPrefix)["code"].String() == code) ChessBoard::RefreshFloorProgress();
  });
}

bool ReceiveFloorReward(int index, int pos) {
  const Json node = WeekSlot::NodeOf(FloorWeek::kPrefix);
  if (node.Empty() || pos < 0 || pos >= FloorWeek::kLines) return false;
  // The floor at `step` itself is still being climbed, so with step 3 only indexes 0 to 2 can be
  // claimed.
  if (index < 0 || index >= node["step"].Int() || !FloorWeek::LineOpen(node, pos)) return false;
  if (FloorWeek::Claimed(node, index, pos)) return false;
  const Json receive = node.Ensure("receive", Json::Array({0, 0, 0}));
  while (receive.Size() <= pos) receive.Push(0);
  // Marked and saved before the grant, so that a floor's reward is never paid twice.
  receive.Set(pos, receive[pos].Long() | (int64_t{1} << index));
  GameData::SavePlayer();
  const Json reward = FloorWeek::Table()["Step"][index]["reward"][pos];
  GameData::AddReward(Json::Array({reward.Clone()}), GameData::kClaimedBanner, GameData::kGrantSource);
  return true;
}

// Collects everything due into one list and grants it once. No claim bits are set, because
// clearing the slot discards the masks; the grant must therefore be built before the clear.
void ReceiveAllFloorReward() {
  const Json node = WeekSlot::NodeOf(FloorWeek::kPrefix);
  if (node.Empty()) return;
  const Json steps = FloorWeek::Table()["Step"];
  const Json due = Json::Array();
  // Bounded by the table too, in case the saved step exceeds the floors that the table has.
  const int reached = std::min(node["step"].Int(), steps.Size());
  for (int floor = 0; floor < reached; ++floor) {
    for (int line = 0; line < FloorWeek::kLines; ++line) {
      if (!FloorWeek::LineOpen(node, line) || FloorWeek::Claimed(node, floor, line)) continue;
      const Json reward = steps[floor]["reward"][line];
      if (reward.IsObject()) due.Push(reward.Clone());
    }
  }
  if (!due.Empty()) GameData::AddReward(due, "", GameData::kGrantSource);
  WeekSlot::Clear();
}

}  // namespace GameData
