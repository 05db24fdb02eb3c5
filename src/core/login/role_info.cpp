/*
 * Builds the role afresh at each call from the run's member id and the saved level.
 */
#include "core/login/role_info.h"

#include "core/save/game_data.h"

namespace GameData {

KROVAgent::RoleInfo RoleInfo() {
  return {
      {"id", Run().mId}, {"name", "player"}, {"server", "0"}, {"level", PlayerData()["Level"].String()}, {"vip", "0"}};
}

}  // namespace GameData
