// The process's links to its outside world. Set once by the session, before any run; not run state.
#include <mutex>
#include <thread>

#include "engine/platform/ad_sdk.h"
#include "engine/platform/backend_address.h"
#include "engine/platform/channel_sdk.h"

namespace engine {
namespace {

// Holds one process-wide record of the backend address, the channel SDK and the ad SDK, which the
// setters replace and the getters hand out by reference. Until a setter runs, and again after one
// is given null, do-nothing SDKs fill both places, so callers need no null check. Setters belong
// before the first use, since a reference from a getter does not keep a replaced SDK alive.
constexpr int kNoSdk = -1;

// Answers, like any SDK, on a thread other than the game's.
class NoChannelSdk final : public ChannelSdk {
 public:
  void Login(TextListener listener) override {
    // The listener is captured by copy because this call returns without waiting for the detached
    // thread.
    std::thread([listener] { listener(kNoSdk, "no channel SDK in this process"); }).detach();
  }
  void Pay(const SdkOrder&, const SdkRole&, CodeListener listener) override {
    std::thread([listener] { listener(kNoSdk); }).detach();
  }
  void SetLogoutListener(TextListener) override {}
  void SetGameRoleInfo(const SdkRole&, const std::string&) override {}
  void AgreePrivacy(CodeListener listener) override {
    std::thread([listener] { listener(kNoSdk); }).detach();
  }
  bool GetRealNameResult() override { return false; }
  void PlayVideo() override {}
  std::string GetPackageName() override { return {}; }
};

// Never ready, and it drops the events it is given, so a `Show` here is followed by no callback.
class NoAdSdk final : public AdSdk {
 public:
  void Init(const std::string&, const std::string&) override {}
  void SetEvents(Events) override {}
  void AddAutoLoadPlacement(const std::string&) override {}
  bool IsReady(const std::string&) override { return false; }
  void Show(const std::string&) override {}
};

struct World {
  std::mutex mutex;
  BackendAddress address;
  std::shared_ptr<ChannelSdk> channel = std::make_shared<NoChannelSdk>();
  std::shared_ptr<AdSdk> ad = std::make_shared<NoAdSdk>();
};

World& TheWorld() {
  // Never deleted, so code still running while the process exits can reach it.
  static World* world = new World();
  return *world;
}

}  // namespace

const BackendAddress& GetBackendAddress() { return TheWorld().address; }

void SetBackendAddress(BackendAddress address) {
  const std::lock_guard lock(TheWorld().mutex);
  // An address with `http` "A" and an empty `log` is stored with both "A".
  if (address.log.empty()) address.log = address.http;
  TheWorld().address = std::move(address);
}

ChannelSdk& GetChannelSdk() { return *TheWorld().channel; }

void SetChannelSdk(std::shared_ptr<ChannelSdk> sdk) {
  const std::lock_guard lock(TheWorld().mutex);
  TheWorld().channel = sdk ? std::move(sdk) : std::make_shared<NoChannelSdk>();
}

AdSdk& GetAdSdk() { return *TheWorld().ad; }

void SetAdSdk(std::shared_ptr<AdSdk> sdk) {
  const std::lock_guard lock(TheWorld().mutex);
  TheWorld().ad = sdk ? std::move(sdk) : std::make_shared<NoAdSdk>();
}

}  // namespace engine
