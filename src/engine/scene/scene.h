// The scene's root, and making nodes from layouts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// Fills the design size.
Node SceneRoot();

/// A layout's key is the base name of its file, anywhere under assets/ui: "ConfirmPage" is ConfirmPage.qml.
bool HasLayout(std::string_view key);

/// Builds the layout as the last child of `parent`, named after its key. A missing or broken layout is a logged error
/// and gives a null node. A layout built `hidden` enters the scene with its own flag off, so that it draws nothing
/// (no picture, no outline) until it is shown.
Node Instantiate(std::string_view key, const Node& parent, bool hidden = false);

/// The same on the next frame, unless `owner` has ended by then. `done` gets a null node on failure.
void InstantiateLater(Scope owner, std::string key, Node parent, std::function<void(Node)> done, bool hidden = false);

/// From now on, each layout compiled from its file is noted by its key, until `EndNotingLayouts`.
void BeginNotingLayouts();
/// Ends the noting: the layouts compiled since, in their order, as text for `LoadLayoutsAhead`; empty when nothing was
/// being noted.
std::string EndNotingLayouts();
/// Has the layouts of `noted` (a text of `EndNotingLayouts`) compiled on the layouts' loading thread while the game's
/// thread goes on: building one of them then waits only for what is left of its compiling. A key no longer known, or
/// a text that is no such list, is passed over.
void LoadLayoutsAhead(std::string_view noted);
/// Lets go of what was loaded ahead; a layout that nothing built is compiled again when it is.
void ForgetLayoutsAhead();

/// Gives back to the system what destroyed layouts held, at the end of the frame once their items have been deleted:
/// their script objects are collected, compiled layouts that build nothing any more are let go of, the pictures that
/// they showed are let go down to a small allowance, and the freed heap is returned. A few milliseconds; for a moment
/// when nothing is being drawn in a hurry, such as a window's unloading.
void ReturnFreedMemory();

}  // namespace engine
