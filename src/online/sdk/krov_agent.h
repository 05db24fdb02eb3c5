// The bridge to the channel SDK of the publishing platform. Its answers reach the game on the main thread.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace KROVAgent {

/// (success, text): on success the text is a JSON object with "token" and "userId".
using Answer = std::function<void(bool success, const std::string& text)>;

void Login(Answer answer);
/// Every logout that the SDK reports is passed on.
void SetLogoutCallback(Answer answer);
/// Restarts the app; nothing is saved first.
void Logout();
/// The role as the SDK is told it: "id", "name", "server", "level", "vip", in that order.
using RoleInfo = std::vector<std::pair<std::string, std::string>>;
/// Reports the role under `key`: "createrole", "enterServer", "levelup".
void SetRoleInfo(const RoleInfo& roleInfo, const std::string& key);

}  // namespace KROVAgent
