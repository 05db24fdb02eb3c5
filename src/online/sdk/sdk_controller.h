// The rewarded-video gate and the advertising SDK.
#pragma once

namespace SDKController {

/// Starts the advertising SDK with the deployment's ad ids and key. Once, after the channel login.
void Init();
/// A hook of the main load that does nothing.
void CreateRewardedVideoAd();
/// A hook of the main load that does nothing.
void PlayCustomAd(bool show);

}  // namespace SDKController
