/*
 * Reads the deployment settings from the packaged JSON file on first use and keeps them in the
 * run's state. A table maps each key to a reader that checks the value's kind and stores it in its
 * field; parsing walks the file's members and hands each to its reader. The accessors go through
 * one loading function, which also records whether both hosts were empty. That record, not the
 * hosts, later decides whether the local services may be filled in, so it has to be taken at
 * loading.
 */
#include "core/config/deployment.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/base/run_state.h"

namespace GameConfig {
namespace {

constexpr std::string_view kFile = "config/deployment.json";

/// Reads one member into its field, or throws naming the member.
using Reader = std::function<void(Deployment&, const Json&, const std::string& key)>;

// Gives one message form to all readers, such as: config/deployment.json: the setting "gameId"
// must be a whole number.
[[noreturn]] void Fail(const std::string& key, std::string_view wanted) {
  throw DeploymentError(fmt::format("{}: the setting \"{}\" must be {}", kFile, key, wanted));
}

// Binds a field through its member pointer, so that one reader serves every text setting. The
// field is written only after the check.
Reader Text(std::string Deployment::*field) {
  return [field](Deployment& deployment, const Json& value, const std::string& key) {
    if (!value.IsString()) Fail(key, "a text");
    deployment.*field = value.String();
  };
}

// A template because the whole-number fields differ in width: `mediaId` has 64 bits, `gameId` is
// an int.
template <class Int>
Reader Whole(Int Deployment::*field) {
  return [field](Deployment& deployment, const Json& value, const std::string& key) {
    if (!value.IsInt()) Fail(key, "a whole number");
    deployment.*field = static_cast<Int>(value.Long());
  };
}

Reader Lines(std::vector<std::string> Deployment::*field) {
  return [field](Deployment& deployment, const Json& value, const std::string& key) {
    if (!value.IsArray()) Fail(key, "a list of texts");
    // Collected apart and moved in at the end, so the field is replaced as a whole and a wrong
    // line leaves it untouched.
    std::vector<std::string> lines;
    for (const Json& line : value.Items()) {
      if (!line.IsString()) Fail(key, "a list of texts");
      lines.push_back(line.String());
    }
    deployment.*field = std::move(lines);
  };
}

Reader ListsByName(std::map<std::string, std::vector<std::string>> Deployment::*field) {
  return [field](Deployment& deployment, const Json& value, const std::string& key) {
    if (!value.IsObject()) Fail(key, "an object of lists of texts");
    std::map<std::string, std::vector<std::string>> lists;
    for (const auto& [name, list] : value.Members()) {
      if (!list.IsArray()) Fail(key, "an object of lists of texts");
      for (const Json& text : list.Items()) {
        if (!text.IsString()) Fail(key, "an object of lists of texts");
        // The first text of a name creates its entry; a name with an empty list therefore gets
        // none.
        lists[name].push_back(text.String());
      }
    }
    deployment.*field = std::move(lists);
  };
}

const std::map<std::string, Reader, std::less<>>& Readers() {
  // Built once and shared by all runs: the readers hold member pointers, not a particular
  // deployment. A key missing from the file never reaches its reader, so its field keeps the
  // default of the struct.
  static const std::map<std::string, Reader, std::less<>> readers = {
      {"host", Text(&Deployment::host)},
      {"newHost", Text(&Deployment::newHost)},
      {"httpScheme", Text(&Deployment::httpScheme)},
      {"socketScheme", Text(&Deployment::socketScheme)},
      {"developmentPrefix", Text(&Deployment::developmentPrefix)},
      {"appId", Text(&Deployment::appId)},
      {"channelId", Text(&Deployment::channelId)},
      {"defaultUserId", Text(&Deployment::defaultUserId)},
      {"videoAdAppId", Text(&Deployment::videoAdAppId)},
      {"videoAdAppKey", Text(&Deployment::videoAdAppKey)},
      {"videoAdId", Text(&Deployment::videoAdId)},
      {"bannerAdId", Text(&Deployment::bannerAdId)},
      {"customAdId", Text(&Deployment::customAdId)},
      {"h5AppId", Text(&Deployment::h5AppId)},
      {"channelKey", Text(&Deployment::channelKey)},
      {"mediaId", Whole(&Deployment::mediaId)},
      {"mediaName", Text(&Deployment::mediaName)},
      {"mediaKey", Text(&Deployment::mediaKey)},
      {"gameId", Whole(&Deployment::gameId)},
      {"midasId", Text(&Deployment::midasId)},
      {"rankKey", Text(&Deployment::rankKey)},
      {"notice", Lines(&Deployment::notice)},
      {"storeUrl", Text(&Deployment::storeUrl)},
      {"privacyUrl", Text(&Deployment::privacyUrl)},
      {"agreementUrl", Text(&Deployment::agreementUrl)},
      {"groupUrl", Text(&Deployment::groupUrl)},
      {"sharePictureUrl", Text(&Deployment::sharePictureUrl)},
      {"subscribeTemplates", ListsByName(&Deployment::subscribeTemplates)},
  };
  return readers;
}

struct DeploymentState {
  std::optional<Deployment> deployment;
  // Whether the file left both hosts empty. Kept separately because the hosts are no longer empty
  // once `UseLocalServices` has filled them in.
  bool local = false;
};

// Loads on the first call of a run and returns the kept settings afterwards. When reading or
// parsing throws, `deployment` stays empty, so the next call tries again.
Deployment& Loaded() {
  DeploymentState& state = engine::RunState<DeploymentState>();
  if (!state.deployment) {
    Json root;
    try {
      root = engine::ReadJsonAsset(kFile);
    } catch (const std::exception& error) {
      // Turns every reading error into the one type that callers expect. Parsing stands outside
      // the try block, so its messages, which already name the setting, pass through unchanged.
      throw DeploymentError(fmt::format("cannot read the deployment settings: {}", error.what()));
    }
    state.deployment = ParseDeployment(root);
    // Both must be empty: a file that sets just one of them counts as having its own backend, and
    // the other stays empty.
    state.local = state.deployment->host.empty() && state.deployment->newHost.empty();
  }
  return *state.deployment;
}

}  // namespace

Deployment ParseDeployment(const Json& root) {
  if (!root.IsObject()) throw DeploymentError(fmt::format("{} must hold one JSON object", kFile));
  Deployment deployment;
  for (const auto& [key, value] : root.Members()) {
    // Keys that begin with "//" are the file's own remarks.
    if (key.starts_with("//")) continue;
    const auto reader = Readers().find(key);
    // An unknown key stops the load, so a misspelt setting cannot pass unnoticed while its field
    // keeps the default.
    if (reader == Readers().end()) throw DeploymentError(fmt::format("{}: unknown setting \"{}\"", kFile, key));
    reader->second(deployment, value, key);
  }
  return deployment;
}

const Deployment& Deploy() { return Loaded(); }

void UseLocalServices(std::string_view hostAndPort) {
  Deployment& deployment = Loaded();
  // Tests the flag and not the hosts, so a second call in the same run can still move the game to
  // another port.
  if (!engine::RunState<DeploymentState>().local) return;
  const std::string host = fmt::format("//{}/", hostAndPort);
  deployment.host = host;
  deployment.newHost = host;
  deployment.httpScheme = "http:";
  deployment.socketScheme = "ws:";
}

bool UsesLocalServices() {
  // Called for its effect: the flag is false until the settings have been loaded.
  Loaded();
  return engine::RunState<DeploymentState>().local;
}

// The scheme carries its colon and the host its leading slashes, so joining them is enough. The
// host must also end in a slash, because paths such as "websocket/" are appended directly.
std::string HttpAddress() { return Deploy().httpScheme + Deploy().host; }

std::string NewHttpAddress() { return Deploy().httpScheme + Deploy().newHost; }

std::string SocketAddress() { return Deploy().socketScheme + Deploy().host + "websocket/"; }

}  // namespace GameConfig
