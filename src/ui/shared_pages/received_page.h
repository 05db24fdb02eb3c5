// "You received": the banner plays, then the rewards pop in, and only then can the window be closed. Arguments:
// [rewards as [{"id", "count"}], banner] or, for what is no catalogue piece, [nothing, banner, pictures, counts].
#pragma once

#include <vector>

#include "engine/art/picture.h"
#include "engine/motion/skeleton.h"
#include "ui/base_window.h"

namespace ui {

class ReceivedPage final : public BaseWindow {
 public:
  explicit ReceivedPage(engine::Node root) : BaseWindow(std::move(root)) {}

  /// Replaces the common pop-in: no scale, no click sound, no open hook.
  void PopUpWindow(WindowArgs args, engine::Action action = {}) override;
  void ActionWhenCloseWindow() override;

  /// Runs once when the window next closes; whoever sets it last before a close wins.
  static void SetCloseEvent(engine::Action action);

  void RefreshImgs(const std::vector<engine::Sprite>& icons, const std::vector<int>& counts);

 private:
  void OnRewardBannerComplete();

  engine::Node rewardPanel = Find("rewardPanel");
  engine::Skeleton rewardBanner = Find("rewardBanner");
  engine::Label rewardTitle = Find("rewardTitle");
  engine::Node rewardTip = Find("rewardTip");
};

}  // namespace ui
