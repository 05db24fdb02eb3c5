#include "online/shop/track_offers.h"

#include "core/goods/cycle_pack.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"

namespace CyclePackOffers {
namespace {

constexpr int kFreePacks = 2;

}  // namespace

Json TakeHead() {
  if (GameConfig::CyclePackList().Empty()) GameConfig::GenerateCyclePackList();
  const Json offers = GameConfig::CyclePackList();
  if (offers.Empty()) return {};
  const Json head = offers[0].Clone();
  offers.RemoveAt(0);

  const Json cyclePack = GameData::PlayerData().Ensure("CyclePack");
  const int free = cyclePack["free"].Int();
  if (free < kFreePacks) {
    cyclePack.Set("free", free + 1);
  } else {
    GameConfig::AdvanceCyclePack(cyclePack);
  }
  // The list runs on by one entry. After the first free pack a fresh build would offer row 0 again; the running
  // list offers row 1, which is worth the same.
  const Json fresh = GameConfig::BuildCyclePackList(cyclePack);
  if (!fresh.Empty()) offers.Push(fresh[fresh.Size() - 1].Clone());
  GameData::SavePlayer();
  GameData::AddReward(head["reward"], GameData::kClaimedBanner, GameData::kGrantSource);
  return head;
}

}  // namespace CyclePackOffers
