// The cloud copy: both documents and their save time, gzip-packed, as one file per member at the backend.
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/codec/codec.h"
#include "engine/storage/stored_settings.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"

namespace QVInterface {
namespace {

constexpr int kCodeOk = 200;

/// The copy as the backend holds it: Base64 of the gzip, or (from older uploads) the JSON itself.
Json Unpack(const std::string& data) {
  if (const std::optional<std::string> packed = engine::Base64Decode(data)) {
    if (const std::optional<std::string> text = engine::Gunzip(*packed)) {
      if (const Json document = Json::TryParse(*text); document.IsObject()) return document;
    }
  }
  return Json::TryParse(data);
}

/// Puts a downloaded copy in place and stores it at once, with the cloud's time as its save time, so that a quit
/// before the first write keeps the copy and does not count as newer than it. False when it is no usable save.
bool Apply(const Json& document, int64_t cloudTime) {
  if (!document.IsObject() || !GameData::TakeCloudCopy(document["PlayerData"], document["ChessBoard"])) return false;
  GameData::SavePlayer();
  GameData::SaveBoard();
  engine::StoredSettings::Set("SaveT" + GameData::SaveKeySuffix(), std::to_string(cloudTime));
  return true;
}

}  // namespace

std::string Compress(const std::string& text) { return engine::Gzip(text); }

engine::Routine GetReadConfig(int64_t cloudTime, engine::Action done, engine::Action failed) {
  HttpManager::Reply answered = [cloudTime, done, failed](const Json& reply) {
    // A reply without its text is no answer; an empty text is an empty copy.
    if (reply["code"].Int() != kCodeOk || !reply["data"].IsString()) {
      if (failed) failed();
      return;
    }
    const std::string data = reply["data"].String();
    if (!data.empty() && !Apply(Unpack(data), cloudTime)) {
      engine::LogWarning("the cloud copy cannot be read; it counts as empty");
      engine::Start(TimerManager::Scope(), SendRecord("云存档无法读取", "云存档无法解析或缺少存档内容", ""));
    }
    if (done) done();
  };
  HttpManager::Failure lost = [failed](const std::string&) {
    if (failed) failed();
  };
  engine::Routine request = HttpManager::GetRequest(MainApi() + "member/getReadConfig", HttpManager::AuthHead(),
                                                    std::move(answered), std::move(lost));
  co_await request;
}

engine::Routine SendCloudSaveData() {
  const Json document = Json::Object({{"PlayerData", GameData::PlayerData()},
                                      {"ChessBoard", GameData::ChessBoard()},
                                      {"readConfigLastTime", GameData::GetSaveT()}});
  HttpManager::Form form{.field = "file", .fileName = "read_config.json", .data = Compress(document.Dump())};
  engine::Routine request = HttpManager::PostRequest(MainApi() + "member/setReadConfigV5", std::move(form),
                                                     HttpManager::AuthHead(), HttpManager::Reply());
  co_await request;
}

}  // namespace QVInterface
