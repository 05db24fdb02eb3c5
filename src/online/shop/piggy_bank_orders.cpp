// Every served order's coins go into the piggy bank too, while it is open, whatever card served it.
#include <algorithm>

#include "board/board_hooks.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "events/board_widgets/board_event_widgets.h"
#include "online/shop/piggy_bank.h"
#include "online/shop/piggy_bank_extension.h"

namespace {

/// A serve puts at most this much into the piggy bank.
constexpr int kMostPiggyCoins = 100;

SHELLBAY_HOOK(BoardHooks::OnOrderServed(), BoardHooks::kRankServedPiggyBank, [](const BoardHooks::OrderServed& served) {
  if (GameData::PlayerData()["Level"].Int() < GameConfig::Get().specialUnlockLevel || !PiggyBankExtension::IsOpen()) {
    return;
  }
  const Json bank = GameData::PlayerData()["PiggyBank"];
  const Json milestones = GameConfig::Table().bankTable[bank["step"].Int()]["milestone"];
  if (bank["coin"].Int() < milestones[1].Int()) ChessBoard::PiggyBankCollect(served.serveFrom);
  const int divisor = GameConfig::CloudInt("piggySwitch");
  const int amount = divisor == 0 ? 0 : served.price / divisor;
  GameData::ChangeBankProgress(std::max(std::min(amount, kMostPiggyCoins), 1));
});

}  // namespace
