// The settings of one deployment of the game: where its backend lives, the ids and keys it presents to the backend and
// the SDKs, and the publisher's texts and pages. They come from assets/config/deployment.json (see docs/content.md),
// whose defaults select the local services of this machine; nothing of this is written into the code.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace GameConfig {

/// A setting that the file lacks a place for, or holds in the wrong shape; the message names it.
struct DeploymentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Deployment {
  // ---- The backend ----
  /// The API server, scheme-relative ("//api.example.com/"); empty: the local services that the game starts.
  std::string host;
  /// The analytics and log server, in the same form; empty: the local services.
  std::string newHost;
  std::string httpScheme = "https:";
  std::string socketScheme = "wss:";
  /// The development server's address prefix: every account of a device shares one save there. Empty: none.
  std::string developmentPrefix;
  std::string appId;
  std::string channelId;
  /// The user id before the channel login has told the real one.
  std::string defaultUserId;

  // ---- The SDKs ----
  std::string videoAdAppId;
  std::string videoAdAppKey;
  std::string videoAdId;
  std::string bannerAdId;
  std::string customAdId;
  std::string h5AppId;
  std::string channelKey;
  int64_t mediaId = 0;
  std::string mediaName;
  std::string mediaKey;
  int gameId = 0;
  std::string midasId;
  /// The 16-character key of the rank score's cipher, shared with the backend.
  std::string rankKey;

  // ---- The publisher's texts and pages ----
  /// The regulatory notice of the login screen, one entry a line.
  std::vector<std::string> notice;
  /// The game's page in the app store, opened by the force-update window.
  std::string storeUrl;
  std::string privacyUrl;
  std::string agreementUrl;
  /// The player community's group page, and the picture that invitations to friends carry.
  std::string groupUrl;
  std::string sharePictureUrl;
  /// The platform's message templates that each subscription area asks for, by the area's name.
  std::map<std::string, std::vector<std::string>> subscribeTemplates;
};

/// Reads a deployment file's root. Throws `DeploymentError` for an unknown key or a value of the wrong kind.
Deployment ParseDeployment(const Json& root);

/// The deployment of this run, read from the packaged file on first use. Throws `DeploymentError` (also for a file
/// that is missing or no JSON object).
const Deployment& Deploy();

/// Points an empty `host` and `newHost` at the local services, listening on `hostAndPort` ("127.0.0.1:47001"), over
/// plain http and ws. Call it at the beginning of every run, once they listen; a deployment with hosts of its own
/// keeps them.
void UseLocalServices(std::string_view hostAndPort);
/// Whether the backend is this machine's local services.
bool UsesLocalServices();

// ---- Addresses built from the hosts ----

/// The base of every backend request.
std::string HttpAddress();
/// The base of analytics events and the change-log upload.
std::string NewHttpAddress();
/// The base of the push channel; the member id follows it.
std::string SocketAddress();

}  // namespace GameConfig
