// A tree's pictures drawn side by side on the pictures' threads just before the tree shows, where its showing would
// draw them one after another on the game's thread: what a window's first opening spends most on.
#pragma once

#include "engine/scene/node.h"

class QQuickItem;

namespace engine {

/// Draws ahead the pictures that `root` will show once it shows itself: those under it whose own flags are on, at the
/// size they have now. Showing them then waits for those drawings, or draws one itself while it still waits for a
/// thread, so that the tree shows exactly as it would have. For a window that waits hidden before it pops in.
void DrawShownPicturesAhead(const Node& root);

/// The same for an item about to enter a shown part of the scene (a layout just built), which shows with it when its
/// own flag is on. Internal to the engine.
void DrawShownPicturesAhead(QQuickItem* item);

}  // namespace engine
