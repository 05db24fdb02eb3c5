// The season hears the currencies and the board: its coin, gem, merge and order tasks, and the daily rank reward when
// the player leaves the board during a ranking season or on the day after it.
#include "board/board_hooks.h"
#include "collections/season_pass/season_pass_calls.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/currency/currency_hooks.h"
#include "core/save/game_data.h"
#include "events/board_events.h"
#include "events/board_widgets/board_event_widgets.h"

namespace {

/// The rank reward is still paid this long after the season's end.
constexpr int64_t kRankRewardGrace = 86399;

SHELLBAY_HOOK(CurrencyHooks::OnCoinsGained(), BoardHooks::kRankWeekEvent,
              [](const CurrencyHooks::CoinsGained& gained) { ChessBoard::CoinTaskCompleted(gained.amount); });

SHELLBAY_HOOK(CurrencyHooks::OnGemsSpent(), BoardHooks::kRankWeekEvent,
              [](const CurrencyHooks::GemsSpent& spent) { ChessBoard::GemTaskCompleted(spent.amount); });

SHELLBAY_HOOK(BoardHooks::OnUpgrade(), BoardHooks::kRankLater + 1,
              [](const BoardHooks::Upgrade& upgrade) { ChessBoard::MergeTaskCompleted(upgrade.id); });

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankServedSeasonTask,
              [](const BoardHooks::OrderServed&) { ChessBoard::OrderTaskCompleted(); });

SHELLBAY_HOOK(BoardHooks::OnLeftBoard(), BoardHooks::kRankLater, [](const BoardHooks::LeftBoard&) {
  const GameConfig::SeasonWindow& season = GameConfig::Season();
  const int64_t now = TimerManager::NowT();
  if (GameData::PlayerData()["Level"].Int() >= GameConfig::Get().specialUnlockLevel && now >= season.startT &&
      now <= season.endT + kRankRewardGrace && season.code % 2 == 1) {
    ChessBoard::GetSeasonRankReward();
  }
});

}  // namespace
