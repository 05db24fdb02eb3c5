// The piggy bank, as the main screen reaches it.
#pragma once

namespace PiggyBankExtension {

/// Starts a new 7-day period once the current one has passed.
void CheckRefreshData();
/// A test hook: progress for the piggy bank while it is open.
void PigBankTest();

}  // namespace PiggyBankExtension
