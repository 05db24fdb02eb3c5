#include "activities/lottery/lottery_week.h"

#include "activities/entry_views.h"
#include "activities/lottery/lottery_widget.h"
#include "activities/week_slot.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "core/currency/currency.h"
#include "core/features/feature_registry.h"
#include "core/rewards/add_reward.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace LotteryWeek {
namespace {

constexpr int kRank = 2040;

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("lotteryActivityBtn", shown);
  EventBar::ShowWidget(LotteryWidget::kName, shown);
}

void ShowCoins(int coin) {
  if (!ui::SceneBuilt()) return;
  if (const engine::Label point = ui::Scene().cookArea.TryFind("lotteryActivityPoint")) point.SetText(coin);
}

void Open() {
  const Json table = WeekSlot::LoadWeekTable("LotteryActivity");
  if (WeekSlot::Empty()) {
    const Json slots = Json::Array();
    for (int i = 0; i < table["slot"][0].Size(); ++i) slots.Push(-1);
    WeekSlot::Put(Json::Object({{"code", WeekSlot::EntryCode()},
                                {"refresh", 0},
                                {"round", 0},
                                {"coin", 1},
                                {"isPay", false},
                                {"slot", slots}}));
    PopManager::PopWindow("LotteryActivityNoticePage", {},
                          [] { GuidePage::CheckFeatureGuide("lotteryActivity", 0, {}); });
  }
  ShowButtons(true);
  ShowCoins(WeekSlot::Node()["coin"].Int());
  UIManager::CheckLotteryActivityRedPoint();
}

}  // namespace
}  // namespace LotteryWeek

namespace UIManager {

void SetLotteryActivityActive(bool active) {
  if (active) {
    LotteryWeek::Open();
  } else {
    ShowLotteryActivityEnd();
  }
}

void ShowLotteryActivityEnd() {
  LotteryWeek::ShowButtons(false);
  const Json node = WeekSlot::NodeOf(LotteryWeek::kPrefix);
  if (node.Empty()) return;
  const int coin = node["coin"].Int();
  const int round = node["round"].Int();
  // Paid here, in the same step that empties the node, so that a run ended before the page opens loses nothing; the
  // page only shows the end.
  if (coin > 0) GameData::ChangeEnergy(coin * LotteryWeek::kEnergyPerCoin, {}, false, GameData::kGrantSource);
  PopManager::PopWindow("LotteryActivityPage", {round, coin, false, false});
  ChessBoard::RemoveAllChess({Chess::MusicFestival});
  WeekSlot::Clear();
}

void CheckLotteryActivityRedPoint() {
  const Json node = WeekSlot::NodeOf(LotteryWeek::kPrefix);
  ActivityViews::SetBadges("lotteryActivityBtn", node.Empty() ? 0 : node["coin"].Int());
}

}  // namespace UIManager

SHELLBAY_FEATURE(LotteryWeek,
                 {
                     .rank = LotteryWeek::kRank,
                     .weekPrefix = LotteryWeek::kPrefix,
                     .weekSwitch = [](const std::string&, bool active) { UIManager::SetLotteryActivityActive(active); },
                 });
