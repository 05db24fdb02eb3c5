// The HTTP transport, as the profile reaches it.
#pragma once

#include <functional>
#include <string>

#include "engine/art/picture.h"
#include "engine/motion/routine.h"

namespace HttpManager {

/// GETs a picture; `callback` gets it, or the empty sprite on any failure.
engine::Routine DownloadImage(std::string url, std::function<void(engine::Sprite)> callback);

}  // namespace HttpManager
