// A layout built into a hidden place draws none of its pictures until that place shows.
#include "engine/art/raster.h"
#include "engine/scene/node.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

long long CachedPictureBytes() {
  const engine::PictureCacheBytes bytes = engine::MeasurePictureCaches();
  return bytes.idle + bytes.shown;
}

TEST_F(SceneTest, ALayoutBuiltUnderAHiddenParentDrawsItsPicturesOnlyOnceItShows) {
  const engine::Node holder = Make("HiddenHolder", R"(Item { width: 750; height: 1500; visible: false })");
  ASSERT_TRUE(holder);
  // A size that no other test draws the coin at, so that the cache holds nothing of it before.
  const long long before = CachedPictureBytes();
  const engine::Node panel = Make("PicturePanel", R"(
Item {
  width: 300; height: 300
  Picture { objectName: "coin"; width: 97; height: 93; key: "Icon/coin" }
})",
                                  holder);
  ASSERT_TRUE(panel);
  Frames(2);
  EXPECT_EQ(CachedPictureBytes(), before);
  // The layout's root keeps its own flag.
  EXPECT_TRUE(panel.Active());
  EXPECT_FALSE(panel.Shown());
  holder.SetActive(true);
  Frames(2);
  EXPECT_TRUE(panel.Shown());
  EXPECT_GT(CachedPictureBytes(), before);
}

}  // namespace
}  // namespace scene_test
