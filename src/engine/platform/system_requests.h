// What the game has asked of the process, for the host to act on after the frame's commit. Engine-internal: game code
// asks through system.h.
#pragma once

namespace engine {

enum class SystemRequest { kNone, kQuit, kRestart };

/// The request made since the last call, and forgets it. A quit outweighs a restart.
SystemRequest TakeSystemRequest();

}  // namespace engine
