// The two requests that stand between the channel login and the game: the backend login, which also decides whether
// the local save or the cloud copy is played, and the remote switches. The answer that is handled second enters.
// A start-up that gets no usable answer stays on the login screen with a word and a button to try again; the
// backend's own refusals stop the game where it is, as they always did.
#include <fmt/core.h>

#include <utility>

#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/config/game_config.h"
#include "core/login/login.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/start_marks.h"
#include "engine/motion/clock.h"
#include "events/calendar_dispatch.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "online/backend/start_up_retry.h"
#include "ui/window_registry.h"

namespace QVInterface {
namespace {

constexpr int kCodeOk = 200;
/// The backend is down for maintenance.
constexpr int kCodeMaintenance = 100017;
/// This version of the app is too old.
constexpr int kCodeUpdate = 100020;

struct Entry {
  bool loginFinish = false;
  bool configFinish = false;
  /// A cloud copy was taken: it goes up again once the game has entered, and not before.
  bool uploadOnEntry = false;
};

Entry& Flags() { return engine::RunState<Entry>(); }

/// A hard stop: time and sound stand still on the login screen.
void Freeze() {
  LoadingPage::ShowLoading(false);
  engine::SetTimeScale(0);
  engine::SetAudioPaused(true);
}

/// A date and time of the backend as Unix seconds; 0 for none (a new account sends the epoch or nothing).
int64_t BackendTime(const Json& value) {
  if (!value.IsString()) return 0;
  return engine::ParseDateTime(value.String()).value_or(0);
}

std::string DeviceDateTime(int64_t time) { return engine::FormatLocalTime(time, "yyyy-MM-dd HH:mm:ss"); }

/// The reply's server time; the device's when a reply lacks it, so that the clock never starts at 1970.
int64_t ServerTimeMs(const Json& reply) {
  const int64_t timestamp = reply["timestamp"].Long();
  return timestamp > 0 ? timestamp : engine::DeviceTime() * 1000;
}

void Entered(const engine::Action& callback, int64_t timestampMs) {
  if (callback) callback();
  Flags().loginFinish = true;
  CheckLoaded(timestampMs);
}

void TakeCloudCopy(int64_t cloudTime, int64_t timestampMs, engine::Action callback) {
  GameData::ReportBrokenSave();
  engine::Action done = [callback, timestampMs] {
    if (!GameData::HasSave()) GameData::GetSaveData();
    Flags().uploadOnEntry = true;
    Entered(callback, timestampMs);
  };
  engine::Action failed = [] { StartUpRetry::Show(); };
  engine::Start(TimerManager::Scope(), GetReadConfig(cloudTime, std::move(done), std::move(failed)));
}

void OnLogin(const Json& reply, const engine::Action& callback) {
  engine::StartMark("backend login answered");
  const int code = reply["code"].Int();
  if (code == kCodeMaintenance) {
    engine::Start(TimerManager::Scope(), ShowSystemConfig());
    return;
  }
  if (code == kCodeUpdate) {
    LoadingPage::ShowLoading(false);
    engine::SetAudioPaused(true);
    Login::ShowUpdateWindow();
    return;
  }
  if (code != kCodeOk) {
    engine::LogWarning("the backend refused the login with code {}: {}", code, reply["msg"].String());
    Freeze();
    return;
  }
  const Json data = reply["data"];
  GameData::RunData& run = GameData::Run();
  if (data["jwtToken"].String().empty() || data["memberId"].String().empty()) {
    engine::LogWarning("the backend's login answer holds no account");
    StartUpRetry::Show();
    return;
  }
  run.token = data["jwtToken"].String();
  run.mId = data["memberId"].String();
  run.totalRecharge = data["totalRecharge"].Int();

  GameData::ClearDocuments();
  const int64_t localTime = GameData::GetSaveT();
  TimerManager::Clock().lastSaveT = localTime;
  const int64_t cloudTime = BackendTime(data["readConfigLastTime"]);
  const int64_t timestampMs = ServerTimeMs(reply);
  if (cloudTime <= localTime) {
    GameData::GetSaveData();
    Entered(callback, timestampMs);
    return;
  }
  engine::Start(TimerManager::Scope(), SendRecord("读取云存档",
                                                  fmt::format("本地存档时间{}---云存档时间{}",
                                                              DeviceDateTime(localTime), DeviceDateTime(cloudTime)),
                                                  ""));
  TakeCloudCopy(cloudTime, timestampMs, callback);
}

void OnSwitches(const Json& reply) {
  engine::StartMark("switches answered");
  if (reply["code"].Int() != kCodeOk || !reply["data"].IsArray()) {
    engine::LogWarning("the remote switches did not come (code {}): {}", reply["code"].Int(), reply["msg"].String());
    StartUpRetry::Show();
    return;
  }
  for (const Json& entry : reply["data"].Items()) {
    const Json name = entry["englishFieldName"];
    if (!name.IsString() || name.String().empty()) continue;
    if (!GameConfig::AddCloudSwitch(name.String(), entry["defaultValue"].Clone())) {
      engine::LogWarning("the switch {} came twice; its first value stands", name.String());
    }
  }
  Flags().configFinish = true;
  CheckLoaded(ServerTimeMs(reply));
}

void OnSystemConfig(const Json& reply) {
  int64_t start = 0;
  int64_t end = 0;
  for (const Json& entry : reply["data"].Items()) {
    const std::string name = entry["englishFieldName"].String();
    if (name == "stopServiceStartTime") start = BackendTime(entry["defaultValue"]);
    if (name == "stopServiceEndTime") end = BackendTime(entry["defaultValue"]);
  }
  // The game clock does not run yet; the server's time says whether the window is open.
  const int64_t now = ServerTimeMs(reply) / 1000;
  if (start < now && now < end) {
    engine::LogWarning("the backend is down for maintenance");
    Freeze();
  } else {
    StartUpRetry::Show();
  }
}

}  // namespace

engine::Routine KROVLogin(engine::Action callback) {
  const GameData::RunData& run = GameData::Run();
  const GameConfig::Deployment& deployment = GameConfig::Deploy();
  const Json body = Json::Object({{"token", run.vorskToken},
                                  {"userId", run.uId},
                                  {"appId", deployment.appId},
                                  {"channelId", deployment.channelId},
                                  {"iv", run.lastVersion}});
  HttpManager::Reply answered = [callback](const Json& reply) { OnLogin(reply, callback); };
  HttpManager::Failure failed = [](const std::string&) { StartUpRetry::Show(); };
  engine::Routine request = HttpManager::PostRequest(MainApi() + "loginAuth/v2/loginByTokenWithTapVorskeV1", body,
                                                     Json(), std::move(answered), std::move(failed));
  co_await request;
}

engine::Routine GetConfigList() {
  HttpManager::Reply answered = [](const Json& reply) { OnSwitches(reply); };
  HttpManager::Failure failed = [](const std::string&) { StartUpRetry::Show(); };
  engine::Routine request =
      HttpManager::GetRequest(MainApi() + fmt::format("game/config/appid/{}/show", GameConfig::Deploy().appId), Json(),
                              std::move(answered), std::move(failed));
  co_await request;
}

void CheckLoaded(int64_t timestampMs) {
  const Entry& entry = Flags();
  if (!entry.loginFinish || !entry.configFinish) return;
  const bool deviceTime = GameConfig::CloudInt("localTimeSwitch") == 1;
  TimerManager::SetNow(deviceTime ? engine::DeviceTime() : timestampMs / 1000);
  TimerManager::LoadMain();
  if (std::exchange(Flags().uploadOnEntry, false)) engine::Start(TimerManager::Scope(), SendCloudSaveData());
}

engine::Routine ShowSystemConfig() {
  HttpManager::Reply answered = [](const Json& reply) { OnSystemConfig(reply); };
  HttpManager::Failure failed = [](const std::string&) { StartUpRetry::Show(); };
  engine::Routine request =
      HttpManager::GetRequest(MainApi() + "system/config/show", Json(), std::move(answered), std::move(failed));
  co_await request;
}

engine::Routine GetEventList() {
  HttpManager::Reply answered = [](const Json& reply) { EventCalendar::OnEventList(reply); };
  // Without a calendar the events keep the windows they have, and the steps after the calendar still run.
  HttpManager::Failure failed = [](const std::string&) { EventCalendar::OnEventList(Json()); };
  engine::Routine request = HttpManager::GetRequest(MainApi() + "game/activity/appid/" + GameConfig::Deploy().appId,
                                                    Json(), std::move(answered), std::move(failed));
  co_await request;
}

}  // namespace QVInterface
