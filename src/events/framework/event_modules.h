// The live events' checks that the main screen runs.
#pragma once

namespace UIManager {

/// Loads each controller-based event whose module is due and binds its main-screen button.
void UnLockModuleData(bool isUpgrade);
/// The chest ladder within its dates, from the week events' level.
void CheckChestActivityActive();

}  // namespace UIManager
