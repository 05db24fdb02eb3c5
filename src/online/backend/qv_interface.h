// The backend client: one asynchronous routine per endpoint, and the analytics events that nothing waits for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/scope.h"
#include "engine/json/json.h"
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

// ---- The settings and profile pages ----

/// Redeems a gift code; the answer shows as a tip at `pos`.
engine::Routine CheckCdKey(std::string code, Vec2 pos);
/// The account's profile; `callback` gets the whole answer when its code is 200, `failCall` any other code.
engine::Routine GetProfileInfo(std::function<void(Json)> callback, engine::Action failCall);
/// Stores the chosen avatar's number with the account.
engine::Routine SaveUserInfoLocal(int appIcon);

// ---- Analytics: sent, never awaited. `source` -1 sends no level and no source ----

void PushEvent(const std::string& key, int value, int source);
void PushEventStr(const std::string& key, const std::string& msg, int source);

}  // namespace QVInterface
