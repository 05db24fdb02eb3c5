// The rewarded-video SDK as the game calls it. Its events are raised on the game's thread, at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AdSdk {
 public:
  struct Events {
    std::function<void(int code, const std::string& message)> loadFailed;
    std::function<void(int code, const std::string& message)> videoFailed;
    std::function<void()> started;
    /// `rewarded` only when the video was watched to its end.
    std::function<void(bool rewarded)> closed;
  };

  virtual ~AdSdk() = default;

  virtual void Init(const std::string& appId, const std::string& appKey) = 0;
  /// Replaces the handlers of the rewarded video's events.
  virtual void SetEvents(Events events) = 0;
  virtual void AddAutoLoadPlacement(const std::string& placementId) = 0;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void Show(const std::string& placementId) = 0;
};

/// The SDK of this process. Until one is set, a stand-in that never has a video ready.
AdSdk& GetAdSdk();
void SetAdSdk(std::shared_ptr<AdSdk> sdk);

}  // namespace engine
