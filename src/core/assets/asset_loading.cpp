#include "core/assets/asset_loading.h"

#include "engine/art/picture.h"
#include "ui/window_registry.h"

namespace GameUtil {

engine::Routine LoadResourceFromADB(std::string key, engine::Action complete,
                                    std::function<void(const engine::Sprite&)> success, engine::Action fail) {
  // Pictures are drawn from their recipes when first shown; the load itself only learns whether one exists.
  co_await engine::NextFrame();
  const bool found = engine::HasPicture(key);
  if (complete) complete();
  if (found) {
    if (success) success(key);
  } else if (fail) {
    fail();
  }
}

engine::Routine LoadPicture(engine::Image image, std::string key) {
  if (image) image.SetSprite("");
  LoadingPage::ShowLoading(true);
  engine::Sprite loaded;
  const std::function<void(const engine::Sprite&)> keep = [&loaded](const engine::Sprite& picture) {
    loaded = picture;
  };
  // Named, not temporaries: GCC 12 destroys temporaries of a co_await expression twice.
  const engine::Action none;
  co_await LoadResourceFromADB(key, none, keep, none);
  LoadingPage::ShowLoading(false);
  // A reused list row may have been destroyed while its picture loaded.
  if (image && !loaded.empty()) image.SetSprite(loaded);
}

const AvatarFrame* GetAvatarFrame(const std::string& id) {
  for (const AvatarFrame& frame : AvatarFrames()) {
    if (frame.id == id) return &frame;
  }
  return nullptr;
}

const std::vector<AvatarFrame>& AvatarFrames() { return Values().avatarFrame; }

const std::vector<engine::Sprite>& Avatars() { return Values().Avatars; }

}  // namespace GameUtil
