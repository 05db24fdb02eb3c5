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
    // A picture inside rich text, asked for without a size, comes at the size that its address says it shows at.
    provider.requestImage("Icon/coin?w=35&h=35", &size, QSize());
    EXPECT_EQ(size, QSize(static_cast<int>(std::ceil(35 * density)), static_cast<int>(std::ceil(35 * density))));
    provider.requestImage("Icon/coin?w=35&h=35", &size, QSize(64, 64));
    EXPECT_EQ(size, QSize(64, 64));
  }
  engine::SetDevicePixelsPerUnit(before);
}

// A trimmed picture draws only its content's rectangle: that must hold every pixel that is not clear, and until the
// picture has been drawn at a size, nothing is known and the whole is shown.
TEST_F(SceneTest, APicturesContentHoldsAllItShows) {
  engine::PictureProvider provider;
  const engine::LayoutBridge bridge;
  for (const QSize pixels : {QSize(37, 53), QSize(160, 120)}) {
    EXPECT_EQ(bridge.pictureContent("Icon/coin", pixels), QRectF(0, 0, 1, 1)) << pixels.width();
    QSize size;
    const QImage image = provider.requestImage("Icon/coin?tint=ff8080", &size, pixels);
    ASSERT_FALSE(image.isNull());
    const QRectF content = bridge.pictureContent("Icon/coin", pixels);
    EXPECT_GE(content.left(), 0);
    EXPECT_GE(content.top(), 0);
    EXPECT_LE(content.right(), 1);
    EXPECT_LE(content.bottom(), 1);
    const QRectF inPixels(content.x() * size.width(), content.y() * size.height(), content.width() * size.width(),
                          content.height() * size.height());
    int outside = 0, shown = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) == 0) continue;
        ++shown;
        // A pixel to spare inside the edge, as the screen rounds the clip to its own pixels.
        if (!inPixels.adjusted(1, 1, -1, -1).contains(QPointF(x + 0.5, y + 0.5))) ++outside;
      }
    }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(outside, 0) << pixels.width();
    // A radial fill is never trimmed, and leaves what is known of the whole picture as it was.
    provider.requestImage("Icon/coin?radial=30", &size, pixels);
    EXPECT_EQ(bridge.pictureContent("Icon/coin", pixels), content);
  }
}

}  // namespace
}  // namespace scene_test
