#include "engine/scene/pictures_ahead.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/art/raster.h"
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

TEST_F(SceneTest, ALayoutBuiltHiddenDrawsOnlyWhatItShowsAndThatAhead) {
  // Sizes that nothing else draws, so that the cache's growth tells which pictures were drawn.
  engine::OverrideAsset("ui/test/AheadPage.qml", R"(import QtQuick
import engine
Item {
  Picture { objectName: "shown"; key: "Icon/coin"; width: 61; height: 61 }
  Picture { objectName: "hidden"; key: "Icon/gem"; width: 37; height: 37; visible: false }
  Item { visible: false; Picture { key: "Icon/coin"; width: 43; height: 43 } }
  Picture { objectName: "blank"; key: "Icon/gem"; width: 29; height: 29; drawn: false }
})");
  // Pictures kept from earlier tests go, so that the cache makes room for none while this one counts.
  engine::TrimIdlePictures();
  const long long before = CachedBytes();
  const engine::Node page = engine::Instantiate("AheadPage", engine::SceneRoot(), true);
  ASSERT_TRUE(page);
  EXPECT_FALSE(page.Active());
  Frames(2);
  EXPECT_EQ(CachedBytes(), before) << "a hidden layout draws nothing";

  engine::DrawShownPicturesAhead(page);
  for (int wait = 0; wait < 300 && CachedBytes() < before + BytesAt(61); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(CachedBytes(), before + BytesAt(61)) << "only the picture that will show is drawn ahead";

  // Shown, it takes the drawing made ahead and draws nothing more.
  const long long shownBefore = engine::MeasurePictureCaches().shown;
  page.SetActive(true);
  Frames(1);
  EXPECT_EQ(CachedBytes(), before + BytesAt(61));
  EXPECT_EQ(engine::MeasurePictureCaches().shown, shownBefore + BytesAt(61));
}

}  // namespace
}  // namespace scene_test
