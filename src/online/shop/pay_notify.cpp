/*
 * Polls the backend until it reports an order's payment, then delivers the goods and acknowledges
 * them. The reply callback does this work and ends the polling through a flag that it shares with
 * the loop. PaidOrders tells whether the order was delivered before, and the acknowledgement goes
 * out only once the goods are known to be delivered.
 */
#include "online/shop/pay_notify.h"

#include <memory>

#include "core/clock/timer_manager.h"
#include "engine/base/log.h"
#include "engine/codec/codec.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "online/shop/paid_orders.h"

namespace QVInterface {
namespace {

// Polls 0 to 9 pause one second and polls 10 to 14 two, so an unreported order is given up after
// 20 seconds of pauses plus the time of the requests.
constexpr int kPolls = 15;
/// Polls up to this index wait one second after their request, the later ones two.
constexpr int kLastShortPause = 9;

/// "isPush" comes as a number or a flag.
bool Pushed(const Json& isPush) { return isPush.IsBool() ? isPush.Bool() : isPush.Double() != 0; }

}  // namespace

engine::Routine PayNotify(std::string orderId, int, int, int) {
  auto waiting = std::make_shared<bool>(true);
  const std::string url = MainApi() + "third/vorske/payNotify/" + engine::UrlEncode(orderId);
  for (int i = 0; *waiting && i < kPolls; ++i) {
    auto onReply = [waiting, orderId](const Json& reply) {
      if (reply["code"].Int() != 200) return;
      const Json data = reply["data"];
      // Without data the next poll asks again. Once there is data the polling ends, whatever
      // becomes of the steps below.
      if (!data.IsObject() || data.Empty()) return;
      *waiting = false;
      if (Pushed(data["isPush"])) return;
      const std::optional<PaidOrders::OrderContent> content = PaidOrders::ReadOrderContent(data["content"]);
      if (!content) {
        // Left for the pass over undelivered orders, which may read it once the game knows the goods.
        engine::LogWarning("order {} was paid, but its content cannot be read", orderId);
        return;
      }
      // The order may be on record under either id. A known order skips the goods and the cloud
      // save but is still acknowledged, which covers an acknowledgement that did not get through
      // earlier.
      const bool known = PaidOrders::IsDelivered(orderId) || PaidOrders::IsDelivered(content->transId);
      if (!known && !PaidOrders::Deliver(orderId, content->productId, content->transId)) return;
      if (!known) engine::Start(TimerManager::Scope(), SendCloudSaveData());
      engine::Start(TimerManager::Scope(), SavePayNotfiyPush(orderId));
    };
    co_await HttpManager::GetWithToken(url, onReply);
    co_await engine::Seconds(i <= kLastShortPause ? 1.0f : 2.0f);
  }
}

engine::Routine SavePayNotfiyPush(std::string transId) {
  const std::string url = MainApi() + "third/vorske/savePayNotfiyPush?trans_id=" + engine::UrlEncode(transId);
  auto onReply = [transId, url](const Json& reply) {
    engine::Start(TimerManager::Scope(), SendRecord2("发货通知成功", reply.Dump(), transId, url));
  };
  auto onFailure = [transId, url](const std::string& why) {
    engine::Start(TimerManager::Scope(), SendRecord2("发货通知失败", why, transId, url));
  };
  co_await HttpManager::GetWithToken(url, onReply, onFailure);
}

}  // namespace QVInterface
