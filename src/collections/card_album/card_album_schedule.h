// The older card album's window, the calendar's card entry: a new album when the saved one is another, and the
// album button's dot. Nothing calls the check today.
#pragma once

#include "engine/json/json.h"

namespace UIManager {

/// Shows the album within its window and starts a new one when the saved code names another album.
void CheckCardActive();
/// The dot lights while some card owned has its reward unclaimed.
void CheckCardRedPoint();

}  // namespace UIManager

namespace CardAlbum {

/// Whether some card of some group of some season in `collect` is owned while its reward bit is clear.
bool HasUnclaimedCard(const Json& collect);

}  // namespace CardAlbum
