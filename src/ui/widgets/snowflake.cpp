/*
 * Starts a flake afresh each time it is shown: a random picture, place along the top edge, size
 * and sway. Separate tweens then sway, spin, shrink and drop it together, and the end of the drop
 * returns it to the pool.
 */
#include "ui/widgets/snowflake.h"

#include "core/pool/object_pool.h"
#include "engine/base/random.h"
#include "engine/motion/tween.h"

namespace ui {
namespace {

constexpr float kSpinPerSecond = 60;

}  // namespace

void Snowflake::OnShown() {
  // The node is reused, so tweens left from an earlier fall must not act on the new one.
  engine::KillTweens(Root());
  engine::KillTweens(this);
  snowflake.SetSprite(snowflakeImg[engine::RandomInt(0, 2)]);
  snowflake.SetNativeSize();
  const Vec2 screen = engine::kScreenSize;
  Root().SetPosition({engine::RandomFloat(-screen.x / 2, screen.x / 2), screen.y / 2});
  const float size = engine::RandomFloat(0.5f, 1);
  Root().SetScale(size);
  const float sway = engine::RandomFloat(-shakeRange, shakeRange);
  // Each swing is undone by the next, so the flake keeps to its column.
  engine::Sequence(this)
      .Then(engine::MoveBy(Root(), {sway, 0}, shakeTime).Eased(engine::Ease::kLinear))
      .Then(engine::MoveBy(Root(), {-sway, 0}, shakeTime).Eased(engine::Ease::kLinear))
      .Repeat();
  // Spins at a steady rate for as long as it falls.
  engine::RotateBy(Root(), kSpinPerSecond * FallSeconds(size), FallSeconds(size)).Eased(engine::Ease::kLinear);
  engine::ScaleTo(Root(), size / 2, FallSeconds(size));
  const engine::Node root = Root();
  engine::MoveYTo(Root(), -screen.x - 200, FallSeconds(size)).Eased(engine::Ease::kLinear).OnDone([this, root] {
    // The sway repeats without end, so it must be stopped before the node goes back to the pool.
    engine::KillTweens(root);
    engine::KillTweens(this);
    ObjectPool::PushToPoll(root);
  });
}

}  // namespace ui
