// The bridge to the channel SDK of the publishing platform. The SDK answers on a thread of its own; the bridge hands
// each answer over to the game's thread, where it runs on the next frame. The hand-over holds one answer, not a
// queue: a second answer before that frame replaces the first.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json.h"

namespace KROVAgent {

/// (success, text): after a login the text is the SDK's JSON with "token" and "userId"; after a payment the SDK's
/// code in decimal; after a logout the SDK's message.
using Answer = std::function<void(bool success, const std::string& text)>;

// ---- Login, payment and logout ----

void Login(Answer answer);
/// `order` holds "product_id", "product_name" (texts), "count", "price" (whole yuan) and "prefixed_order_id" (the
/// backend's order id). The last role report goes with it.
void Pay(const Json& order, Answer answer);
/// Every logout that the SDK reports is passed on.
void SetLogoutCallback(Answer answer);
/// Restarts the game at its login screen; nothing is saved first.
void Logout();

// ---- The role ----

/// The role as the SDK is told it: "id", "name", "server", "level", "vip", in that order.
using RoleInfo = std::vector<std::pair<std::string, std::string>>;
/// Reports the role under `key`: "createrole", "enterServer", "levelup". "pay" only keeps it for the payments.
void SetRoleInfo(const RoleInfo& roleInfo, const std::string& key);

// ---- Further calls of the SDK that the game offers ----

void AgreePrivacy(std::function<void(bool success)> answer);
bool IsRealName();
void PlayVideo();
std::string GetPackageName();
/// Writes "[KROV] " and the text to the developer's log.
void Log(const std::string& text);

}  // namespace KROVAgent
