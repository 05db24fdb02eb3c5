/*
 * Orders are checked against a ledger in the player document, noted there and only then granted
 * through the action of their catalogue goods. The ledger grows with each delivery and shrinks in
 * `ForgetAcknowledged`, which compares it with the backend's list.
 */
#include "online/shop/paid_orders.h"

#include "core/clock/timer_manager.h"
#include "core/goods/goods_catalogue.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"

namespace PaidOrders {
namespace {

Json Ledger() { return GameData::PlayerData().Ensure(kSaveKey); }

}  // namespace

std::optional<OrderContent> ReadOrderContent(const Json& content) {
  // The content arrives either as JSON text or as an already parsed object; both take the same
  // checks.
  const Json parsed = content.IsString() ? Json::TryParse(content.String()) : content;
  if (!parsed.IsObject() || !parsed["product_id"].IsInt()) return std::nullopt;
  return OrderContent{parsed["product_id"].Int(), parsed["trans_id"].String()};
}

bool IsDelivered(const std::string& orderId) {
  return !orderId.empty() && GameData::PlayerData()[kSaveKey].Has(orderId);
}

bool Deliver(const std::string& orderId, int productId, const std::string& transId) {
  // Either id is enough to refuse, since a caller may know the order only by its `trans_id` and
  // pass that as `orderId`.
  if (IsDelivered(orderId) || IsDelivered(transId)) return false;
  const GameConfig::Goods* goods = GameConfig::FindGoods(productId);
  if (!goods) {
    engine::LogWarning("order {} names goods {}, which the game does not sell; left undelivered", orderId, productId);
    return false;
  }
  // Noted first: should the action fail half-way, the order is still not granted a second time.
  for (const std::string& id : {orderId, transId}) {
    if (!id.empty()) Ledger().Set(id, TimerManager::NowT());
  }
  GameData::SavePlayer();
  // Goods without an action still count as delivered, and the order stays noted.
  if (goods->action) goods->action();
  GameData::SavePlayer();
  return true;
}

void ForgetAcknowledged(const std::set<std::string>& listed, int64_t askedAt) {
  const Json ledger = GameData::PlayerData()[kSaveKey];
  if (!ledger.IsObject()) return;
  bool changed = false;
  for (const auto& [id, notedAt] : ledger.Members()) {
    // `Remove` must stand left of `||`: the other way round, the first removal would short-circuit
    // all later ones. With `askedAt` 1000, an unlisted note from 999 goes and one from 1000 stays.
    if (notedAt.Long() < askedAt && !listed.contains(id)) changed = ledger.Remove(id) || changed;
  }
  if (changed) GameData::SavePlayer();
}

}  // namespace PaidOrders
