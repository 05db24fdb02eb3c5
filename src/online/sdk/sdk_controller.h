// The rewarded-video gate and the advertising SDK.
#pragma once

#include <string>

namespace SDKController {

/// Starts the advertising SDK with the deployment's ad ids and key. Once, after the channel login.
void Init();
/// A hook of the main load that does nothing.
void CreateRewardedVideoAd();
/// A hook of the main load that does nothing.
void PlayCustomAd(bool show);
/// Platform hooks that do nothing here.
void Share(const std::string& query);
void PlayBannerAd(bool isShow);
void ShowHideUserInfoBtn(bool show);

}  // namespace SDKController
