/*
 * Fetches the member's undelivered orders and passes each readable one to `PaidOrders`, whose
 * ledger decides whether it is granted or merely acknowledged again. Acknowledgements, the cloud
 * save and the record run as separate routines that the loop does not wait for. Once the loop is
 * done, the ledger is pruned against the same list.
 */
#include "online/shop/pay_compensation.h"

#include <set>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/codec/codec.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "online/shop/paid_orders.h"
#include "online/shop/pay_notify.h"

namespace QVInterface {
namespace {

void DeliverUnpushed(const Json& reply, int64_t askedAt) {
  std::set<std::string> listed;
  const Json data = reply["data"];
  for (const Json& order : data.IsArray() ? data.Items() : std::vector<Json>{}) {
    const std::optional<PaidOrders::OrderContent> content = PaidOrders::ReadOrderContent(order["content"]);
    if (!content || content->transId.empty()) {
      // One unreadable order must not hold up the others; it stays listed until the game can read it.
      engine::LogWarning("an undelivered order cannot be read: {}", order.Dump());
      continue;
    }
    // Listed before the delivered check, so that the pruning below keeps this order's note while
    // the backend still names it; without the note the next pass would grant it again.
    listed.insert(content->transId);
    if (PaidOrders::IsDelivered(content->transId)) {
      // Granted already; only the acknowledgement went missing.
      engine::Start(TimerManager::Scope(), SavePayNotfiyPush(content->transId));
      continue;
    }
    // Goods missing from the catalogue are not acknowledged either, so the backend can offer the
    // order again.
    if (!PaidOrders::Deliver(content->transId, content->productId)) continue;
    engine::Start(TimerManager::Scope(), SendCloudSaveData());
    engine::Start(TimerManager::Scope(), SavePayNotfiyPush(content->transId));
    engine::Start(TimerManager::Scope(), SendRecord2("订单发货", "补单", content->transId, ""));
  }
  PaidOrders::ForgetAcknowledged(listed, askedAt);
}

}  // namespace

engine::Routine CreatePayCompensation() {
  const std::string url = MainApi() + "third/vorske/order/unpushed/" + engine::UrlEncode(GameData::Run().mId);
  engine::LogInfo("undelivered orders: {}", url);
  // Taken before the request goes out: an order granted while the reply is under way is then noted
  // at or after this second and survives the pruning.
  const int64_t askedAt = TimerManager::NowT();
  auto onReply = [askedAt](const Json& reply) {
    // An error reply without data would read as an empty list and wipe older notes, so other codes
    // skip the delivery; the mail count is fetched regardless.
    if (reply["code"].Int() == 200) DeliverUnpushed(reply, askedAt);
    engine::Start(TimerManager::Scope(), GetMailCount());
  };
  co_await HttpManager::GetWithToken(url, onReply);
}

}  // namespace QVInterface
