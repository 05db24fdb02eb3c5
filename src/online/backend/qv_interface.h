// The backend client: one asynchronous routine per endpoint, and the analytics events that nothing waits for.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/scope.h"
#include "engine/motion/routine.h"

namespace QVInterface {

// ---- Entering the game ----

/// The backend login; picks the local or the cloud copy of the save. `callback` runs when the local copy is taken.
engine::Routine KROVLogin(engine::Action callback);
/// The remote switches.
engine::Routine GetConfigList();
/// Enters the game once both the login and the switches have answered: sets the clock from the server's time in
/// milliseconds (or from the device with the switch "localTimeSwitch" at 1) and runs the main load.
void CheckLoaded(int64_t timestampMs);

// ---- Requests of the main load and the clock ----

/// The live-event calendar; its answer configures the events.
engine::Routine GetEventList();
/// Asks the backend to mail a new player's welcome gift.
engine::Routine CreateGiveGiftCompensation();
/// Uploads both documents as the cloud copy.
engine::Routine SendCloudSaveData();
/// Uploads the change log; removes only the records that it sent.
engine::Routine SendPlotData();
/// A client log record, such as the report of a damaged local save.
engine::Routine SendRecord(std::string type, std::string content, std::string url);

// ---- Analytics: sent, never awaited. `source` -1 sends no level and no source ----

void PushEvent(const std::string& key, int value, int source);
void PushEventStr(const std::string& key, const std::string& msg, int source);

}  // namespace QVInterface
