// The calendar decoration event's window: its steps, each with its decorations, and the final reward.
#pragma once

namespace MainDecorActivityWindow {

/// Marks entry `index` of step `group` exchanged in the loaded window; nothing without one.
void RefreshRedeemList(int group, int index);
/// Opens step `group` in the loaded window.
void UnlockNextStep(int group);

}  // namespace MainDecorActivityWindow
