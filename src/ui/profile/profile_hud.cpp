// The profile on the HUD: the avatar button and the pictures on it.
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/profile/avatar_lists.h"
#include "ui/profile/personl_controller.h"
#include "ui/ui_manager.h"

namespace UIManager {
namespace {

/// A picture of the account that comes back replaces the first avatar, while that is the one in use.
void TakeAccountPicture(const engine::Sprite& picture) {
  if (picture.empty() || PersonlController::SaveData().selectAvatar != 0) return;
  if (!ui::Avatars().empty()) ui::Avatars()[0] = picture;
  if (ui::SceneBuilt()) ui::Scene().img_avatar.SetSprite(picture);
}

}  // namespace

void OnPersonalClick() {
  PersonlController::UpdateForAvatar(TakeAccountPicture);
  PopManager::PopWindow("PersonalPage");
}

void UpdateAvatar(bool loadAvatar) {
  if (!ui::SceneBuilt()) return;
  ui::MainScene& scene = ui::Scene();
  const PersonalSaveData& save = PersonlController::SaveData();
  scene.img_avatar.SetSprite(ui::AvatarAt(save.selectAvatar));
  scene.img_frame.SetSprite(ui::FrameAt(save.selectBorderIndex).sprite);
  if (loadAvatar && save.selectAvatar == 0 && !PersonlController::AvatarSprite().empty()) {
    PersonlController::UpdateForAvatar(TakeAccountPicture);
    scene.img_avatar.SetSprite(PersonlController::AvatarSprite());
  }
}

}  // namespace UIManager
