#include <QImage>
#include <cmath>

#include "engine/art/picture.h"
#include "engine/platform/layout_bridge.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/stage.h"

namespace scene_test {
namespace {

// The software renderer has no shaders, so what a tint, the grey or a radial fill does is in the pixels themselves.
TEST_F(SceneTest, PicturesCarryTheirTintGreyAndRadialFillInTheirPixels) {
  engine::PictureProvider provider;
  QSize size;
  const QImage plain = provider.requestImage("Icon/coin", &size, QSize(64, 64));
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(size, QSize(64, 64));
  const QPoint center(32, 32);
  ASSERT_EQ(qAlpha(plain.pixel(center)), 255);

  const QImage red = provider.requestImage("Icon/coin?tint=ff0000", &size, QSize(64, 64));
  EXPECT_EQ(qGreen(red.pixel(center)), 0);
  EXPECT_EQ(qBlue(red.pixel(center)), 0);
  EXPECT_EQ(qRed(red.pixel(center)), qRed(plain.pixel(center)));

  const QImage grey = provider.requestImage("Icon/coin?grey=1", &size, QSize(64, 64));
  EXPECT_EQ(qRed(grey.pixel(center)), qGreen(grey.pixel(center)));
  EXPECT_EQ(qGreen(grey.pixel(center)), qBlue(grey.pixel(center)));

  // A quarter, clockwise from the top: the upper right stays, the rest goes.
  const QImage quarter = provider.requestImage("Icon/coin?radial=90", &size, QSize(64, 64));
  EXPECT_GT(qAlpha(quarter.pixel(40, 24)), 0);
  EXPECT_EQ(qAlpha(quarter.pixel(24, 40)), 0);
  EXPECT_EQ(qAlpha(quarter.pixel(40, 40)), 0);

  // Without a size asked, a picture comes at its design size in device pixels.
  EXPECT_FALSE(provider.requestImage("Icon/coin", &size, QSize()).isNull());
  EXPECT_GT(size.width(), 0);
}

// On a screen of twice the density a picture is drawn from twice the pixels, so it stays sharp.
TEST_F(SceneTest, PicturesAreRasterisedForTheScreensDensity) {
  engine::PictureProvider provider;
  const engine::Vec2 design = engine::PictureSize("Icon/coin");
  ASSERT_GT(design.x, 0);
  const double before = engine::DevicePixelsPerUnit();
  for (const double density : {1.0, 2.0, 3.0}) {
    engine::SetDevicePixelsPerUnit(density);
    QSize size;
    const QImage image = provider.requestImage("Icon/coin", &size, QSize());
    EXPECT_EQ(image.size(), size);
    EXPECT_EQ(size.width(), static_cast<int>(std::ceil(design.x * density))) << density;
    EXPECT_EQ(size.height(), static_cast<int>(std::ceil(design.y * density))) << density;
  }
  engine::SetDevicePixelsPerUnit(before);
}

}  // namespace
}  // namespace scene_test
