#include <cmath>

#include "engine/art/raster.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

long long CachedBytes() {
  const engine::PictureCacheBytes bytes = engine::MeasurePictureCaches();
  return bytes.idle + bytes.shown;
}

long long BytesAt(float side) {
  const auto pixels = static_cast<long long>(std::ceil(side * engine::DevicePixelsPerUnit()));
  return pixels * pixels * 4;
}

TEST_F(SceneTest, ALayoutBuiltHiddenDrawsOnlyWhatItShowsOnceShown) {
  // Sizes that nothing else draws, so that the cache's growth tells which pictures were drawn.
  engine::OverrideAsset("ui/test/HiddenPage.qml", R"(import QtQuick
import engine
Item {
  Picture { objectName: "shown"; key: "Icon/coin"; width: 61; height: 61 }
  Picture { objectName: "hidden"; key: "Icon/gem"; width: 37; height: 37; visible: false }
  Item { objectName: "box"; visible: false; Picture { key: "Icon/coin"; width: 43; height: 43 } }
  Picture { key: "Icon/gem"; width: 29; height: 29; drawn: false }
  Skeleton { objectName: "rig"; visible: false }
})");
  // Pictures kept from earlier tests go, so that the cache makes room for none while this one counts.
  engine::TrimIdlePictures();
  const long long before = CachedBytes();
  const engine::Node page = engine::Instantiate("HiddenPage", engine::SceneRoot(), true);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page.Active());
  Frames(2);
  EXPECT_EQ(CachedBytes(), before) << "a hidden layout draws nothing";
  // The own flags stay as the layout gives them while it waits hidden.
  EXPECT_TRUE(page.Find("shown").Active());
  EXPECT_FALSE(page.Find("box").Active());
  EXPECT_FALSE(page.Find("rig").Active());

  page.SetActive(true);
  Frames(1);
  EXPECT_EQ(CachedBytes(), before + BytesAt(61)) << "shown, it draws only what shows";
}

}  // namespace
}  // namespace scene_test
