#include "app/backend_link.h"

#include <chrono>
#include <cstdlib>
#include <optional>

#include "app/simulated_sheets.h"
#include "core/config/deployment.h"
#include "engine/base/log.h"
#include "engine/motion/clock.h"
#include "engine/net/http.h"
#include "engine/platform/backend_address.h"
#include "local_services/local_services.h"
#include "local_services/sdk_stand_ins.h"

namespace app {
namespace {

// Unset and empty variables both read as empty, so callers need only one test.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string WithSlash(std::string address) {
  if (!address.empty() && !address.ends_with('/')) address += '/';
  return address;
}

/// The server's time is the device's: on the stepped clock the two move together, so runs repeat.
int64_t ServerClockMs() {
  // DeviceTime() and the shift count seconds, the result milliseconds: second 5 of the stepped
  // clock is 5000 here.
  if (engine::IsSteppedClock()) return engine::DeviceTime() * 1000;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
             .count() +
         engine::RealClockShift() * 1000;
}

/// The guest secret's file of the link in place.
std::string& CurrentGuestSecret() {
  // Outlives every link, so the static GuestSecretFile() can return a reference even when no link
  // exists.
  static std::string file;
  return file;
}

/// The backend that the deployment settings name, when they name one.
std::optional<engine::BackendAddress> DeployedBackend() {
  try {
    if (GameConfig::UsesLocalServices()) return std::nullopt;
    return engine::BackendAddress{
        .http = GameConfig::HttpAddress(), .log = GameConfig::NewHttpAddress(), .socket = GameConfig::SocketAddress()};
  } catch (const GameConfig::DeploymentError& error) {
    // Settings that fail to give addresses count as none, so after this line is logged the
    // constructor goes on to the local services.
    engine::LogError("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace

BackendLink::BackendLink(const std::string& dataDir) {
  engine::BackendAddress address;
  std::string guestSecret;
  if (const std::string remote = Environment("SHELLBAY_BACKEND"); !remote.empty()) {
    address.http = WithSlash(remote);
    address.socket = WithSlash(Environment("SHELLBAY_SOCKET"));
    guestSecret = Environment("SHELLBAY_PLATFORM_SECRET");
    if (guestSecret.empty()) {
      engine::LogWarning("SHELLBAY_PLATFORM_SECRET is not set: the simulated platform will not log the player in");
    }
    if (!engine::IsAllowedAddress(address.http)) {
      engine::LogWarning("the backend {} is refused: plain http only reaches this machine", address.http);
    }
    if (address.socket.empty()) engine::LogWarning("SHELLBAY_SOCKET is not set: the push channel stays closed");
    engine::LogInfo("using the backend at {}", address.http);
  } else if (const std::optional<engine::BackendAddress> own = DeployedBackend()) {
    // A deployment with a backend of its own is used as it stands; nothing starts here.
    address = *own;
    engine::LogInfo("using the deployment's backend at {}", address.http);
  } else {
    // Passed as a function, not a value, so the services can ask for the time as it moves. If
    // starting them throws, none of the engine's settings below have been touched.
    local =
        std::make_unique<local_services::Services>(local_services::Options{.dataDir = dataDir, .clock = ServerClockMs});
    address.http = local->Address().http;
    address.socket = local->Address().socket;
    guestSecret = local->Address().guestSecret;
  }
  // Empty for a deployment's own backend, which sets no secret here; it is assigned all the same,
  // so that no earlier link's file stays behind.
  CurrentGuestSecret() = guestSecret;
  engine::SetChannelSdk(local_services::MakeChannelSdkStandIn(address.http, guestSecret, SimulatedSheets()));
  engine::SetAdSdk(local_services::MakeAdSdkStandIn(address.http, SimulatedSheets()));
  engine::SetBackendAddress(address);
}

const std::string& BackendLink::GuestSecretFile() { return CurrentGuestSecret(); }

BackendLink::~BackendLink() {
  CurrentGuestSecret().clear();
  engine::SetChannelSdk(nullptr);
  engine::SetAdSdk(nullptr);
  engine::SetBackendAddress({});
}

}  // namespace app
