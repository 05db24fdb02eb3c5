#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

using engine::Json;
using engine::Node;

// A start notes the layouts it compiled from their files, in order and once each; a test's own texts, which the next
// start could not find on disk, are left out.
TEST_F(SceneTest, AStartNotesTheLayoutsItCompiledFromTheirFilesOnceEachInOrder) {
  EXPECT_EQ(engine::EndNotingLayouts(), "") << "nothing was being noted";
  engine::BeginNotingLayouts();
  ASSERT_TRUE(engine::Instantiate("TownPath", engine::SceneRoot()));
  ASSERT_TRUE(Make("OwnText", "Item {}"));
  ASSERT_TRUE(engine::Instantiate("TownBand", engine::SceneRoot()));
  ASSERT_TRUE(engine::Instantiate("TownPath", engine::SceneRoot()));
  EXPECT_EQ(Json::TryParse(engine::EndNotingLayouts()).Dump(), R"(["TownPath","TownBand"])");
  EXPECT_EQ(engine::EndNotingLayouts(), "");
}

// What the last start noted is compiled ahead; a build of it waits for the compiling and stands as any other. A key
// that no longer names a layout, a layout that a test overrides and a text that is no list are passed over.
TEST_F(SceneTest, LayoutsLoadedAheadBuildAsAnyOtherAndANoteOfNothingKnownIsPassedOver) {
  engine::OverrideAsset("ui/test/Overridden.qml", "import QtQuick\nItem { Item {} }\n");
  for (const char* noted : {"", "not a list", R"({"TownPath": 1})", R"([3, "NoSuchLayout", "Overridden"])"}) {
    SCOPED_TRACE(noted);
    engine::LoadLayoutsAhead(noted);
  }
  engine::LoadLayoutsAhead(R"(["TownPath", "TownBand", "TownPath"])");
  const Node path = engine::Instantiate("TownPath", engine::SceneRoot());
  ASSERT_TRUE(path);
  EXPECT_GT(path.ChildCount(), 0);
  engine::ForgetLayoutsAhead();
  Frames(1);
  EXPECT_TRUE(engine::Instantiate("TownBand", engine::SceneRoot()));
  const Node own = engine::Instantiate("Overridden", engine::SceneRoot());
  ASSERT_TRUE(own);
  EXPECT_EQ(own.ChildCount(), 1);
}

}  // namespace
}  // namespace scene_test
