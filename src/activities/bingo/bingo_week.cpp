/*
 * Switches bingo on and off for the week slot. The registered feature passes the week's flag to
 * SetBingoActive, which runs Open or Close. Open makes the node only when the slot is empty, so
 * later calls just bring back the buttons and the progress, while Close takes the page down before
 * it empties the node that the page reads.
 */
#include "activities/bingo/bingo_week.h"

#include "activities/bingo/bingo_widget.h"
#include "activities/entry_views.h"
#include "activities/week_slot.h"
#include "board/event_bar.h"
#include "core/features/feature_registry.h"
#include "core/save/game_data.h"
#include "engine/scene/widgets.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace BingoWeek {

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("bingoBtn", shown);
  EventBar::ShowWidget(BingoWidget::kName, shown);
}

namespace {

constexpr int kRank = 2030;

void Open() {
  const Json table = WeekSlot::LoadWeekTable("Bingo");
  const Json cards = table["Slot"];
  // The step equals the number of cards once the last one is full, so a finished bingo returns
  // here with its buttons still hidden.
  if (!WeekSlot::Empty() && WeekSlot::Node()["step"].Int() >= cards.Size()) return;
  if (WeekSlot::Empty()) {
    const Json state = Json::Array();
    for (int i = 0; i < cards[0].Size(); ++i) state.Push(0);
    WeekSlot::Put(Json::Object({{"step", 0}, {"code", WeekSlot::EntryCode()}, {"state", state}, {"curtain", false}}));
    PopManager::PopWindow("BingoNoticePage", {true}, [] { GuidePage::CheckFeatureGuide("bingo", 0, {}); });
  }
  // Shown before the progress is written, since RefreshBingoProgress does nothing while the event
  // bar has no widget.
  ShowButtons(true);
  int done = 0;
  for (const Json& cell : WeekSlot::Node()["state"].Items()) done += cell.Int() > 0 ? 1 : 0;
  ChessBoard::RefreshBingoProgress(done);
}

void Close() {
  ShowButtons(false);
  // Without a bingo node there is nothing to end, and no end notice appears.
  if (WeekSlot::NodeOf(kPrefix).Empty()) return;
  WeekSlot::DropWindows(kWindows);
  GameData::ReceiveAllBingoReward();
  if (!WeekSlot::NodeOf(kPrefix).Empty()) WeekSlot::Clear();
  PopManager::PopWindow("BingoNoticePage", {false});
}

}  // namespace
}  // namespace BingoWeek

namespace UIManager {

void SetBingoActive(bool active) {
  if (active) {
    BingoWeek::Open();
  } else {
    BingoWeek::Close();
  }
}

}  // namespace UIManager

namespace GameData {

void ReceiveAllBingoReward() {
  // Clear takes no prefix, so bingo's own node is tested first.
  if (!WeekSlot::NodeOf(BingoWeek::kPrefix).Empty()) WeekSlot::Clear();
}

}  // namespace GameData

SHELLBAY_FEATURE(BingoWeek,
                 {
                     .rank = BingoWeek::kRank,
                     .weekPrefix = BingoWeek::kPrefix,
                     .weekSwitch = [](const std::string&, bool active) { UIManager::SetBingoActive(active); },
                     // The card's save of older versions is dropped: its week began again.
                     .versionSteps = {{"2.3.0", true, [] { GameData::PlayerData().Remove("Bingo"); }}},
                 });
