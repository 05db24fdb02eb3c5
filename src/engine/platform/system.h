// What the game asks of the device and the process.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace engine {

/// Opens an http or https address in the user's browser; anything else is refused with a warning. Without a window
/// the address is only noted.
void OpenUrl(std::string_view url);
/// The last address opened in this run.
const std::string& LastOpenedUrl();

/// Both take effect when the current frame has been committed.
void RequestQuit();
/// Ends the run and begins a new one at the login screen.
void RequestRestart();

/// Raised before a run ends in good order (a quit or a restart, not a kill); one more commit follows it.
Event<>& Quitting();

}  // namespace engine
