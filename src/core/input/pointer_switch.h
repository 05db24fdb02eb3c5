// The switch that lets the town map and the board read the pointer. Windows, the main load and the area change set
// it, the town map and the board read it; a full-screen event page blocks it apart from the flag, so that the flag
// set meanwhile still holds once the page has gone.
#pragma once

namespace PointerSwitch {

/// Whether the town map and the board read the pointer: the flag, unless a block holds.
bool MouseEnable();
/// Sets the flag only; a block still holds.
void SetMouseEnable(bool enable);
bool Blocked();
void SetBlocked(bool block);

}  // namespace PointerSwitch
