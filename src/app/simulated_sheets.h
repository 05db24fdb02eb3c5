// The SDK stand-ins' payment sheet and video, shown in the game's own scene so that a player, a test and the playtest
// shell tap them like any window (layouts SimulatedPaySheet and SimulatedAdPage).
#pragma once

#include "local_services/sdk_stand_ins.h"

namespace app {

local_services::Sheets SimulatedSheets();

}  // namespace app
