// The profile's card rows count the album of the last season set up, read from the stored save: it answers before
// the season loads in a sitting, and after its end the player still sees what they collected.
#include <string>

#include "core/save/game_data.h"
#include "ui/profile/profile_cards.h"

namespace {

std::optional<ui::CardProgress> ReadAlbum() {
  const Json save = GameData::PlayerData()["CardSeasonSaveData"];
  const int code = save["seasonCode"].Int(-1);
  if (code < 0) return std::nullopt;
  const Json album = save["cardSeasonDict"][std::to_string(code)];
  ui::CardProgress progress;
  for (const Json& group : album["cardGroupList"].Items()) {
    const Json cards = group["CardSingItemList"];
    if (cards.Size() == 0) continue;
    ++progress.groups;
    bool all = true;
    for (const Json& card : cards.Items()) {
      ++progress.cards;
      if (card["count"].Int() > 0) {
        ++progress.held;
      } else {
        all = false;
      }
    }
    if (all) ++progress.complete;
  }
  if (progress.cards == 0) return std::nullopt;
  return progress;
}

}  // namespace

SHELLBAY_PROFILE_CARDS(CardSeason, ReadAlbum);
