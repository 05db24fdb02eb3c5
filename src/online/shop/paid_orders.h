// The orders that this save has been given, so that a paid order is delivered once however its notification, its
// acknowledgement and the pass over the undelivered orders meet. An order's id is noted in the player document in
// the frame that grants its goods, so a kill can never leave the goods without the note or the note without them.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "engine/json/json.h"

namespace PaidOrders {

/// The player-document node: order id -> the game second at which its goods were granted.
inline constexpr const char* kSaveKey = "PaidOrders";

/// What a paid order's "content" text says: the goods and, in the list of undelivered orders, the id to acknowledge.
struct OrderContent {
  int productId = 0;
  std::string transId;
};
/// None when the text holds no JSON object with a whole "product_id".
std::optional<OrderContent> ReadOrderContent(const Json& content);

/// Whether the goods of that order are in the save already.
bool IsDelivered(const std::string& orderId);
/// Runs the goods' action and notes the order under both its ids, unless either was delivered before; whether it
/// ran. Goods that the catalogue lacks grant nothing, are not noted and give false.
bool Deliver(const std::string& orderId, int productId, const std::string& transId = {});
/// Forgets the noted orders that a list of undelivered orders, asked for at game second `askedAt`, no longer names:
/// the backend has taken their acknowledgement. Orders noted at or after `askedAt` stay, since the list may predate
/// their payment.
void ForgetAcknowledged(const std::set<std::string>& listed, int64_t askedAt);

}  // namespace PaidOrders
