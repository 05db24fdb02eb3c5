// The records that players share or that outlive the device: the season rankings, the card gifts and the features'
// draws. The rank score travels encrypted under the key agreed with the backend.
#include <fmt/core.h>

#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/config/game_config.h"
#include "engine/base/log.h"
#include "engine/codec/codec.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"

namespace QVInterface {
namespace {

constexpr int kCodeOk = 200;

// Looks at the code alone. A caller that needs "data" tests its shape too: AskRanking wants an
// object, GetRewardRecord an array.
bool IsOk(const Json& reply) { return reply["code"].Int() == kCodeOk; }

/// A ranking is handed on only when it came: a refusal or a lost answer is a failed request to the caller.
engine::Routine AskRanking(std::string path, Reply callback, engine::Action failed) {
  // `failed` is copied into this lambda and into `lost`, because a request can end badly through
  // either one. A reply with code 200 whose "data" is not an object also counts as failed.
  HttpManager::Reply answered = [callback, failed](const Json& reply) {
    if (IsOk(reply) && reply["data"].IsObject()) {
      if (callback) callback(reply["data"]);
    } else if (failed) {
      failed();
    }
  };
  HttpManager::Failure lost = [failed](const std::string&) {
    if (failed) failed();
  };
  engine::Routine request =
      HttpManager::GetRequest(MainApi() + path, HttpManager::AuthHead(), std::move(answered), std::move(lost));
  co_await request;
}

// Wraps `callback` so that it sees only replies with code 200, and then the whole reply, where
// AskRanking passes on just "data". Any other code is dropped without telling the caller.
HttpManager::Reply WhenOk(Reply callback) {
  return [callback](const Json& reply) {
    if (IsOk(reply) && callback) callback(reply);
  };
}

}  // namespace

// Encrypts first, then encodes, so that the bytes can travel as a JSON string. An empty cipher is
// logged and still encoded, which gives an empty string.
std::string AesEncrypt(const std::string& text) {
  const std::string cipher = engine::AesEncrypt(GameConfig::Deploy().rankKey, text);
  if (cipher.empty()) engine::LogError("the rank key must have 16 bytes");
  return engine::Base64Encode(cipher);
}

// The score is wrapped twice: the inner record becomes JSON text, AesEncrypt turns that into
// Base64, and the outer body carries the result as its "data" string. The reply handler is empty,
// so the caller learns no outcome.
engine::Routine SaveRankInfoByEncrypt(std::string type, int id, int point) {
  const Json record = Json::Object({{"type", type}, {"activityId", id}, {"score", point}});
  const Json body = Json::Object({{"data", AesEncrypt(record.Dump())}});
  engine::Routine request = HttpManager::PostRequest(MainApi() + "member/activity/saveRankInfoByEncrypt", body,
                                                     HttpManager::AuthHead(), HttpManager::Reply());
  co_await request;
}

engine::Routine GetRankSort100(Reply callback, engine::Action failed) {
  engine::Routine request =
      AskRanking(fmt::format("member/activity/{}/rank/total/sort100/info", GameConfig::Season().id),
                 std::move(callback), std::move(failed));
  co_await request;
}

// The `08d` format pads the date to eight digits, so a seven-digit number would gain one leading
// zero in the path.
engine::Routine GetRankDailyGroup(int date, Reply callback, engine::Action failed) {
  engine::Routine request =
      AskRanking(fmt::format("member/activity/{}/rank/day/{:08d}/group/info", GameConfig::Season().id, date),
                 std::move(callback), std::move(failed));
  co_await request;
}

engine::Routine GetGiveCardRecord(Reply callback) {
  engine::Routine request = HttpManager::GetRequest(MainApi() + "member/card/giveRecord", HttpManager::AuthHead(),
                                                    WhenOk(std::move(callback)));
  co_await request;
}

engine::Routine GetReceiveCardRecord(Reply callback) {
  engine::Routine request = HttpManager::GetRequest(MainApi() + "member/card/receiveRecord", HttpManager::AuthHead(),
                                                    WhenOk(std::move(callback)));
  co_await request;
}

// The array goes out as JSON text inside the "data" string, not as a nested array.
engine::Routine SaveRewardRecord(Json records) {
  const Json body = Json::Object({{"data", records.Dump()}});
  engine::Routine request = HttpManager::PostRequest(MainApi() + "member/card/draw/batchSave", body,
                                                     HttpManager::AuthHead(), HttpManager::Reply());
  co_await request;
}

engine::Routine GetRewardRecord(Reply callback, engine::Action failed) {
  // Unlike a ranking, "data" must be an array here. An empty array still counts as success and
  // reaches `callback`, so "no draws" and "no answer" stay distinct.
  HttpManager::Reply answered = [callback, failed](const Json& reply) {
    if (IsOk(reply) && reply["data"].IsArray()) {
      if (callback) callback(reply["data"]);
    } else if (failed) {
      failed();
    }
  };
  HttpManager::Failure lost = [failed](const std::string&) {
    if (failed) failed();
  };
  engine::Routine request = HttpManager::GetRequest(MainApi() + "member/card/draw/last50", HttpManager::AuthHead(),
                                                    std::move(answered), std::move(lost));
  co_await request;
}

}  // namespace QVInterface
