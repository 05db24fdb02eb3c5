// What a start notes of the pictures it drew, and how the next start has them drawn ahead.
#include "engine/platform/noted_pictures.h"

#include <chrono>
#include <thread>

#include "engine/art/raster.h"
#include "engine/json/json.h"
#include "engine/platform/outline_pictures.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/stage.h"

namespace scene_test {
namespace {

long long CachedPictureBytes() {
  const engine::PictureCacheBytes bytes = engine::MeasurePictureCaches();
  return bytes.idle + bytes.shown;
}

/// Waits up to `tries` hundredths of a second for the pictures' threads to draw something more than `before`.
bool DrawnBeyond(long long before, int tries) {
  for (int i = 0; i < tries; ++i) {
    if (CachedPictureBytes() > before) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(SceneTest, AStartNotesThePicturesItShowsOnceEachAndTheNextDrawsThemAhead) {
  engine::BeginNotingPictures();
  ASSERT_TRUE(Make("NotedPage", R"(
Item {
  Picture { width: 83; height: 79; key: "Icon/coin" }
  Picture { x: 100; width: 83; height: 79; key: "Icon/coin" }
  Picture { visible: false; width: 61; height: 61; key: "Icon/gem" }
})"));
  Frames(1);
  const std::string noted = engine::EndNotingPictures();
  const Json read = Json::Parse(noted);
  EXPECT_EQ(read["scale"].Double(), engine::DevicePixelsPerUnit());
  // The coin once, at its pixels; the hidden gem not at all.
  ASSERT_EQ(read["pictures"].Size(), 1);
  EXPECT_EQ(read["pictures"][0][0].String(), "Icon/coin");

  // Read back on another screen's scale, or as no such list, nothing is drawn; read back as noted, the picture is
  // drawn on the pictures' threads at the noted pixels (a size that nothing has drawn the coin at yet).
  Json ahead = Json::Parse(noted);
  ahead["pictures"][0].Set(1, 47);
  ahead["pictures"][0].Set(2, 45);
  Json otherScale = Json::Parse(ahead.Dump());
  otherScale.Set("scale", engine::DevicePixelsPerUnit() * 2);
  const long long before = CachedPictureBytes();
  for (const std::string& text : {otherScale.Dump(), std::string("not a list"), std::string("[1, 2]")}) {
    engine::PrepareNotedPictures(text);
  }
  EXPECT_FALSE(DrawnBeyond(before, 30));
  engine::PrepareNotedPictures(ahead.Dump());
  EXPECT_TRUE(DrawnBeyond(before, 300));
}

/// Waits up to a few seconds for the outlines' thread to have drawn all that it was asked.
bool OutlinesDrawn() {
  for (int i = 0; i < 500 && !engine::OutlinesAheadIdle(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return engine::OutlinesAheadIdle();
}

// A label's outline is noted with the pictures; the next start draws it ahead, to the same pixels as the game's
// thread draws it, and the label takes it once.
TEST_F(SceneTest, AStartNotesItsOutlinesAndTheNextDrawsThemAheadAlike) {
  engine::BeginNotingPictures();
  ASSERT_TRUE(Make("OutlinedPage", R"(
Item {
  Label { text: "贝壳湾  第12天"; fontSize: 30; outline: "#6b4223"; outlineWidth: 3 }
})"));
  Frames(1);
  const Json read = Json::Parse(engine::EndNotingPictures());
  ASSERT_EQ(read["outlines"].Size(), 1);
  const QString spec = QString::fromStdString(read["outlines"][0].String());
  const QImage here = engine::DrawOutline(spec);
  ASSERT_FALSE(here.isNull());

  engine::PrepareNotedOutlines(read.Dump());
  ASSERT_TRUE(OutlinesDrawn());
  const std::optional<QImage> ahead = engine::TakeOutlineAhead(spec);
  ASSERT_TRUE(ahead);
  EXPECT_EQ(*ahead, here);
  EXPECT_FALSE(engine::TakeOutlineAhead(spec));

  // One that nothing showed is dropped at the start's end.
  engine::DrawOutlinesAhead({spec});
  ASSERT_TRUE(OutlinesDrawn());
  engine::ForgetOutlinesAhead();
  EXPECT_FALSE(engine::TakeOutlineAhead(spec));
}

}  // namespace
}  // namespace scene_test
