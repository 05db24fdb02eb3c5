/*
 * Runs the hamburger exchange: points gathered on the board buy the items of successive stages,
 * and the node in the week slot keeps points, stage and purchases. GetHamburgReward marks an item,
 * charges for it through GetHamburgerPoint and hands it over; AdvanceStage is a separate call that
 * the window makes after a purchase. Open creates the node only in an empty slot. Close turns the
 * remaining points into energy, then clears the node.
 */
#include "activities/hamburger/hamburger_week.h"

#include <algorithm>

#include "activities/entry_views.h"
#include "activities/hamburger/hamburger_widget.h"
#include "activities/week_slot.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/features/feature_registry.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/scene/widgets.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace HamburgerWeek {
namespace {

constexpr int kPointsPerEnergy = 5;
/// The week switch tests the prefixes in this order: the hamburger first.
constexpr int kRank = 2000;

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("hamburgBtn", shown);
  EventBar::ShowWidget(HamburgerWidget::kName, shown);
  HamburgerWidget::ShowBubble(shown);
}

void Open() {
  if (WeekSlot::Empty()) {
    WeekSlot::Put(Json::Object({{"code", WeekSlot::EntryCode()},
                                {"step", 0},
                                {"point", 0},
                                {"reward", Json::Object({{"progress", 0}, {"total", 0}, {"round", 0}})},
                                {"exchange", 0}}));
    PopManager::PopWindow("HamburgerNoticeWindow", {true}, [] { GuidePage::CheckFeatureGuide("hamburger", 0, {}); });
  }
  // Loaded after the node is in place, and before the bubble is shown and refreshed, since both
  // take their round targets from the table.
  WeekSlot::LoadWeekTable("Hamburger");
  ShowButtons(true);
  ChessBoard::RefreshHamburgProgress();
}

void Close() {
  ShowButtons(false);
  const Json node = WeekSlot::NodeOf(kPrefix);
  // Without a hamburger node there is nothing to settle, so a repeated end neither pays energy nor
  // shows the notice again.
  if (node.Empty()) return;
  // The exchange built on this node goes with it, so that the next hamburger week builds its own.
  WeekSlot::DropWindows(kWindows);
  const engine::Node board = ChessBoard::Widgets().root;
  // Paid while the node still exists, because the amount comes from its points. Without a board on
  // screen the position falls back to a default one.
  GameData::ChangeEnergy(EndEnergy(node["point"].Int()), board ? board.WorldPosition() : Vec2{}, true,
                         GameData::kGrantSource);
  WeekSlot::Clear();
  ChessBoard::RemoveAllChess({Chess::Hamburger});
  PopManager::PopWindow("HamburgerNoticeWindow", {false});
}

}  // namespace

// Integer division drops the remainder: 23 points give 4 energy. Fewer than 5 points would give 0
// and are raised to 1.
int EndEnergy(int point) { return std::max(1, point / kPointsPerEnergy); }

Json Table() {
  // An `Exchange` list marks the table held as this event's own, and it is then returned without
  // another read.
  if (GameConfig::Table().weekActivityTable["Exchange"].IsArray()) return GameConfig::Table().weekActivityTable;
  // The week events' holder keeps the table of the event that runs; another event's stays where it is.
  if (WeekSlot::NodeOf(kPrefix).Empty()) return GameConfig::ReadTable("Hamburger");
  return WeekSlot::LoadWeekTable("Hamburger");
}

Json Stage(int step) { return Table()["Exchange"][step]; }

// `exchange` is a bit mask over the current stage's items: a value of 5 means that items 0 and 2
// are bought.
bool Bought(const Json& node, int index) { return (node["exchange"].Long() >> index) & 1; }

int BoughtCount(const Json& node, int items) {
  int count = 0;
  for (int i = 0; i < items; ++i) count += Bought(node, i) ? 1 : 0;
  return count;
}

bool AdvanceStage() {
  const Json node = WeekSlot::NodeOf(kPrefix);
  if (node.Empty()) return false;
  const int step = node["step"].Int();
  const int items = Stage(step).Size();
  // The last stage stays current with its mask full, so its items still read as bought: with 3
  // stages, step 2 does not advance.
  if (BoughtCount(node, items) < items || step + 1 >= Table()["Exchange"].Size()) return false;
  node.Set("step", step + 1);
  // Bits are numbered within a stage. Without this reset, the next stage's items at the same
  // places would count as bought already.
  node.Set("exchange", 0);
  GameData::SavePlayer();
  return true;
}

}  // namespace HamburgerWeek

namespace UIManager {

void SetHamburgerActive(bool active) {
  if (active) {
    HamburgerWeek::Open();
  } else {
    HamburgerWeek::Close();
  }
}

}  // namespace UIManager

namespace GameData {

// Also takes the price of a purchase as a negative amount. Only gains feed the bubble's round and
// raise the tip, so spending lowers `point` but never the round's progress.
void GetHamburgerPoint(int point) {
  const Json node = WeekSlot::NodeOf(HamburgerWeek::kPrefix);
  if (node.Empty()) return engine::LogInfo("{} hamburger points come while no hamburger week runs", point);
  node.Add("point", point);
  if (point > 0) {
    node.Ensure("reward").Add("progress", point);
    ChessBoard::ShowHamburgRewardTip(point);
  }
  GameData::SavePlayer();
  const std::string code = node["code"].String();
  TimerManager::Delay(HamburgerWeek::kWidgetDelay, [code] {
    // Only while the slot still holds this week: an end meanwhile leaves the widget alone.
    if (WeekSlot::NodeOf(HamburgerWeek::kPrefix)["code"].String() == code) ChessBoard::RefreshHamburgProgress();
  });
}

bool GetHamburgReward(int index) {
  const Json node = WeekSlot::NodeOf(HamburgerWeek::kPrefix);
  if (node.Empty()) return false;
  const Json item = HamburgerWeek::Stage(node["step"].Int())[index];
  // All refusals come before the first change to the node, so a failed purchase leaves nothing to
  // undo.
  if (!item.IsObject() || HamburgerWeek::Bought(node, index) || node["point"].Int() < item["price"].Int()) return false;
  // Set before the charge, because GetHamburgerPoint saves the player: the mark and the lower
  // balance then reach the save together.
  node.Set("exchange", node["exchange"].Long() | (int64_t{1} << index));
  GetHamburgerPoint(-item["price"].Int());
  if (item.Has("renovate")) {
    const int slot = item["renovate"].Int();
    WeekSlot::UnlockVariant(slot, WeekSlot::VariantNumber(node["code"].String()));
    // The exchange window is closed first, so that the decoration's story does not play beneath
    // it.
    UIManager::CloseIfOpen(HamburgerWeek::kWindows[0]);
    WeekSlot::PlayStory(slot, item["index"].Int());
  } else {
    GameData::AddReward(item["reward"], GameData::kClaimedBanner, GameData::kGrantSource);
  }
  // The charge was saved before the item was handed over; this second save follows the unlock or
  // the grant.
  GameData::SavePlayer();
  return true;
}

}  // namespace GameData

SHELLBAY_FEATURE(HamburgerWeek,
                 {
                     .rank = HamburgerWeek::kRank,
                     .weekPrefix = HamburgerWeek::kPrefix,
                     .weekSwitch = [](const std::string&, bool active) { UIManager::SetHamburgerActive(active); },
                     // The exchange's save of older versions is dropped: its week began again.
                     .versionSteps = {{"2.3.0", true, [] { GameData::PlayerData().Remove("Hamburger"); }}},
                 });
