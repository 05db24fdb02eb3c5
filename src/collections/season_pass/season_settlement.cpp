// A season's end: every reached step's reward still waiting on the free line and on the bought lines goes to the
// board's reward queue, marked claimed so that nothing pays twice, and the pass marks of the board's pieces end.
#include "collections/season_pass/season_settlement.h"

#include "collections/season_pass/season_pass_calls.h"
#include "collections/season_pass/season_rules.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"

namespace GameData {

void ReceiveAllSeasonReward() {
  const Json node = SeasonRules::Node();
  const Json table = SeasonRules::TableOf(node);
  if (table.IsObject()) {
    for (int line = 0; line < SeasonRules::kLines; ++line) {
      const Json rewards = SeasonRules::TakeUnclaimed(node, table, line);
      if (!rewards.Empty()) AddReward(rewards, "", kGrantSource);
    }
  }
  const Json board = ChessBoard();
  for (const char* list : {"Slot", "VipInventory", "Inventory"}) {
    for (const Json& record : board[list].Items()) {
      if (record.IsObject() && !record.Empty()) record.Set("pt", false);
    }
  }
  node.Set("state", 1);
  SavePlayer();
  SaveBoard();
  UIManager::CheckSeasonRedPoint();
}

}  // namespace GameData
