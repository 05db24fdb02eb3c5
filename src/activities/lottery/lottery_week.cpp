/*
 * Moves the lottery through its life in the week slot. Opening creates the node if the slot is
 * empty and shows the entry and the board widget; the end pays out the coins, shows the result and
 * clears the slot. The node is the one store of coins, and each change is followed by updates of
 * the counter, the page and the badge.
 */
#include "activities/lottery/lottery_week.h"

#include "activities/activity_calls.h"
#include "activities/entry_views.h"
#include "activities/lottery/lottery_widget.h"
#include "activities/week_slot.h"
#include "board/chess.h"
#include "board/chess_board.h"
#include "board/event_bar.h"
#include "core/currency/currency.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace LotteryWeek {
namespace {

void ShowButtons(bool shown) {
  ActivityViews::ShowEntry("lotteryActivityBtn", shown);
  EventBar::ShowWidget(LotteryWidget::kName, shown);
}

}  // namespace

void ShowCoins(int coin) {
  // Before the main scene is built there is no counter to set; Open sets it from the node.
  if (!ui::SceneBuilt()) return;
  if (const engine::Label point = ui::Scene().cookArea.TryFind("lotteryActivityPoint")) point.SetText(coin);
}

namespace {

void Open() {
  const Json table = WeekSlot::LoadWeekTable("LotteryActivity");
  // Only an empty slot gets a new node and the notice. A lottery already in the save keeps its
  // coins and card and just has its views shown again.
  if (WeekSlot::Empty()) {
    const Json slots = Json::Array();
    // One covered cell (-1) for each prize of the first round's layout.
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
  // No lottery in the slot, nothing to pay. As the node is cleared below, a second call stops here
  // and does not pay twice.
  if (node.Empty()) return;
  // The pages built on this lottery go with it, so that the end's page and the next lottery build anew.
  WeekSlot::DropWindows(LotteryWeek::kWindows);
  // Read out now, because the payment and the page need the values and Clear removes the node.
  const int coin = node["coin"].Int();
  const int round = node["round"].Int();
  // Paid here, in the same step that empties the node, so that a run ended before the page opens loses nothing; the
  // page only shows the end.
  if (coin > 0) GameData::ChangeEnergy(coin * LotteryWeek::kEnergyPerCoin, {}, false, GameData::kGrantSource);
  // Opened after DropWindows, which names this page too. The third value, false, selects the ended
  // view.
  PopManager::PopWindow("LotteryActivityPage", {round, coin, false, false});
  ChessBoard::RemoveAllChess({Chess::MusicFestival});
  WeekSlot::Clear();
}

void CheckLotteryActivityRedPoint() {
  const Json node = WeekSlot::NodeOf(LotteryWeek::kPrefix);
  ActivityViews::SetBadges("lotteryActivityBtn", node.Empty() ? 0 : node["coin"].Int());
}

}  // namespace UIManager

namespace GameData {

void GetLotteryActivityCurrency(int value) {
  const Json node = WeekSlot::NodeOf(LotteryWeek::kPrefix);
  // Without a lottery node the tokens are not counted here.
  if (node.Empty()) return;
  // Add returns the new total, which the counter shows; the save comes before the views.
  const int coin = static_cast<int>(node.Add("coin", value));
  GameData::SavePlayer();
  LotteryWeek::ShowCoins(coin);
  UIManager::RefreshWindow("LotteryActivityPage");
  UIManager::CheckLotteryActivityRedPoint();
}

}  // namespace GameData
