/*
 * Starts and settles a week of the hunt as the week slot switches it on or off. Opening puts a
 * fresh node into an empty slot; closing takes the window down, pays what the node still owes,
 * clears it and shows the end notice. Whether the node exists steers both paths: it tells a new
 * hunt from a resumed one, and a hunt still to be settled from one already paid.
 */
#include "activities/treasure_hunt/treasure_hunt_week.h"

#include <array>
#include <string_view>

#include "activities/entry_views.h"
#include "activities/treasure_hunt/treasure_hunt_board.h"
#include "activities/treasure_hunt/treasure_hunt_page.h"
#include "activities/treasure_hunt/treasure_hunt_widget.h"
#include "activities/week_slot.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace TreasureHuntWeek {
namespace {

constexpr int kSlots = TreasureHunt::kCells;
/// The window that the end takes down, so that the next hunt builds its board from its own node.
constexpr std::array<std::string_view, 1> kWindows = {"TreasureHuntWindow"};

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("treasureHuntBtn", shown);
  EventBar::ShowWidget(TreasureHuntWidget::kName, shown);
}

Json NewNode() {
  const Json slots = Json::Array();
  // Each cell starts empty with no uses. The board's writers check a cell against this array's
  // length, so it needs all kCells records.
  for (int i = 0; i < kSlots; ++i) slots.Push(Json::Array({-1, 0}));
  // The queue starts with three finds, placed from the end: 0, 1, 0. The two 0s merge into a 1,
  // which merges with the other 1 into a 2. "receive" holds one claim mask for each line of the
  // pass.
  return Json::Object(
      {{"code", WeekSlot::EntryCode()},
       {"pass", Json::Object({{"point", 0}, {"step", 0}, {"receive", Json::Array({0, 0})}, {"unlock", false}})},
       {"milestone", -1},
       {"reward", Json::Array({0, 1, 0})},
       {"slot", slots}});
}

void Open() {
  // A slot that is already filled keeps its progress; only the buttons and counters are brought up
  // to date.
  if (WeekSlot::Empty()) {
    WeekSlot::Put(NewNode());
    PopManager::PopWindow("TreasureHuntNoticeWindow", {false},
                          [] { GuidePage::CheckFeatureGuide("treasureHunt", 0, {}); });
  }
  ShowButtons(true);
  ChessBoard::RefreshTreasureHuntProgress();
  UIManager::CheckTreasureHuntRedPoint();
}

void Close() {
  ShowButtons(false);
  // Without a node there is nothing to pay, so a repeated close only hides the buttons. The test
  // has to come before the settlement, which clears the node.
  if (WeekSlot::NodeOf(kPrefix).Empty()) return;
  WeekSlot::DropWindows(kWindows);
  GameData::ReceiveAllTreasureHuntReward();
  PopManager::PopWindow("TreasureHuntNoticeWindow", {true});
}

}  // namespace
}  // namespace TreasureHuntWeek

namespace UIManager {

void SetTreasureHuntActive(bool active) {
  if (active) {
    TreasureHuntWeek::Open();
  } else {
    TreasureHuntWeek::Close();
  }
}

void CheckTreasureHuntRedPoint() {
  const Json node = WeekSlot::NodeOf(TreasureHuntWeek::kPrefix);
  // The badge counts the finds waiting in the queue.
  ActivityViews::SetBadges("treasureHuntBtn", node.Empty() ? 0 : node["reward"].Size());
}

}  // namespace UIManager

namespace GameData {

void ReceiveAllTreasureHuntReward() {
  const Json node = WeekSlot::NodeOf(TreasureHuntWeek::kPrefix);
  if (node.Empty()) return;
  // The table is read anew first, so the ranks have to be fetched after this line.
  GameConfig::FeatureTable("TreasureHunt/TreasureHunt") = GameConfig::ReadTable("TreasureHunt/TreasureHunt");
  const Json ranks = GameConfig::FeatureTable("TreasureHunt/TreasureHunt")["Rank"];
  const Json pass = node["pass"];
  const Json rewards = Json::Array();
  // The smaller number keeps the index inside the table when the saved step exceeds its ranks.
  const int reached = std::min(pass["step"].Int(), TreasureHunt::Ranks());
  for (int rank = 0; rank < reached; ++rank) {
    for (int line = 0; line < 2; ++line) {
      if (line == 1 && !pass["unlock"].Bool()) continue;
      // A set bit means already claimed: with a mask of 5, ranks 0 and 2 are skipped and rank 1 is
      // paid.
      if ((static_cast<uint32_t>(pass["receive"][line].Long()) >> rank) & 1u) continue;
      rewards.Push(ranks[rank]["reward"][line].Clone());
    }
  }
  int energy = 0;
  for (const Json& cell : node["slot"].Items()) {
    const int id = cell[0].Int(TreasureHunt::kEmpty);
    // Catalogue pieces are given back one by one. Hunt pieces count the same at any level, so
    // three of them make 6 energy; an empty cell's -1 matches neither branch.
    if (id >= 100) {
      rewards.Push(Json::Object({{"id", id}, {"count", 1}}));
    } else if (id >= 0) {
      energy += TreasureHunt::kEnergyPerHuntPiece;
    }
  }
  // The node goes first, in the same frame as the grants: a kill after it can pay nothing twice. The queue of found
  // pieces is not paid.
  WeekSlot::Clear();
  // This flag lives outside the node, so clearing the slot does not reset it; left set, it would
  // play a climb in the next hunt.
  TreasureHunt::PassUpgrade() = false;
  if (!rewards.Empty()) AddReward(rewards, "", kGrantSource);
  if (energy > 0) ChangeEnergy(energy, {}, false, kGrantSource);
}

}  // namespace GameData
