// The member's services at the backend: mail, gift codes, the profile, nicknames and the share grants.
#include "core/clock/timer_manager.h"
#include "core/feedback/game_util.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "online/backend/http_manager.h"
#include "online/backend/mail_notice.h"
#include "online/backend/qv_interface.h"
#include "ui/window_registry.h"

namespace QVInterface {
namespace {

constexpr int kCodeOk = 200;
constexpr int kTipSize = 43;

bool IsOk(const Json& reply) { return reply["code"].Int() == kCodeOk; }

/// `callback` gets the whole reply, when it is good.
HttpManager::Reply WhenOk(Reply callback) {
  // Replies with another code are dropped silently here: the caller's callback does not run, and
  // only the token-error rule acts on them.
  return [callback](const Json& reply) {
    if (IsOk(reply) && callback) callback(reply);
  };
}

}  // namespace

// Asks for the number of unread mails and lights the dot from one upwards. A count of 0 leaves the
// dot as it is and does not put it out.
engine::Routine GetMailCount() {
  HttpManager::Reply answered = [](const Json& reply) {
    if (reply["data"].Int() >= 1) MailNotice::ShowRedPoint();
  };
  engine::Routine request =
      HttpManager::GetRequest(MainApi() + "member/email/notRead/count", HttpManager::AuthHead(), std::move(answered));
  co_await request;
}

engine::Routine GetMailList(Reply callback) {
  engine::Routine request = HttpManager::GetRequest(MainApi() + "member/email/thirdMonths", HttpManager::AuthHead(),
                                                    WhenOk(std::move(callback)));
  co_await request;
  // Runs after the request has ended in any way, so the loading page also goes when the callback
  // was skipped for a bad code or a lost request. This routine does not raise the page itself.
  LoadingPage::ShowLoading(false);
}

engine::Routine SetMailState(int64_t id, Reply callback) {
  LoadingPage::ShowLoading(true);
  HttpManager::Reply answered = [callback](const Json& reply) {
    // Lowered before the callback, so that the callback does not run behind the loading page. The
    // second call after the wait covers a request that failed, where this handler is never
    // reached.
    LoadingPage::ShowLoading(false);
    if (IsOk(reply) && callback) callback(reply);
  };
  engine::Routine request = HttpManager::PutRequest(MainApi() + "member/email/setIsRead", Json::Object({{"id", id}}),
                                                    HttpManager::AuthHead(), std::move(answered));
  co_await request;
  LoadingPage::ShowLoading(false);
}

engine::Routine CreateGiveGiftCompensation() {
  HttpManager::Reply answered = [](const Json& reply) {
    engine::LogInfo("welcome mail: {} given", reply["data"].Int());
    // The count is asked for whatever the reply's code, once the backend has answered, so that
    // mail just created can light the dot. It is started as a separate routine because this
    // handler is a plain function and cannot wait.
    engine::Start(TimerManager::Scope(), GetMailCount());
  };
  engine::Routine request = HttpManager::PostRequest(MainApi() + "member/email/createGiveGiftCompensation", Json(),
                                                     HttpManager::AuthHead(), std::move(answered));
  co_await request;
}

// Each outcome ends in a tip at `position`: success, the backend's refusal, or the general one
// when no usable reply came, which includes a request held back because there is no login token.
engine::Routine CheckCdKey(std::string code, Vec2 position) {
  HttpManager::Reply answered = [position](const Json& reply) {
    if (IsOk(reply)) {
      GameUtil::ShowTip("兑换成功请前往邮箱查看", position, kTipSize);
    } else {
      // The backend's own words, shown as they stand.
      GameUtil::ShowTip(engine::EscapeTags(reply["msg"].String()), position, kTipSize);
    }
  };
  HttpManager::Failure failed = [position](const std::string&) { GameUtil::ShowTip("兑换码异常", position, kTipSize); };
  engine::Routine request =
      HttpManager::PostRequest(MainApi() + "member/exchangeCode/receive", Json::Object({{"code", code}}),
                               HttpManager::AuthHead(), std::move(answered), std::move(failed));
  co_await request;
}

engine::Routine SaveUserInfoLocal(int appIcon) {
  // The empty reply handler means the caller learns nothing of the outcome, but a code other than
  // 200 still goes through the token-error rule.
  engine::Routine request = HttpManager::PutRequest(MainApi() + "member/profile", Json::Object({{"appIcon", appIcon}}),
                                                    HttpManager::AuthHead(), HttpManager::Reply());
  co_await request;
}

// Ends in one of the two callbacks: `callback` with the whole reply at code 200, `failCall` for
// any other code or a lost request. At 401 `failCall` runs first and the restart follows.
engine::Routine GetProfileInfo(std::function<void(Json)> callback, engine::Action failCall) {
  HttpManager::Reply answered = [callback, failCall](const Json& reply) {
    if (IsOk(reply)) {
      if (callback) callback(reply);
    } else if (failCall) {
      failCall();
    }
  };
  HttpManager::Failure failed = [failCall](const std::string&) {
    if (failCall) failCall();
  };
  engine::Routine request = HttpManager::GetRequest(MainApi() + "member/getProfileInfo", HttpManager::AuthHead(),
                                                    std::move(answered), std::move(failed));
  co_await request;
}

// The callback runs only for a good reply; a caller that must react to a failure gets no signal
// from here.
engine::Routine GetNameBank(Reply callback) {
  engine::Routine request =
      HttpManager::GetRequest(MainApi() + "member/getRandomNick", HttpManager::AuthHead(), WhenOk(std::move(callback)));
  co_await request;
}

engine::Routine GetShareList(Reply callback) {
  HttpManager::Reply answered = [callback](const Json& reply) {
    // Hands over only the "data" part, unlike the mail, profile and nickname requests, whose
    // callbacks get the whole reply.
    if (IsOk(reply) && callback) callback(reply["data"]);
  };
  engine::Routine request = HttpManager::PostRequest(MainApi() + "member/upgrade/listGrant", Json(),
                                                     HttpManager::AuthHead(), std::move(answered));
  co_await request;
  // Also reached when the request failed or the code was bad, so the loading page does not stay up
  // over a list that never came.
  LoadingPage::ShowLoading(false);
}

}  // namespace QVInterface
