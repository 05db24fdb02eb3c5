// The backend that a session talks to: another program named by the environment, or the local services started in
// this process. Either way the engine learns the addresses, and the SDK stand-ins are put in place.
#pragma once

#include <memory>
#include <string>

namespace local_services {
class Services;
}

namespace app {

class BackendLink {
 public:
  /// SHELLBAY_BACKEND (and SHELLBAY_SOCKET for the push channel, SHELLBAY_PLATFORM_SECRET for the file of the
  /// simulated platform's guest secret) name a backend that runs elsewhere, such as a `shellbay-server`; so does a
  /// deployment whose settings name its hosts. Otherwise the local services start here, with their data in `dataDir`.
  /// Throws local_services::StartError when they cannot start.
  explicit BackendLink(const std::string& dataDir);
  ~BackendLink();
  BackendLink(const BackendLink&) = delete;
  BackendLink& operator=(const BackendLink&) = delete;

  /// The services in this process; null when the backend is another program.
  local_services::Services* Local() const { return local.get(); }
  /// The file of the simulated platform's guest secret that the channel SDK stand-in of the current link shows; empty
  /// when there is no link or none is known.
  static const std::string& GuestSecretFile();

 private:
  std::unique_ptr<local_services::Services> local;
};

}  // namespace app
