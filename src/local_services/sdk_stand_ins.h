// The channel SDK's and the ad SDK's stand-ins. The channel SDK answers from a thread of its own; its payment sheet
// and the ad's video are plainly simulated, and the platform behind the local backend says how they end ("accept",
// "cancel", or "ask" the player).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ad_sdk.h"
#include "engine/platform/channel_sdk.h"

namespace local_services {

/// What the stand-ins show the player when they ask. Called on the game's thread; `done` may be called later, once.
struct Sheets {
  /// The simulated payment sheet; `done(true)` confirms.
  std::function<void(const engine::SdkOrder& order, std::function<void(bool confirmed)> done)> pay;
  /// The simulated video, `seconds` long; `done(false)` when the player closed it early. `endAd` takes it off the
  /// screen when it has played out.
  std::function<void(float seconds, std::function<void(bool watched)> done)> ad;
  std::function<void()> endAd;
};

/// The result codes of the simulated platform.
inline constexpr int kSdkCancelled = 1;
inline constexpr int kSdkUnreachable = 2;

/// `backend` is the local backend's base ("http://127.0.0.1:PORT/"). Without a sheet, "ask" ends a payment as
/// unreachable and plays a video out. `guestSecret` is the file whose secret the platform asks for before it gives
/// the guest account (`Addresses::guestSecret`); without it the login fails as unreachable.
std::shared_ptr<engine::ChannelSdk> MakeChannelSdkStandIn(std::string backend, std::string guestSecret, Sheets sheets);
std::shared_ptr<engine::AdSdk> MakeAdSdkStandIn(std::string backend, Sheets sheets);

/// How long a simulated video lasts, in game seconds.
inline constexpr float kSimulatedVideoSeconds = 5;

}  // namespace local_services
