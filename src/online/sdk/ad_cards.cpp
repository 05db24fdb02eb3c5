#include "online/sdk/ad_cards.h"

#include "core/save/game_data.h"

namespace AdCards {

bool TrySpend() {
  const Json cards = GameData::PlayerData().Ensure(kSaveKey);
  if (cards["free"].Int() >= 1) {
    cards.Add("free", -1);
    // Only the free stock is synced by the change log; the paid one is refilled daily from the VIP pack.
    GameData::PushDataList(kSaveKey, cards["free"].Int());
  } else if (cards["pay"].Int() >= 1) {
    cards.Add("pay", -1);
  } else {
    return false;
  }
  GameData::SavePlayer();
  return true;
}

int Count() {
  const Json cards = GameData::PlayerData()[kSaveKey];
  return cards["free"].Int() + cards["pay"].Int();
}

}  // namespace AdCards
