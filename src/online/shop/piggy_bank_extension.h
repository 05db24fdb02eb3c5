// The piggy bank, as the main screen reaches it.
#pragma once

namespace PiggyBankExtension {

/// Starts a new 7-day period once the current one has passed, paying out first a bank that was bought and filled but
/// never broken; whether a period started.
bool CheckRefreshData();
/// Whether the bank takes coins in this period.
bool CheckAddPigBankCollect();
/// Closes the bank for the period.
void AchieveTheGear();
/// A test hook: progress for the piggy bank while it is open.
void PigBankTest();

}  // namespace PiggyBankExtension
