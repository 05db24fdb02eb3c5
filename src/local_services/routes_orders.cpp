// Orders, pay notifications, delivery acknowledgements and the paid orders not yet delivered. Each needs the member's
// login, and answers only about the member's own orders; an order is priced from the backend's own catalogue.
#include "engine/codec/codec.h"
#include "local_services/backend.h"
#include "local_services/random_token.h"

namespace local_services {
namespace {

constexpr int64_t kUnpaidOrderSeconds = 7 * 86400;

engine::Json CreateOrder(Exchange& exchange) {
  const engine::Json body = exchange.Body();
  if (body["channelCode"].String() != "vorske" || !body["goodCode"].IsInt() || !body["totalPrice"].IsInt() ||
      body["totalPrice"].Long() < 0 || body["totalPrice"].Long() > kMaxGoodsPrice) {
    throw Refusal(400, "订单参数错误");
  }
  // The price is the catalogue's: the client's word only has to agree with it.
  const std::optional<int64_t> price = exchange.backend.PriceOf(body["goodCode"].Long());
  if (!price) throw Refusal(1009, "商品不存在");
  if (*price != body["totalPrice"].Long()) throw Refusal(1010, "商品价格不符");
  const std::string orderId = RandomHex(12);
  // Orders never paid are of no use after a week; they go, so that a client cannot fill the disc.
  exchange.backend.db.Run("DELETE FROM orders WHERE paid = 0 AND created < ?",
                          {exchange.backend.Now() - kUnpaidOrderSeconds});
  exchange.backend.db.Run("INSERT INTO orders (id, member_id, good_code, price, created) VALUES (?, ?, ?, ?, ?)",
                          {orderId, exchange.Member(), body["goodCode"].Long(), *price, exchange.backend.Now()});
  return engine::Json::Object({{"orderId", orderId}});
}

/// What the client reads of a paid order: the goods, and the id it acknowledges with.
std::string Content(const Row& order, bool withTransId) {
  engine::Json content = engine::Json::Object({{"product_id", order.Int(1)}});
  if (withTransId) content.Set("trans_id", order.Text(0));
  return content.Dump();
}

/// The member's own order; another member's is answered as a missing one, so that ids cannot be probed.
Row OwnOrder(Exchange& exchange, const std::string& id) {
  const auto order = exchange.backend.db.First(
      "SELECT id, good_code, paid, pushed FROM orders WHERE id = ? AND member_id = ?", {id, exchange.Member()});
  if (!order) throw Refusal(404, "订单不存在");
  return *order;
}

}  // namespace

void AddOrderRoutes(httplib::Server& server, Backend& backend) {
  Route(server, backend, "POST", "order", Auth::kMember, CreateOrder);
  Route(server, backend, "GET", R"(third/vorske/payNotify/([0-9a-f]{1,64}))", Auth::kMember, [](Exchange& exchange) {
    const Row order = OwnOrder(exchange, exchange.Match(1));
    if (order.Int(2) == 0) return engine::Json::Object();
    return engine::Json::Object({{"isPush", order.Int(3)}, {"content", Content(order, false)}});
  });
  Route(server, backend, "GET", "third/vorske/savePayNotfiyPush", Auth::kMember, [](Exchange& exchange) {
    const std::string id = exchange.request.get_param_value("trans_id");
    const Row order = OwnOrder(exchange, id);
    if (order.Int(2) == 0) throw Refusal(1008, "订单未支付");
    exchange.backend.db.Run("UPDATE orders SET pushed = 1 WHERE id = ? AND member_id = ?", {id, exchange.Member()});
    return engine::Json(nullptr);
  });
  Route(server, backend, "GET", R"(third/vorske/order/unpushed/(\d{1,18}))", Auth::kMember, [](Exchange& exchange) {
    if (std::stoll(exchange.Match(1)) != exchange.Member()) throw Refusal(403, "无权查看");
    engine::Json list = engine::Json::Array();
    for (const Row& order : exchange.backend.db.Run(
             "SELECT id, good_code FROM orders WHERE member_id = ? AND paid = 1 AND pushed = 0 ORDER BY created, rowid",
             {exchange.Member()})) {
      list.Push(engine::Json::Object({{"content", Content(order, true)}}));
    }
    return list;
  });
}

}  // namespace local_services
