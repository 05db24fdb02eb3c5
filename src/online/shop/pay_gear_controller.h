// The price-tier packs, as the main screen and the goods catalogue reach them.
#pragma once

#include <string>

#include "engine/scene/widgets.h"

namespace PayGearController {

/// Registers a pack's entry button and countdown under its page's name; either may be null.
void BindComponent(const std::string& key, const engine::Button& button, const engine::Label& countDown);
/// Once per run: loads the packs and their save and starts refreshing the registered buttons.
void Init();
/// Schedules the pack's next offer when `level` is one of its trigger levels; whether it did.
bool UpdateRechareLevelByLevel(int level, const std::string& key);
/// Whether to offer the shopping page now: at most once a run, while it has a pack to show and energy is low.
bool CheckShowShopPop();

/// Marks the player as a new user for the packs and returns the flag, which is always 1.
int CheckNewUser();

}  // namespace PayGearController
