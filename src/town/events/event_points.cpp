#include "town/events/event_points.h"

#include "core/save/game_data.h"

namespace GameData {

void ChangeEventPoint(int value) {
  const Json event = PlayerData()["Event"];
  if (!event.IsObject()) return;
  event.Set("point", event["point"].Int() + value);
  SavePlayer();
}

void ChangeMainDecorActivityPoint(int value) {
  // The node exists only while a calendar decoration event is known.
  const Json activity = PlayerData()["MainDecorActivity"];
  if (!activity.IsObject()) return;
  activity.Set("point", activity["point"].Int() + value);
  SavePlayer();
}

}  // namespace GameData
