/*
 * Turns a goods id into an order. GenerateOrder looks up the goods, posts the order to the backend
 * and hands the reply to OnOrderReply, which opens the payment sheet and starts the payment
 * notice. The loading overlay goes up before the request and comes down in either reply handler.
 */
#include "online/shop/vorsk_interface.h"

#include <string>

#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/krov_agent.h"
#include "online/shop/pay_notify.h"
#include "ui/window_registry.h"

namespace VorskInterface {
namespace {

void OnOrderReply(int id, int price, const Json& reply) {
  engine::LogInfo("order: {}", reply["data"].Dump());
  // The overlay comes down before the checks, so a refused order or one without an id cannot leave
  // it up.
  LoadingPage::ShowLoading(false);
  if (reply["code"].Int() != 200) return;
  const std::string orderId = reply["data"]["orderId"].String();
  if (orderId.empty()) {
    engine::LogWarning("the order for goods {} came back without an id", id);
    return;
  }
  const Json order = Json::Object({{"product_id", std::to_string(id)},
                                   {"product_name", std::to_string(id)},
                                   {"count", 1},
                                   {"prefixed_order_id", orderId},
                                   {"price", price}});
  // The sheet's own answer changes nothing: only the backend's word that the order is paid delivers goods.
  KROVAgent::Pay(order, [](bool, const std::string&) {});
  // Starts without waiting for the sheet's answer.
  engine::Start(TimerManager::Scope(), QVInterface::PayNotify(orderId, id, 0, price));
}

}  // namespace

engine::Routine GenerateOrder(int id) {
  const GameConfig::Goods* goods = GameConfig::FindGoods(id);
  if (!goods) {
    engine::LogError("goods {} are not for sale", id);
    co_return;
  }
  // At 1 the goods' action runs directly, with no order and no overlay; goods without an action do
  // nothing.
  if (GameConfig::CloudInt("controlPaySwitch") == 1) {
    if (goods->action) goods->action();
    co_return;
  }
  LoadingPage::ShowLoading(true);
  const int price = goods->price;
  const Json body = Json::Object({{"channelCode", "vorske"}, {"goodCode", id}, {"payType", 0}, {"totalPrice", price}});
  // Id and price are captured by value because the reply arrives later; the same price goes into
  // the request, the sheet and the notice.
  auto onReply = [id, price](const Json& reply) { OnOrderReply(id, price, reply); };
  // Whatever ends the request, the overlay must not stay and block the game.
  auto onFailure = [id](const std::string& why) {
    LoadingPage::ShowLoading(false);
    engine::LogWarning("the order for goods {} failed: {}", id, why);
  };
  co_await HttpManager::PostRequest(QVInterface::MainApi() + "order", body, HttpManager::AuthHead(), onReply,
                                    onFailure);
}

engine::Routine PushLoginEvent() { co_return; }
engine::Routine PushRegisterEvent() { co_return; }
engine::Routine SendUserInfo() { co_return; }
void CustomerService() {}

}  // namespace VorskInterface
