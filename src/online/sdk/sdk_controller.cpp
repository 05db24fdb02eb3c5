/*
 * Meets each request for a rewarded video with an ad card, a pack offer or the video itself.
 * CheckAllowVideo makes the choice; PlayInterstitialVideo puts the reward and its source into the
 * shared Gate and shows the video. The SDK's events read that Gate back: closing pays or drops the
 * reward, and a failure drops it. Init has to register those events before a video is shown, or
 * nothing would lift the loading cover or pay the reward.
 */
#include "online/sdk/sdk_controller.h"

#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/platform/ad_sdk.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/ad_cards.h"
#include "ui/pop_manager.h"
#include "ui/window_args.h"
#include "ui/window_registry.h"

namespace SDKController {
namespace {

/// Without the VIP pack every fifth card-less request offers a pack instead of the video; with it every third.
constexpr int kOfferEvery = 5;
constexpr int kVipOfferEvery = 3;
constexpr float kRewardDelay = 0.2f;

// The callback and the source belong to the video being shown, while adCount runs on across
// requests and restarts at 0 with each offer.
struct Gate {
  int adCount = 0;
  engine::Action adCallback;
  int adSource = 0;
};

Gate& State() { return engine::RunState<Gate>(); }

void ResumeMusic() { engine::SetPaused(engine::Channel::kMusic, false); }

void OnVideoClosed(bool rewarded) {
  ResumeMusic();
  LoadingPage::ShowLoading(false);
  Gate& gate = State();
  // A video closed before its end pays nothing, and the reward it carried is dropped with it.
  engine::Action reward = std::exchange(gate.adCallback, {});
  if (!rewarded) {
    QVInterface::PushEvent("VideoAdClosed", 0, gate.adSource);
    return;
  }
  QVInterface::PushEvent("VideoAdEnded", 0, gate.adSource);
  // The Gate was emptied above, so a video requested during the delay can store its own reward
  // without touching this one.
  if (reward) TimerManager::Delay(kRewardDelay, reward);
}

// The closing action goes to PlayInterstitialVideo and not back to CheckAllowVideo, so one request
// is not counted twice.
void PopOffer(const std::string& page, engine::Action reward, int source) {
  engine::Action whenClosed = [reward, source] {
    // Cards bought in the offer answer the request with nothing; without them the video plays after all.
    if (AdCards::Count() == 0) PlayInterstitialVideo(reward, source);
  };
  PopManager::PopWindowImmediate(page, ui::WindowArgs{whenClosed});
}

}  // namespace

void Init() {
  const GameConfig::Deployment& deploy = GameConfig::Deploy();
  engine::AdSdk& sdk = engine::GetAdSdk();
  sdk.Init(deploy.videoAdAppId, deploy.videoAdAppKey);
  engine::AdSdk::Events events;
  events.loadFailed = [](int code, const std::string& message) { engine::LogInfo("video: {}:{}", code, message); };
  events.videoFailed = [](int code, const std::string& message) {
    ResumeMusic();
    LoadingPage::ShowLoading(false);
    State().adCallback = {};
    engine::LogInfo("video: {}:{}", code, message);
  };
  events.started = [] { engine::SetPaused(engine::Channel::kMusic, true); };
  events.closed = OnVideoClosed;
  sdk.SetEvents(std::move(events));
  sdk.AddAutoLoadPlacement(deploy.videoAdId);
}

void CheckAllowVideo(engine::Action reward, int source) {
  QVInterface::PushEvent("TryPlayVideoAd", 0, source);
  if (AdCards::TrySpend()) {
    GameUtil::ShowCardTip();
    if (reward) reward();
    return;
  }
  const Json player = GameData::PlayerData();
  // Players up to and including the unlock level, and everyone while isPay is off, go straight to
  // the video and leave adCount alone.
  if (player["Level"].Int() <= GameConfig::Get().shopUnlockLevel || !GameConfig::Get().isPay) {
    PlayInterstitialVideo(reward, source);
    return;
  }
  Gate& gate = State();
  const int64_t now = TimerManager::NowT();
  const bool vip = now < player["VipPack"].Long();
  // While the VIP state stays the same, requests 1 to 4 play a video and the 5th opens an offer;
  // with the pack, 1 and 2 play and the 3rd offers cards.
  ++gate.adCount;
  if (gate.adCount == kOfferEvery && !vip) {
    gate.adCount = 0;
    PopOffer(now < player["StarterReward"].Long() ? "StarterRewardPage" : "VipPage", reward, source);
  } else if (gate.adCount == kVipOfferEvery && vip) {
    gate.adCount = 0;
    PopOffer("AdCardPage", reward, source);
  } else {
    PlayInterstitialVideo(reward, source);
  }
}

void PlayInterstitialVideo(engine::Action reward, int source) {
  const std::string& placement = GameConfig::Deploy().videoAdId;
  engine::AdSdk& sdk = engine::GetAdSdk();
  // With no video ready the call ends before the cover goes up, and the Gate keeps what it held.
  if (!sdk.IsReady(placement)) return;
  LoadingPage::ShowLoading(true);
  Gate& gate = State();
  gate.adCallback = std::move(reward);
  gate.adSource = source;
  sdk.Show(placement);
}

void CreateRewardedVideoAd() {}
void PlayCustomAd(bool) {}
void Share(const std::string&) {}
void Share(const std::string&, const std::string&, const std::string&) {}
void PlayBannerAd(bool) {}
void ShowHideUserInfoBtn(bool) {}
void ShowHideGameClubBtn(bool) {}
void StartSubscribeListener(const std::vector<SubscribeArea>&, std::function<void(const std::string&)>,
                            engine::Action) {}
void CreateGameClubBtn(const engine::Node&) {}

}  // namespace SDKController
