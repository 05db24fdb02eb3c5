// What the game tells its backend without waiting: analytics events, the change log of the player document, and
// error records of requests, saves and orders.
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/base/calendar.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"

namespace QVInterface {
namespace {

constexpr int kNoSource = -1;

// Completes the record and starts its upload without waiting for it. With source 3 the record
// gains "level" from the player document and "sourceId" 3; with -1 it gains neither.
void SendEvent(Json record, int source) {
  if (source != kNoSource) {
    record.Set("level", GameData::PlayerData()["Level"].Int());
    record.Set("sourceId", source);
  }
  // The record travels as JSON text inside "data"; `isEncrypt` 0 accompanies text that is not
  // encrypted here.
  const Json body = Json::Object({{"data", record.Dump()}, {"isEncrypt", 0}});
  engine::Start(TimerManager::Scope(), HttpManager::PostRequest(LogApi() + "member/event/saveByEncrypt", body,
                                                                HttpManager::AuthHead(), HttpManager::Reply()));
}

// The day is that of the game clock, written as local time. The caller adds the message field
// before SendEvent.
Json EventRecord(const std::string& key) {
  return Json::Object(
      {{"date", engine::FormatLocalTime(TimerManager::NowT(), "yyyyMMdd")}, {"eventType", ""}, {"eventKey", key}});
}

}  // namespace

void PushEvent(const std::string& key, int value, int source) {
  Json record = EventRecord(key);
  record.Set("msg", value);
  SendEvent(record, source);
}

// Text goes under "msgStr" and numbers under "msg", so each field keeps one type.
void PushEventStr(const std::string& key, const std::string& msg, int source) {
  Json record = EventRecord(key);
  record.Set("msgStr", msg);
  SendEvent(record, source);
}

engine::Routine SendPlotData() {
  const Json log = GameData::Run().dataList;
  if (log.Empty()) co_return;
  // Records added while the upload is on its way stay for the next one.
  const int sent = log.Size();
  const Json body = Json::Object({{"data", log.Dump()}, {"isEncrypt", 0}});
  engine::Routine request = HttpManager::PostRequest(LogApi() + "member/plot/batchSaveKeyByEncrypt", body,
                                                     HttpManager::AuthHead(), HttpManager::Reply());
  co_await request;
  // Takes the count from before the wait, not the present size: with 5 records sent and 2 added
  // meanwhile, the size would be 7 and the 2 unsent ones would go too.
  GameData::DropSentRecords(sent);
}

// OnLogin stores the member id before it starts its cloud-save record, so that record already
// names the account.
engine::Routine SendRecord(std::string type, std::string content, std::string url) {
  const Json body =
      Json::Object({{"type", type}, {"content", content}, {"memberId", GameData::Run().mId}, {"url", url}});
  engine::Routine request =
      HttpManager::PostRequest(MainApi() + "log/record", body, HttpManager::AuthHead(), HttpManager::Reply());
  co_await request;
}

engine::Routine SendRecord2(std::string type, std::string content, std::string orderId, std::string url) {
  const Json body = Json::Object(
      {{"type", type}, {"content", content}, {"memberId", GameData::Run().mId}, {"orderId", orderId}, {"url", url}});
  engine::Routine request = HttpManager::PostRequest(MainApi() + "third/vorske/log/record", body,
                                                     HttpManager::AuthHead(), HttpManager::Reply());
  co_await request;
}

}  // namespace QVInterface
