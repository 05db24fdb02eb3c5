#include "activities/floor/floor_reward.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/motion/tween.h"

namespace {

constexpr float kBarSeconds = 1.0f;
constexpr float kTipAbove = 90;
constexpr float kTipRise = 50;

}  // namespace

FloorReward::FloorReward(const engine::Node& button)
    : button(button),
      progress(button ? button.TryFind("progress") : engine::Node()),
      progressTxt(button ? button.TryFind("progressTxt") : engine::Node()),
      spine(button ? button.TryFind("spine") : engine::Node()),
      tip(button ? button.TryFind("tip") : engine::Node()),
      tip_txt(button ? button.TryFind("tip_txt") : engine::Node()) {}

void FloorReward::Refresh(int points, int target) const {
  if (!progress) return;
  engine::KillTweens(progress);
  engine::SlideTo(progress, target > 0 ? static_cast<float>(points) / static_cast<float>(target) : 1, kBarSeconds);
  const bool full = points >= target;
  progressTxt.SetText(full ? std::string("MAX") : fmt::format("{}/{}", points, target));
  spine.SetActive(full);
}

void FloorReward::ShowTip(int value) const {
  if (!tip) return;
  engine::KillTweens(tip);
  tip_txt.SetText(fmt::format("+{}", value));
  tip.SetPosition({0, kTipAbove});
  tip.SetScale({1, 0});
  tip.SetActive(true);
  const engine::Node shown = tip;
  engine::Sequence(tip)
      .Then(engine::ScaleTo(tip, 1.15f, 0.15f).Eased(engine::Ease::kOutQuad))
      .Then(engine::ScaleTo(tip, 1.0f, 0.1f).Eased(engine::Ease::kInQuad));
  engine::Sequence(tip)
      .Then(engine::MoveBy(tip, {0, kTipRise}, 1.0f).Eased(engine::Ease::kInCubic))
      .Wait(0.75f)
      .Call([shown] { shown.SetActive(false); });
}

void FloorReward::OnTap() const {
  // TODO(unbuilt)
}

namespace FloorRewards {

int RoundIndex(int round, int rounds) { return std::clamp(round, 0, std::max(0, rounds - 1)); }

}  // namespace FloorRewards
