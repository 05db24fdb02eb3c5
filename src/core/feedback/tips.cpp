// The floating tips.
#include "core/feedback/game_util.h"
#include "core/feedback/game_util_scene.h"
#include "core/pool/object_pool.h"
#include "engine/motion/tween.h"
#include "ui/ui_manager.h"

namespace GameUtil {
namespace {

/// A tip takes its place this far above the point it reports on, and rises this much more.
constexpr float kTipLift = 80;
// With a start at height 500, a text tip appears at 580, peaks at 680 and settles back at 580. A
// badge skips the lift and goes from 500 to 600.
constexpr float kTipRise = 100;

/// The pooled object, on top of its panel, with nothing left running from its last use.
engine::Node TakeFresh(const engine::Template& prefab, const engine::Node& panel) {
  const engine::Node object = ObjectPool::GetFromPool(prefab, panel);
  if (!object) return {};
  object.MoveToLast();
  engine::KillTweens(object);
  return object;
}

}  // namespace

void ShowTip(const std::string& text, Vec2 start, int fontSize) {
  Scene* scene = Scene::Get();
  if (!scene) return;
  const engine::Node tip = TakeFresh(scene->slotTip, scene->tipPanel);
  if (!tip) return;
  // A template without a "text" child is taken to be the label itself.
  const engine::Label label = tip.TryFind("text") ? tip.Find("text") : tip;
  label.SetText(text);
  label.SetFontSize(fontSize);
  const Vec2 place = start + Vec2{0, kTipLift};
  tip.SetWorldPosition(place);
  // Height scale 0 makes the tip invisible at first; the first sequence unfolds it to 1.3 and
  // settles it at 1.
  tip.SetScale({1, 0});

  engine::Sequence(tip)
      .Then(engine::ScaleYTo(tip, 1.3f, 0.4f).Eased(engine::Ease::kInCubic))
      .Then(engine::ScaleTo(tip, 1, 0.15f));
  // Runs beside the unfolding. After 0.4 + 0.15 s the tip is already at scale 1, so the last step
  // is a plain hold of 0.75 s before the tip returns to the pool.
  engine::Sequence(tip)
      .Then(engine::MoveWorldTo(tip, place + Vec2{0, kTipRise}, 0.4f).Eased(engine::Ease::kInCubic))
      .Then(engine::MoveWorldTo(tip, place, 0.15f))
      .Then(engine::ScaleTo(tip, 1, 0.75f))
      .Call([tip] { ObjectPool::PushToPoll(tip); });
}

void ShowOwnBadgeTip(const OwnTemplate& own, Vec2 start) {
  Scene* scene = Scene::Get();
  if (!scene) return;
  const engine::Template prefab = scene->Own(own);
  if (!prefab) return;
  const engine::Node badge = TakeFresh(prefab, scene->tipPanel);
  if (!badge) return;
  badge.SetWorldPosition(start);
  badge.SetScale(0.1f);
  engine::Sequence(badge)
      .Then(engine::ScaleTo(badge, 1.4f, 0.05f))
      .Then(engine::ScaleTo(badge, 0.9f, 0.05f))
      .Then(engine::ScaleTo(badge, 1.1f, 0.1f));
  // The pop is over after 0.2 s and leaves the badge at 1.1 for the rest of its 0.6 s rise.
  engine::Sequence(badge).Then(engine::MoveWorldTo(badge, start + Vec2{0, kTipRise}, 0.6f)).Call([badge] {
    ObjectPool::PushToPoll(badge);
  });
}

// This tip is one fixed node of the HUD, so it is shown and hidden instead of pooled.
void ShowCardTip() {
  UIManager::RefreshAdCard();
  const engine::Node tip = UIManager::HudParts().cardTip;
  if (!tip) return;
  tip.SetActive(true);
  // Without this, the sequence of an earlier call could hide the tip in the middle of the new
  // showing. Position and scale are reset afterwards because the old sequence may have stopped
  // midway.
  engine::KillTweens(tip);
  tip.SetPosition({0, 0});
  tip.SetScale({1, 0});
  engine::Sequence(tip)
      .Then(engine::ScaleYTo(tip, 1.3f, 0.4f).Eased(engine::Ease::kInCubic))
      .Then(engine::ScaleTo(tip, 1, 0.15f));
  engine::Sequence(tip)
      .Then(engine::MoveYTo(tip, 30, 0.4f).Eased(engine::Ease::kInCubic))
      .Then(engine::MoveYTo(tip, 0, 0.15f))
      .Then(engine::ScaleTo(tip, 1, 0.75f))
      .Call([tip] { tip.SetActive(false); });
}

}  // namespace GameUtil
