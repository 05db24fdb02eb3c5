// The object pool: copies of templates and of layouts, the order they come back in, and objects returned twice or
// destroyed while they wait.
#include "core/pool/object_pool.h"

#include <gtest/gtest.h>

#include "headless_scene.h"

namespace core_test {
namespace {

// Two parents to tell apart, and a row template whose name also serves as the pool's key.
constexpr const char* kPanel = R"(
Item {
  objectName: "panel"
  Item { objectName: "left" }
  Item { objectName: "right" }
  Template { objectName: "rowTemplate"; Item { width: 10; height: 10 } }
})";

// Finds the parts of a new panel for each test; the handles are valid only once the panel has been
// made.
class Pooling : public HeadlessScene {
 protected:
  void SetUp() override {
    HeadlessScene::SetUp();
    panel = Make("PoolPanel", kPanel);
    prefab = panel.Find("rowTemplate");
    left = panel.Find("left");
    right = panel.Find("right");
  }

  engine::Node panel;
  engine::Template prefab;
  engine::Node left;
  engine::Node right;
};

TEST_F(Pooling, AFirstTakeMakesOneShownCopyUnderTheParent) {
  const engine::Node row = ObjectPool::GetFromPool(prefab, left);
  ASSERT_TRUE(row);
  // The copy carries a clone mark, yet it is counted under the bare template name, because the key
  // leaves the mark out.
  EXPECT_EQ(row.Name(), "rowTemplate(Clone)");
  EXPECT_TRUE(row.Active());
  EXPECT_EQ(row.Parent(), left);
  // An object in use does not count as waiting.
  EXPECT_EQ(ObjectPool::WaitingCount("rowTemplate"), 0);

  ObjectPool::PushToPoll(row);
  EXPECT_FALSE(row.Active());
  // Returning hides the row but leaves it under its old parent. The move happens at the next take,
  // which here asks for the right side.
  EXPECT_EQ(row.Parent(), left);
  EXPECT_EQ(ObjectPool::GetFromPool(prefab, right), row);
  EXPECT_EQ(row.Parent(), right);
}

TEST_F(Pooling, ObjectsComeBackInTheOrderTheyWereReturned) {
  const engine::Node one = ObjectPool::GetFromPool(prefab, left);
  const engine::Node two = ObjectPool::GetFromPool(prefab, left);
  const engine::Node three = ObjectPool::GetFromPool(prefab, left);
  // Returned as two, one, three and handed out in that same order: the longest waiting goes first,
  // where a stack would give three.
  for (const engine::Node& row : {two, one, three}) ObjectPool::PushToPoll(row);
  EXPECT_EQ(ObjectPool::GetFromPool(prefab, left), two);
  EXPECT_EQ(ObjectPool::GetFromPool(prefab, left), one);
  EXPECT_EQ(ObjectPool::GetFromPool(prefab, left), three);
  // Nothing waits any more, so the next take is a fourth copy.
  const engine::Node four = ObjectPool::GetFromPool(prefab, left);
  EXPECT_NE(four, one);
  EXPECT_NE(four, two);
  EXPECT_NE(four, three);
}

TEST_F(Pooling, AnObjectReturnedTwiceWaitsOnce) {
  const engine::Node row = ObjectPool::GetFromPool(prefab, left);
  ObjectPool::PushToPoll(row);
  // The second return of a waiting object must add nothing, or two takers would end up sharing one
  // row.
  ObjectPool::PushToPoll(row);
  EXPECT_EQ(ObjectPool::WaitingCount("rowTemplate"), 1);
  EXPECT_EQ(ObjectPool::GetFromPool(prefab, left), row);
  // A second taker gets a copy of its own, not the same object again.
  EXPECT_NE(ObjectPool::GetFromPool(prefab, left), row);
}

TEST_F(Pooling, AnObjectDestroyedWhileItWaitsIsPassedOver) {
  const engine::Node doomed = ObjectPool::GetFromPool(prefab, left);
  const engine::Node kept = ObjectPool::GetFromPool(prefab, right);
  // The doomed row is returned first, so it stands ahead of the kept one and the next take has to
  // step over it.
  ObjectPool::PushToPoll(doomed);
  ObjectPool::PushToPoll(kept);
  // The waiting row still hangs under this parent and is destroyed along with it. The frame
  // afterwards lets the destruction take effect.
  left.Destroy();
  Frames(1);
  EXPECT_EQ(ObjectPool::WaitingCount("rowTemplate"), 1);
  EXPECT_EQ(ObjectPool::GetFromPool(prefab, right), kept);
}

TEST_F(Pooling, KeysDropEveryCloneMark) {
  // A copy made from a copy carries the mark twice; both must go for it to share the key of its
  // template.
  EXPECT_EQ(ObjectPool::KeyOf("tip(Clone)(Clone)"), "tip");
  EXPECT_EQ(ObjectPool::KeyOf("tip"), "tip");
}

TEST_F(Pooling, ReturningWithoutParentMovesTheObjectToTheRoot) {
  const engine::Node row = ObjectPool::GetFromPool(prefab, left);
  ObjectPool::PushToPollRemoveParent(row);
  EXPECT_FALSE(row.Active());
  // The object has left its parent but still waits in the pool under the same key.
  EXPECT_NE(row.Parent(), left);
  EXPECT_EQ(ObjectPool::WaitingCount("rowTemplate"), 1);
}

TEST_F(Pooling, TheLayoutFormLoadsOnceAndHandsOutWhatWaitsAtOnce) {
  // Makes the layout known by its name; the object built on the way is not needed and is
  // destroyed.
  Make("PooledBadge", "Item { width: 20; height: 20 }").Destroy();
  Frames(1);
  engine::Node first;
  ObjectPool::GetFromPool("PooledBadge", left, [&first](engine::Node made) { first = made; });
  // Nothing has arrived yet: the first load answers in a later frame, so the captured variable
  // must outlive the call.
  EXPECT_FALSE(first);
  Frames(2);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first.Active());
  EXPECT_EQ(first.Parent(), left);

  ObjectPool::PushToPoll(first);
  engine::Node again;
  // No frame runs before the check, because a waiting object is handed over inside the call
  // itself.
  ObjectPool::GetFromPool("PooledBadge", right, [&again](engine::Node made) { again = made; });
  EXPECT_EQ(again, first);
}

TEST_F(Pooling, ALayoutThatCannotBeBuiltIsDroppedAndTriedAgainLater) {
  expectErrors = true;
  int calls = 0;
  ObjectPool::GetFromPool("NoSuchLayout", left, [&calls](engine::Node) { ++calls; });
  Frames(3);
  // A failed build does not call back with an empty node; it does not call back at all.
  EXPECT_EQ(calls, 0);
  Make("NoSuchLayout", "Item { width: 20; height: 20 }").Destroy();
  ObjectPool::GetFromPool("NoSuchLayout", left, [&calls](engine::Node) { ++calls; });
  Frames(3);
  // One call, not two: the new request is served, and the dropped one does not come back with it.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace core_test
