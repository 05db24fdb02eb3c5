// The community's day: the energy gift goes back to be drawn, and the gift shop restocks, its free first slot with a
// gift drawn at random.
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/resets/resets.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "town/community/community.h"

namespace {

/// The community's gifts are the chain of the piece catalogue that starts at the first gift.
constexpr int kGiftChain = community::kGiftFirst / 100;

void RenewCommunity() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < GameConfig::Get().communityUnlockLevel) return;
  const Json node = player.Ensure("Community");
  const Json reward = node.Ensure("reward");
  reward.Set("id", -1);
  reward.Set("receive", false);
  const Json shop = node["shop"];
  if (!shop.IsArray()) return;
  const int gifts = GameConfig::Database().groupDatabase.ChainLength(kGiftChain);
  for (int i = 0; i < shop.Size(); ++i) {
    const Json entry = shop[i].IsObject() ? shop[i] : shop.Set(i, Json::Object());
    if (i == 0) {
      entry.Set("count", 1);
      entry.Set("id", community::kGiftFirst + engine::RandomInt(0, gifts));
    } else {
      entry.Set("id", community::kGiftFirst - 1 + i);
      entry.Set("count", 3);
    }
  }
}

}  // namespace

SHELLBAY_HOOK(GameData::OnNewDay(), GameData::kRenewCommunity, [](const GameData::NewDay&) { RenewCommunity(); });
