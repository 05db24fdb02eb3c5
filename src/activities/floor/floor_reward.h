// The reward button under the floor and hamburger widgets: the bar of the current round's reward and the tip that
// rises above it with the points just gained.
#pragma once

#include "engine/json/json.h"
#include "engine/scene/widgets.h"

class FloorReward {
 public:
  explicit FloorReward(const engine::Node& button);

  /// The bar of `progress` over `target` points: its count, or "MAX" with the glow once full.
  void Refresh(int progress, int target) const;
  /// "+value" pops above the button, rises and goes.
  void ShowTip(int value) const;
  /// The player taps the button.
  void OnTap() const;

  explicit operator bool() const { return static_cast<bool>(button); }

 private:
  engine::Button button;
  engine::Slider progress;
  engine::Label progressTxt;
  engine::Node spine;
  engine::Node tip;
  engine::Label tip_txt;
};

namespace FloorRewards {

/// The round's target: `reward.round` clamped to the table's rounds.
int RoundIndex(int round, int rounds);

}  // namespace FloorRewards
