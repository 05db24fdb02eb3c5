// A long list's rows built in turn: at once those that fill its view, then a few a frame, so that a window's first
// opening builds what the player sees and the rest follows while the window pops in.
#pragma once

#include <functional>

#include "engine/base/scope.h"
#include "engine/scene/widgets.h"

namespace ui {

/// Builds rows 0 to `count` - 1 of the list `view` with `build`, in order: at once as many as fill the view, then
/// `perFrame` a frame while `owner` lives, sooner than a drag can bring them into view. Returns how many were built
/// at once.
int BuildRowsInTurn(engine::Scope owner, const engine::ScrollView& view, int count, int perFrame,
                    std::function<void(int row)> build);

}  // namespace ui
