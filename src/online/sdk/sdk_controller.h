// The rewarded-video gate and the advertising SDK, and the platform entry points that this game does not have.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/scope.h"
#include "engine/scene/node.h"

namespace SDKController {

// ---- The advertising SDK ----

/// Starts the advertising SDK with the deployment's ad ids and key. Once, after the channel login.
void Init();

// ---- The gate ----

/// Pays for `reward` with an ad card when the player has one, else plays a video, now and then offering a pack in
/// its place. `source` is the analytics number of the feature that asks.
void CheckAllowVideo(engine::Action reward, int source);
/// Shows the video if one is ready; `reward` runs only when it was watched to its end.
void PlayInterstitialVideo(engine::Action reward, int source);

// ---- Hooks that do nothing here ----

/// One area of the subscription page, as the platform's listener would take it: the area's name, the message
/// templates it asks for and their parameters.
struct SubscribeArea {
  std::string name;
  std::vector<std::string> id;
  std::vector<std::string> param;
};
/// Would ask the platform to subscribe the player to the areas' messages, answering each subscribed area by name or
/// the failure. No platform here answers.
void StartSubscribeListener(const std::vector<SubscribeArea>& areas, std::function<void(const std::string&)> success,
                            engine::Action fail);
/// Would place the platform's game-club button over `rect`.
void CreateGameClubBtn(const engine::Node& rect);

void CreateRewardedVideoAd();
void PlayCustomAd(bool show);
void Share(const std::string& query);
void Share(const std::string& title, const std::string& url, const std::string& query);
void PlayBannerAd(bool isShow);
void ShowHideUserInfoBtn(bool show);
void ShowHideGameClubBtn(bool show);

}  // namespace SDKController
