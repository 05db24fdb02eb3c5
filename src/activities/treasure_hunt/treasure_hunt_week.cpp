#include "activities/treasure_hunt/treasure_hunt_week.h"

#include "activities/entry_views.h"
#include "activities/treasure_hunt/treasure_hunt_widget.h"
#include "activities/week_slot.h"
#include "board/event_bar.h"
#include "core/features/feature_registry.h"
#include "engine/scene/widgets.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace TreasureHuntWeek {
namespace {

constexpr int kRank = 2010;
constexpr int kSlots = 25;

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("treasureHuntBtn", shown);
  EventBar::ShowWidget(TreasureHuntWidget::kName, shown);
}

Json NewNode() {
  const Json slots = Json::Array();
  for (int i = 0; i < kSlots; ++i) slots.Push(Json::Array({-1, 0}));
  return Json::Object(
      {{"code", WeekSlot::EntryCode()},
       {"pass", Json::Object({{"point", 0}, {"step", 0}, {"receive", Json::Array({0, 0})}, {"unlock", false}})},
       {"milestone", -1},
       {"reward", Json::Array({0, 1, 0})},
       {"slot", slots}});
}

void Open() {
  if (WeekSlot::Empty()) {
    WeekSlot::Put(NewNode());
    // The treasure hunt's notice takes a number: 0 opens it, 1 tells of its end.
    PopManager::PopWindow("TreasureHuntNoticeWindow", {0}, [] { GuidePage::CheckFeatureGuide("treasureHunt", 0, {}); });
  }
  ShowButtons(true);
  ChessBoard::RefreshTreasureHuntProgress();
  UIManager::CheckTreasureHuntRedPoint();
}

void Close() {
  ShowButtons(false);
  if (WeekSlot::NodeOf(kPrefix).Empty()) return;
  GameData::ReceiveAllTreasureHuntReward();
  if (!WeekSlot::NodeOf(kPrefix).Empty()) WeekSlot::Clear();
  PopManager::PopWindow("TreasureHuntNoticeWindow", {1});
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
  ActivityViews::SetBadges("treasureHuntBtn", node.Empty() ? 0 : node["reward"].Size());
}

}  // namespace UIManager

namespace GameData {

void ReceiveAllTreasureHuntReward() {
  // TODO(unbuilt)
}

}  // namespace GameData

SHELLBAY_FEATURE(TreasureHuntWeek,
                 {
                     .rank = TreasureHuntWeek::kRank,
                     .weekPrefix = TreasureHuntWeek::kPrefix,
                     .weekSwitch = [](const std::string&, bool active) { UIManager::SetTreasureHuntActive(active); },
                 });
