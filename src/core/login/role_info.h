// What the channel SDK is told of the player's role.
#pragma once

#include "online/sdk/krov_agent.h"

namespace GameData {

/// {"id": member id, "name": "player", "server": "0", "level": the level as text, "vip": "0"}.
KROVAgent::RoleInfo RoleInfo();

}  // namespace GameData
