/*
 * Grants a reward list entry by entry: the three currencies are matched first, then the ranges
 * registered by features, then board pieces, which wait in the board's Reward queue. The list is
 * recorded before granting because Grant may rewrite an entry's id in place: the record keeps the
 * ids as given, while the window gets the rewritten ones.
 */
#include "core/rewards/add_reward.h"

#include <fmt/core.h>

#include "board/chess_board.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/features/feature_registry.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "ui/pop_manager.h"

namespace GameData {
namespace {

bool InRange(int id, int first, int last) { return id >= first && id <= last; }

void Skip(int id, std::string_view why) { engine::LogWarning("the reward {} has no effect: {}", id, why); }

void GrantPiece(int id, int count) {
  if (!GameConfig::Database().groupDatabase.Has(id)) return Skip(id, "the piece catalogue has no such piece");
  const Json queue = ChessBoard().Ensure("Reward", Json::Array());
  // Each piece takes its own queue entry: a count of 3 pushes the id three times, and zero or less
  // pushes nothing.
  for (int i = 0; i < count; ++i) queue.Push(id);
}

void Grant(const Json& entry, int source) {
  const int id = entry["id"].Int();
  const int count = entry["count"].Int();
  switch (id) {
    case RewardId::kCoin:
      return ChangeCoin(count, {}, false, source);
    case RewardId::kGem:
      return ChangeGem(count, {}, false, {}, source);
    case RewardId::kEnergy:
      return ChangeEnergy(count, {}, false, source);
    default:
      break;
  }
  // This lookup comes before the token check below, which would otherwise drop the ids from 3600
  // to 3699 that a feature has registered.
  if (const features::RewardRange* range = features::FindRewardRange(id)) {
    if (range->shownAs) {
      if (const int shown = range->shownAs(id); shown != id) entry.Set("id", shown);
    }
    // The handler still gets the id from the list, not the one shown.
    return range->grant(id, count, source);
  }
  // The other ids of the tokens' hundred are tokens of nothing.
  if (InRange(id, RewardId::kTokensFirst, RewardId::kTokensLast)) return;
  GrantPiece(id, count);
}

}  // namespace

void AddReward(const Json& rewards, const std::string& animation, int source) {
  PushDataList("Reward", rewards);
  for (int i = 0; i < rewards.Size(); ++i) {
    const Json entry = rewards[i];
    // One entry that fails must not leave the rest of a paid list ungranted.
    engine::Guarded(fmt::format("the reward {}", entry.Dump()), [&] { Grant(entry, source); });
  }
  ChessBoard::RefreshRewardButton();
  SaveBoard();
  if (!animation.empty()) PopManager::PopWindowImmediate("ReceivedPage", {rewards, animation});
}

}  // namespace GameData
