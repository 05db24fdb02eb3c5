// Orders, pay notifications, delivery acknowledgements and the paid orders not yet delivered.
#include "engine/codec/codec.h"
#include "local_services/backend.h"
#include "local_services/random_token.h"

namespace local_services {
namespace {

constexpr int64_t kMaxPrice = 100000;
constexpr int64_t kUnpaidOrderSeconds = 7 * 86400;

engine::Json CreateOrder(Exchange& exchange) {
  const engine::Json body = exchange.Body();
  if (body["channelCode"].String() != "vorske" || !body["goodCode"].IsInt() || !body["totalPrice"].IsInt() ||
      body["totalPrice"].Long() < 0 || body["totalPrice"].Long() > kMaxPrice) {
    throw Refusal(400, "订单参数错误");
  }
  const std::string orderId = RandomHex(12);
  // Orders never paid are of no use after a week; they go, so that a client cannot fill the disc.
  exchange.backend.db.Run("DELETE FROM orders WHERE paid = 0 AND created < ?",
                          {exchange.backend.Now() - kUnpaidOrderSeconds});
  exchange.backend.db.Run(
      "INSERT INTO orders (id, member_id, good_code, price, created) VALUES (?, ?, ?, ?, ?)",
      {orderId, exchange.Member(), body["goodCode"].Long(), body["totalPrice"].Long(), exchange.backend.Now()});
  return engine::Json::Object({{"orderId", orderId}});
}

/// What the client reads of a paid order: the goods, and the id it acknowledges with.
std::string Content(const Row& order, bool withTransId) {
  engine::Json content = engine::Json::Object({{"product_id", order.Int(1)}});
  if (withTransId) content.Set("trans_id", order.Text(0));
  return content.Dump();
}

}  // namespace

void AddOrderRoutes(httplib::Server& server, Backend& backend) {
  Route(server, backend, "POST", "order", Auth::kMember, CreateOrder);
  Route(server, backend, "GET", R"(third/vorske/payNotify/([0-9a-f]{1,64}))", Auth::kNone, [](Exchange& exchange) {
    const auto order =
        exchange.backend.db.First("SELECT id, good_code, paid, pushed FROM orders WHERE id = ?", {exchange.Match(1)});
    if (!order) throw Refusal(404, "订单不存在");
    if (order->Int(2) == 0) return engine::Json::Object();
    return engine::Json::Object({{"isPush", order->Int(3)}, {"content", Content(*order, false)}});
  });
  Route(server, backend, "GET", "third/vorske/savePayNotfiyPush", Auth::kNone, [](Exchange& exchange) {
    const std::string id = exchange.request.get_param_value("trans_id");
    Database& db = exchange.backend.db;
    const auto order = db.First("SELECT paid FROM orders WHERE id = ?", {id});
    if (!order) throw Refusal(404, "订单不存在");
    if (order->Int(0) == 0) throw Refusal(1008, "订单未支付");
    db.Run("UPDATE orders SET pushed = 1 WHERE id = ?", {id});
    return engine::Json(nullptr);
  });
  Route(server, backend, "GET", R"(third/vorske/order/unpushed/(\d{1,18}))", Auth::kNone, [](Exchange& exchange) {
    engine::Json list = engine::Json::Array();
    for (const Row& order : exchange.backend.db.Run(
             "SELECT id, good_code FROM orders WHERE member_id = ? AND paid = 1 AND pushed = 0 ORDER BY created, rowid",
             {std::stoll(exchange.Match(1))})) {
      list.Push(engine::Json::Object({{"content", Content(order, true)}}));
    }
    return list;
  });
}

}  // namespace local_services
