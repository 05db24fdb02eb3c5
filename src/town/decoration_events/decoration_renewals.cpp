// The decoration events' daily renewals: the decoration event's bonus hour may come anew, and the monthly event's
// shop opens by itself again.
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "town/decoration_events/decoration_events.h"

namespace decoration_events {

void RenewBonusHour() {
  const Json player = GameData::PlayerData();
  if (player["Level"].Int() < decoration_events::kUnlockLevel) return;
  const Json node = player["MainDecorActivity"];
  if (!node.IsObject()) return;
  node.Set("mulStartT", 0);
  node.Set("mulEndT", 0);
}

void ReopenShop() {
  const Json shop = GameData::PlayerData().Ensure("Event").Ensure("shop", Json::Array());
  if (shop.Empty()) {
    shop.Push(true);
  } else {
    shop.Set(0, true);
  }
}

}  // namespace decoration_events
