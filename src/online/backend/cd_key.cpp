// The gift-code request of the settings page.
#include "core/config/deployment.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/net/http.h"
#include "online/backend/qv_interface.h"

namespace QVInterface {
namespace {

constexpr int kTipSize = 43;
constexpr int kAnswerOk = 200;

}  // namespace

// Posts the code through the engine's HTTP call directly instead of HttpManager, so the
// token-error rule does not run here: a 401 reply shows its message as a tip and neither restarts
// the game nor sends an error record.
engine::Routine CheckCdKey(std::string code, Vec2 pos) {
  engine::HttpRequest request{.method = "POST",
                              .url = GameConfig::HttpAddress() + "mini-game/api/client/member/exchangeCode/receive",
                              .headers = {{"Authorization", GameData::Run().token}},
                              .body = Json::Object({{"code", code}}).Dump()};
  engine::HttpCall call = engine::SendHttp(request);
  co_await engine::Answered(call);
  // The outcome is judged by the body alone. An exchange that brought back no JSON object, for
  // whatever reason, ends in the general tip, and the response's error text goes only to the log.
  const Json reply = Json::TryParse(call.Response().body);
  if (!reply.IsObject()) {
    engine::LogWarning("the gift-code answer could not be read: {}", call.Response().error);
    GameUtil::ShowTip("兑换码异常", pos, kTipSize);
    co_return;
  }
  if (reply["code"].Int() == kAnswerOk) {
    GameUtil::ShowTip("兑换成功请前往邮箱查看", pos, kTipSize);
  } else {
    // The backend's own words, shown as they stand.
    GameUtil::ShowTip(engine::EscapeTags(reply["msg"].String()), pos, kTipSize);
  }
}

}  // namespace QVInterface
