// The piggy bank, as the board's orders feed it.
#pragma once

namespace PiggyBankExtension {

/// Whether the piggy bank takes coins now.
bool IsOpen();

}  // namespace PiggyBankExtension

namespace GameData {

/// Puts coins into the piggy bank.
void ChangeBankProgress(int amount);

}  // namespace GameData
