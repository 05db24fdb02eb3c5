// The backend client: one asynchronous routine per endpoint, and the analytics events that nothing waits for. Start
// a routine on the game clock's scope (`engine::Start(TimerManager::Scope(), ...)`) unless a page waits for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/scope.h"
#include "engine/json/json.h"
#include "engine/motion/routine.h"

namespace QVInterface {

using Reply = std::function<void(const Json& reply)>;

// ---- Where the backend is ----

/// The base of every backend request, "mini-game/api/client/" included.
std::string MainApi();
/// The same on the analytics and change-log server.
std::string LogApi();
/// The push channel's base; the member id follows it.
std::string SocketBase();

// ---- Entering the game ----

/// The backend login; picks the local or the cloud copy of the save. `callback` runs once a save is loaded.
engine::Routine KROVLogin(engine::Action callback);
/// The remote switches.
engine::Routine GetConfigList();
/// Enters the game once both the login and the switches have answered: sets the clock from the server's time in
/// milliseconds (or from the device with the switch "localTimeSwitch" at 1) and runs the main load.
void CheckLoaded(int64_t timestampMs);
/// Asks for the maintenance window after a login was turned away for it; inside it the game stops.
engine::Routine ShowSystemConfig();
/// The live-event calendar; its answer configures the events.
engine::Routine GetEventList();

// ---- The cloud copy ----

/// Downloads the cloud copy, which the login found newer than the local save (`cloudTime`), and stores it as the
/// save with that time. `done` runs once it is applied, also when the copy is empty or unreadable (the save then
/// stays as it was); `failed` when no usable answer came.
engine::Routine GetReadConfig(int64_t cloudTime, engine::Action done, engine::Action failed);
/// Uploads both documents as the cloud copy.
engine::Routine SendCloudSaveData();
/// The gzip of the text.
std::string Compress(const std::string& text);

// ---- Analytics, the change log and error records: sent, never awaited ----

/// `source` -1 sends no level and no source.
void PushEvent(const std::string& key, int value, int source);
void PushEventStr(const std::string& key, const std::string& msg, int source);
/// Uploads the change log; removes only the records that it sent.
engine::Routine SendPlotData();
/// A client log record, such as the report of a damaged local save.
engine::Routine SendRecord(std::string type, std::string content, std::string url);
/// The same about an order.
engine::Routine SendRecord2(std::string type, std::string content, std::string orderId, std::string url);

// ---- Mail, gift codes, the profile, nicknames and share grants ----

/// Lights the mail button's dot when unread mail waits.
engine::Routine GetMailCount();
/// The mail of the last three months; `callback` gets the whole reply on success. The loading overlay that the
/// mailbox shows meanwhile goes when the request ends, however it ends.
engine::Routine GetMailList(Reply callback);
/// Marks one mail read, under the loading overlay; `callback` gets the whole reply on success.
engine::Routine SetMailState(int64_t id, Reply callback);
/// Asks the backend to mail a new player's welcome gift, then counts the unread mail.
engine::Routine CreateGiveGiftCompensation();
/// Redeems a gift code; the outcome is a floating tip at `position`.
engine::Routine CheckCdKey(std::string code, Vec2 position);
/// Stores the chosen avatar with the account.
engine::Routine SaveUserInfoLocal(int appIcon);
/// The account's profile; `callback` gets the whole reply when it is good (its "data"."icon" is the address of the
/// account's picture), `failCall` runs otherwise, also when no reply came.
engine::Routine GetProfileInfo(std::function<void(Json)> callback, engine::Action failCall);
/// Four random nicknames; `callback` gets the whole reply on success.
engine::Routine GetNameBank(Reply callback);
/// The share grants {"unGrant", "alreadyGrant"}; `callback` gets the reply's "data". The overlay goes at the end.
engine::Routine GetShareList(Reply callback);

// ---- Rankings and card and draw records ----

/// Sets the player's "day" or "total" score of a season; sent encrypted.
engine::Routine SaveRankInfoByEncrypt(std::string type, int id, int point);
/// The season's top 100 and the player's own entry; `callback` gets "data" only from a good reply, and `failed`
/// runs otherwise.
engine::Routine GetRankSort100(Reply callback, engine::Action failed = {});
/// The ranking of one day (yyyyMMdd) in the player's group; as above.
engine::Routine GetRankDailyGroup(int date, Reply callback, engine::Action failed = {});
/// The card gifts given and received; `callback` gets the whole reply on success.
engine::Routine GetGiveCardRecord(Reply callback);
engine::Routine GetReceiveCardRecord(Reply callback);
/// Stores a feature's draws (what a draw paid, kept beyond the device): an array of {"rewardId", "rewardNum",
/// "rewardTime", "activityCode"}; the code tells the feature's editions apart.
engine::Routine SaveRewardRecord(Json records);
/// The last 50 draws; `callback` gets the "data" array on success, and `failed` runs on any other outcome.
engine::Routine GetRewardRecord(Reply callback, engine::Action failed = {});
/// The Base64 of the text's AES encryption under the rank key.
std::string AesEncrypt(const std::string& text);

}  // namespace QVInterface
