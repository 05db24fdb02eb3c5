// The simulated video runs on the game's clock: it starts on the frame after `Show`, and ends after its length of game
// time, or when the player closes it early. What the platform answers decides: "accept" plays it out, "cancel" closes
// it after a moment, "ask" shows it and lets the player choose.
#include <set>

#include "engine/base/log.h"
#include "engine/base/scope.h"
#include "engine/motion/clock.h"
#include "local_services/platform_client.h"
#include "local_services/sdk_stand_ins.h"

namespace local_services {
namespace {

/// How long a video plays before a "cancel" answer closes it.
constexpr float kCancelAfterSeconds = 1;

class AdSdkStandIn final : public engine::AdSdk {
 public:
  AdSdkStandIn(std::string backend, Sheets sheets) : backend(std::move(backend)), sheets(std::move(sheets)) {}

  void Init(const std::string& appId, const std::string&) override {
    engine::LogInfo("ad SDK stand-in: ready for app {}", appId);
  }
  void SetEvents(Events given) override { events = std::move(given); }
  void AddAutoLoadPlacement(const std::string& placementId) override { placements.insert(placementId); }
  bool IsReady(const std::string& placementId) override {
    ForgetEndedRun();
    return placements.contains(placementId) && !showing;
  }

  void Show(const std::string& placementId) override {
    if (!IsReady(placementId)) {
      Later([this] {
        if (events.videoFailed) events.videoFailed(1, "no video is loaded for this placement");
      });
      return;
    }
    const std::string answer = AskPlatform(backend, "/platform/ad")["answer"].String("cancel");
    showing = true;
    played = 0;
    length = answer == "cancel" ? kCancelAfterSeconds : kSimulatedVideoSeconds;
    rewardAtEnd = answer != "cancel";
    asking = answer == "ask" && sheets.ad;
    Later([this] {
      if (events.started) events.started();
      if (asking) {
        const int shown = ++video;
        sheets.ad(kSimulatedVideoSeconds, [this, shown](bool watched) {
          if (shown == video && showing) End(watched);
        });
      }
    });
  }

 private:
  /// A video of a run that has ended is gone with it.
  void ForgetEndedRun() {
    if (runScope.Alive()) return;
    showing = false;
    asking = false;
    pending.clear();
  }

  /// Runs `work` at the next frame's delivery step, and ticks the video on the frames after.
  void Later(std::function<void()> work) {
    pending.push_back(std::move(work));
    if (runScope.Alive()) return;
    runScope = engine::RunScope();
    // Subscribed for this object's life, within the run's; each run's steps are new.
    engine::On(engine::Phase::kDeliver).Add(&owner, [this] { Step(); });
  }

  void Step() {
    std::vector<std::function<void()>> now;
    now.swap(pending);
    for (const auto& work : now) engine::Guarded("ad SDK stand-in", work);
    if (!showing || !now.empty()) return;
    played += engine::DeltaSeconds();
    if (played >= length) End(rewardAtEnd);
  }

  void End(bool rewarded) {
    showing = false;
    if (asking && sheets.endAd) sheets.endAd();
    asking = false;
    if (events.closed) events.closed(rewarded);
  }

  std::string backend;
  Sheets sheets;
  Events events;
  std::set<std::string> placements;
  std::vector<std::function<void()>> pending;
  engine::Scope runScope;
  engine::Owner owner;
  bool showing = false;
  bool asking = false;
  bool rewardAtEnd = false;
  float played = 0;
  float length = 0;
  int video = 0;
};

}  // namespace

std::shared_ptr<engine::AdSdk> MakeAdSdkStandIn(std::string backend, Sheets sheets) {
  return std::make_shared<AdSdkStandIn>(std::move(backend), std::move(sheets));
}

}  // namespace local_services
