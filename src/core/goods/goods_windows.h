// What the goods' actions do to windows and the HUD once a purchase is delivered.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace GameConfig {

/// Closes the window through its close button, as a tap would, when it is loaded and shown.
void CloseLoadedWindow(std::string_view windowName);
/// Hides a HUD button that the main screen may not have set up yet.
void HideHudButton(const engine::Node& button);

}  // namespace GameConfig
