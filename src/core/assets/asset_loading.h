// Pictures loaded by key outside the scene (cards, decoration choices, renovation previews), and the avatars and avatar
// frames of the profile and the rankings. A load reports on a later frame; loaded pictures stay loaded.
//
//   engine::Start(this, GameUtil::LoadPicture(cardImage, "Card/" + std::to_string(cardId)));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/feedback/game_util_scene.h"
#include "engine/motion/routine.h"
#include "engine/scene/widgets.h"

namespace GameUtil {

/// Loads the picture `key`: `complete` runs first, whatever the outcome, then `success` with the picture or `fail`.
/// Any of them may be empty. Windows load through the window registry, under the same contract.
engine::Routine LoadResourceFromADB(std::string key, engine::Action complete,
                                    std::function<void(const engine::Sprite&)> success, engine::Action fail);
/// Empties the image, shows the loading overlay while the picture loads, hides it, then shows the picture; a key that
/// names no picture leaves the image empty. The overlay is one switch, so the first of several loads to end hides it.
engine::Routine LoadPicture(engine::Image image, std::string key);

/// The first frame of that id, exactly as written; null when there is none.
const AvatarFrame* GetAvatarFrame(const std::string& id);
/// All frames; the profile's choice is an index into them, and entry 0 is "none".
const std::vector<AvatarFrame>& AvatarFrames();
/// The built-in avatars; the profile's choice is an index into them.
const std::vector<engine::Sprite>& Avatars();

}  // namespace GameUtil
