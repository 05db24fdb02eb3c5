// The season pass's settlement at its end, as the main screen's tick runs it.
#pragma once

namespace GameData {

/// Grants every unclaimed step reward up to the reached step and marks the season settled.
void ReceiveAllSeasonReward();

}  // namespace GameData
