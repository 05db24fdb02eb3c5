#include <QImage>

#include "engine/platform/layout_bridge.h"
#include "engine/scene/scene_fixture.h"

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

}  // namespace
}  // namespace scene_test
