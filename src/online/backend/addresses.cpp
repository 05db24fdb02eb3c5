// The backend's bases. A deployment that names its own hosts is used as it stands; one that names none talks to the
// local services that the session found or started, whose push channel has a port of its own.
#include "core/config/deployment.h"
#include "engine/platform/backend_address.h"
#include "online/backend/qv_interface.h"

namespace QVInterface {
namespace {

constexpr std::string_view kApiPath = "mini-game/api/client/";

bool UsesSessionAddress() { return GameConfig::UsesLocalServices() && !engine::GetBackendAddress().http.empty(); }

}  // namespace

std::string MainApi() {
  if (UsesSessionAddress()) return engine::GetBackendAddress().http + std::string(kApiPath);
  return GameConfig::HttpAddress() + std::string(kApiPath);
}

std::string LogApi() {
  if (UsesSessionAddress()) {
    const engine::BackendAddress& address = engine::GetBackendAddress();
    return (address.log.empty() ? address.http : address.log) + std::string(kApiPath);
  }
  return GameConfig::NewHttpAddress() + std::string(kApiPath);
}

std::string SocketBase() {
  if (UsesSessionAddress() && !engine::GetBackendAddress().socket.empty()) return engine::GetBackendAddress().socket;
  return GameConfig::SocketAddress();
}

}  // namespace QVInterface
