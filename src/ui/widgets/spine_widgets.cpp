/*
 * Plays cut-out rigs and ties them to the pool. The looped rig starts its animation only once its
 * data has loaded, the one-shot rig gives its root back from the animation's end callback, and the
 * button rig shows the press by tint and scale and starts the order on release.
 */
#include "ui/widgets/spine_widgets.h"

#include "core/clock/timer_manager.h"
#include "core/pool/object_pool.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "online/shop/vorsk_interface.h"

namespace ui {
namespace {

/// The growth fund, which the fund's rig button buys.
constexpr int kGrowthFundGoods = 701;
constexpr float kPressSeconds = 0.1f;
constexpr float kPressedScale = 0.9f;

}  // namespace

void SpineController::Refresh(const std::string& name, const std::string& animation, bool loop) {
  // Otherwise an earlier load could answer late and play its animation over the new one.
  spine.CancelLoad();
  LoadSpine(name, animation, loop);
}

void SpineController::LoadSpine(const std::string& url, const std::string& animation, bool loop) {
  spine.Clear();
  const engine::Skeleton rig = spine;
  rig.LoadData(url, [rig, animation, loop](bool found) {
    // After a failed load the rig stays empty, as it was cleared before the request.
    if (!found) return;
    rig.Clear();
    rig.Play(animation, loop ? engine::Loop::kForever : engine::Loop::kOnce);
  });
}

void SpineController::Hide() {
  spine.CancelLoad();
  ObjectPool::PushToPoll(Root());
}

void SpinePlayer::Play(const std::string& animation, bool recycle) {
  spine.Clear();
  // The callback copies the node and takes no `this`, so it does not reach back into the
  // component.
  const engine::Node root = Root();
  spine.Play(animation, engine::Loop::kOnce, [root, recycle] {
    if (recycle) ObjectPool::PushToPoll(root);
  });
}

SpineButton::SpineButton(engine::Node root) : Component(std::move(root)) {
  const engine::Button button = Root();
  button.OnPress([this] { OnPointerDown(); });
  button.OnRelease([this] { OnPointerUp(); });
}

void SpineButton::OnPointerDown() {
  spine.SetTint(engine::Color::Grey(0.5f));
  engine::ScaleTo(spine, kPressedScale, kPressSeconds);
}

void SpineButton::OnPointerUp() {
  spine.SetTint(engine::Color{});
  engine::ScaleTo(spine, 1, kPressSeconds);
  engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(kGrowthFundGoods));
}

}  // namespace ui
