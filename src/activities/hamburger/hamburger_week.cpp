#include "activities/hamburger/hamburger_week.h"

#include <algorithm>

#include "activities/entry_views.h"
#include "activities/hamburger/hamburger_widget.h"
#include "activities/week_slot.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "core/currency/currency.h"
#include "core/features/feature_registry.h"
#include "core/rewards/add_reward.h"
#include "engine/scene/widgets.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace HamburgerWeek {
namespace {

constexpr int kPointsPerEnergy = 5;
/// The week switch tests the prefixes in this order: the hamburger first.
constexpr int kRank = 2000;

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("hamburgBtn", shown);
  EventBar::ShowWidget(HamburgerWidget::kName, shown);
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
  WeekSlot::LoadWeekTable("Hamburger");
  ShowButtons(true);
  ChessBoard::RefreshHamburgProgress();
}

void Close() {
  ShowButtons(false);
  const Json node = WeekSlot::NodeOf(kPrefix);
  if (node.Empty()) return;
  const engine::Node board = ChessBoard::Widgets().root;
  GameData::ChangeEnergy(EndEnergy(node["point"].Int()), board ? board.WorldPosition() : Vec2{}, true,
                         GameData::kGrantSource);
  WeekSlot::Clear();
  ChessBoard::RemoveAllChess({Chess::Hamburger});
  PopManager::PopWindow("HamburgerNoticeWindow", {false});
}

}  // namespace

int EndEnergy(int point) { return std::max(1, point / kPointsPerEnergy); }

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

SHELLBAY_FEATURE(HamburgerWeek,
                 {
                     .rank = HamburgerWeek::kRank,
                     .weekPrefix = HamburgerWeek::kPrefix,
                     .weekSwitch = [](const std::string&, bool active) { UIManager::SetHamburgerActive(active); },
                 });
