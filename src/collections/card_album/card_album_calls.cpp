#include "collections/card_album/card_album_calls.h"

#include "collections/card_album/card_album_cards.h"
#include "collections/card_album/card_album_schedule.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "online/backend/qv_interface.h"

namespace GameData {
namespace {

/// Records the card in whichever form the album is saved: the counts of the full form, or the owned bit of the compact
/// one that the album's close leaves. False when the save has no place for it.
bool Record(int season, int group, int index) {
  const Json card = PlayerData()["Card"];
  if (index < 0) return false;
  if (card.IsObject()) {
    const Json counts = card["collect"][season][group]["count"];
    if (!counts.IsArray() || index >= counts.Size()) return false;
    counts.Set(index, counts[index].Int() + 1);
    return true;
  }
  const Json masks = card[season];
  if (!masks.IsArray() || group < 0 || group >= masks.Size() || !masks[group].IsNumber() || index >= 32) return false;
  masks.Set(group, static_cast<int>(static_cast<uint32_t>(masks[group].Long()) | (uint32_t{1} << index)));
  return true;
}

}  // namespace

void CollectCard(int season, int group, int index) {
  if (season < 0 || group < 0 || !Record(season, group, index)) {
    return engine::LogWarning("the album has no place for the card {}", CardAlbum::CardId(season, group, index));
  }
  PushDataList("Card", Json(CardAlbum::CardId(season, group, index)));
  QVInterface::PushEvent("cardBoxCount", PlayerData()["Level"].Int(), -1);
  SavePlayer();
  UIManager::CheckCardRedPoint();
}

}  // namespace GameData
