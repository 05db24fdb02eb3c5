#include "activities/floor/floor_week.h"

#include "activities/activity_calls.h"
#include "activities/entry_views.h"
#include "activities/floor/floor_widget.h"
#include "activities/week_slot.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/claim_mask.h"

namespace FloorWeek {
namespace {

constexpr int kPaidLines = 2;

bool Unlocked() { return GameData::PlayerData()["Level"].Int() >= GameConfig::Get().weekActivityUnlockLevel; }

void LoadTable() { GameConfig::Table().floorTable = GameConfig::ReadTable("Floor"); }

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("floorBtn", shown);
  EventBar::ShowWidget(FloorWidget::kName, shown);
}

void Open() {
  if (!Unlocked()) return;
  LoadTable();
  if (WeekSlot::Empty()) {
    WeekSlot::Put(Json::Object({{"code", WeekSlot::EntryCode()},
                                {"step", 0},
                                {"point", 0},
                                {"reward", Json::Object({{"progress", 0}, {"total", 0}, {"round", 0}})},
                                {"unlock", Json::Array({false, false})},
                                {"receive", Json::Array({0, 0, 0})}}));
    PopManager::PopWindow("FloorNoticePage", {1}, [] { GuidePage::CheckFeatureGuide("floor", 0, {}); });
  }
  ShowButtons(true);
  ChessBoard::RefreshFloorProgress();
  UIManager::CheckFloorRedPoint();
}

void Close() {
  if (!Unlocked()) return;
  LoadTable();
  ShowButtons(false);
  if (WeekSlot::NodeOf(kPrefix).Empty()) return;
  ChessBoard::RemoveAllChess({Chess::CatToy});
  GameData::ReceiveAllFloorReward();
  // The next week event starts on an empty slot, whatever the settlement left.
  if (!WeekSlot::NodeOf(kPrefix).Empty()) WeekSlot::Clear();
}

}  // namespace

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

void ReceiveAllFloorReward() {
  // TODO(unbuilt)
}

}  // namespace GameData
