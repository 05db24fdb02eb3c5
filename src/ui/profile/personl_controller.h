// The player's profile: avatar, avatar frames, name.
#pragma once

#include <string>

namespace PersonlController {

/// Marks an avatar frame ("activity_3") as unlocked in the profile's save.
void UnlockAvatarBorder(const std::string& key);

}  // namespace PersonlController
