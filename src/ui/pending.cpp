// Temporary: the profile, until it is built in this folder.
#include "ui/profile/personl_controller.h"
#include "ui/ui_manager.h"

namespace PersonlController {
void UnlockAvatarBorder(const std::string&) {}
}  // namespace PersonlController

namespace UIManager {
void OnPersonalClick() {}
void UpdateAvatar(bool) {}
}  // namespace UIManager
