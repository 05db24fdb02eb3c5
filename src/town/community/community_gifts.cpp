#include "town/community/community_gifts.h"

#include "core/save/game_data.h"
#include "ui/window_registry.h"

namespace GameData {

void ChangeGifts(int index, int value) {
  const Json gifts = PlayerData()["Community"]["gift"];
  // Gifts exist only for the residents' gift kinds that the save lists.
  if (!gifts.IsArray() || index < 0 || index >= gifts.Size()) return;
  gifts.Set(index, gifts[index].Int() + value);
  SavePlayer();
  UIManager::RefreshWindow("CommunityPage");
}

}  // namespace GameData
