// The main screen's module loader of the timed features.
#pragma once

namespace UIManager {

/// Loads every feature whose module is due (each at most once a run, by its own test), in rank order, after every
/// calendar answer and every level-up; nothing at all while payments are off.
void UnLockModuleData(bool isUpgrade);

}  // namespace UIManager
