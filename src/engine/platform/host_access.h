// The running host's window, for the probe. Internal to the engine.
#pragma once

#include "engine/platform/host_window.h"

namespace engine {

/// Null without a host.
HostWindow* CurrentWindow();

}  // namespace engine
