// Stand-ins for the backend client and the SDK bridges, until they are built: a guest account logs in at once, the
// local save is played, every request is dropped. Delete this file when the real ones land.
#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/motion/tween.h"
#include "engine/platform/system.h"
#include "online/backend/qv_interface.h"
#include "online/backend/web_socket_controller.h"
#include "online/sdk/krov_agent.h"
#include "online/sdk/sdk_controller.h"
#include "online/shop/pack_goods.h"
#include "online/shop/pay_gear_controller.h"
#include "online/shop/vorsk_interface.h"

namespace {

struct Entry {
  bool loginFinished = false;
  bool configFinished = false;
};

int64_t ServerTimeMs() { return engine::DeviceTime() * 1000; }

}  // namespace

namespace KROVAgent {

void Login(Answer answer) {
  // TODO(unbuilt)
  engine::After(engine::RunScope(), 0, [answer] {
    answer(true, Json::Object({{"token", "guest"}, {"userId", GameConfig::Deploy().defaultUserId}}).Dump());
  });
}

void SetLogoutCallback(Answer) {
  // TODO(unbuilt)
}

void Logout() {
  // TODO(unbuilt)
  engine::RequestRestart();
}

void SetRoleInfo(const RoleInfo&, const std::string&) {
  // TODO(unbuilt)
}

}  // namespace KROVAgent

namespace QVInterface {

engine::Routine KROVLogin(engine::Action callback) {
  // TODO(unbuilt)
  GameData::Run().mId = GameData::Run().uId;
  GameData::ClearDocuments();
  TimerManager::Clock().lastSaveT = GameData::GetSaveT();
  GameData::GetSaveData();
  if (callback) callback();
  engine::RunState<Entry>().loginFinished = true;
  CheckLoaded(ServerTimeMs());
  co_return;
}

engine::Routine GetConfigList() {
  // TODO(unbuilt)
  engine::RunState<Entry>().configFinished = true;
  CheckLoaded(ServerTimeMs());
  co_return;
}

void CheckLoaded(int64_t timestampMs) {
  // TODO(unbuilt)
  const Entry& entry = engine::RunState<Entry>();
  if (!entry.loginFinished || !entry.configFinished) return;
  const bool deviceTime = GameConfig::CloudInt("localTimeSwitch") == 1;
  TimerManager::SetNow(deviceTime ? engine::DeviceTime() : timestampMs / 1000);
  TimerManager::LoadMain();
}

engine::Routine GetEventList() {
  // TODO(unbuilt)
  co_return;
}

engine::Routine CreateGiveGiftCompensation() {
  // TODO(unbuilt)
  co_return;
}

engine::Routine SendCloudSaveData() {
  // TODO(unbuilt)
  co_return;
}

engine::Routine SendPlotData() {
  // TODO(unbuilt)
  co_return;
}

engine::Routine SendRecord(std::string, std::string, std::string) {
  // TODO(unbuilt)
  co_return;
}

void PushEvent(const std::string&, int, int) {
  // TODO(unbuilt)
}

void PushEventStr(const std::string&, const std::string&, int) {
  // TODO(unbuilt)
}

}  // namespace QVInterface

namespace SDKController {

void Init() {
  // TODO(unbuilt)
}

void CreateRewardedVideoAd() {}

void PlayCustomAd(bool) {}

}  // namespace SDKController

namespace WebSocketController {

void Init() {
  // TODO(unbuilt)
}

}  // namespace WebSocketController

namespace VorskInterface {

engine::Routine PushLoginEvent() { co_return; }

}  // namespace VorskInterface

namespace GameData {

void BuyStarterPack() {
  // TODO(unbuilt)
}

void BuyVipPack(int) {
  // TODO(unbuilt)
}

void BuyWeeklyPack() {
  // TODO(unbuilt)
}

void RefreshFreeGood() {
  // TODO(unbuilt)
}

void RefreshHotSale() {
  // TODO(unbuilt)
}

}  // namespace GameData

namespace PayGearController {

bool CheckShowShopPop() {
  // TODO(unbuilt)
  return false;
}

}  // namespace PayGearController
