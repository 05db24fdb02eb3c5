// A layout built into a hidden place draws none of its pictures until that place shows.
#include "engine/json/json.h"
#include "engine/platform/noted_pictures.h"
#include "engine/scene/node.h"
#include "scene_fixture.h"

namespace scene_test {
namespace {

/// The keys of the pictures drawn for the layouts since the last call.
std::vector<std::string> DrawnSinceLast() {
  std::vector<std::string> keys;
  for (const Json& picture : Json::Parse(engine::EndNotingPictures())["pictures"].Items()) {
    keys.push_back(picture[0].String());
  }
  engine::BeginNotingPictures();
  return keys;
}

TEST_F(SceneTest, ALayoutBuiltUnderAHiddenParentDrawsItsPicturesOnlyOnceItShows) {
  const engine::Node holder = Make("HiddenHolder", R"(Item { width: 750; height: 1500; visible: false })");
  ASSERT_TRUE(holder);
  engine::BeginNotingPictures();
  const engine::Node panel = Make("PicturePanel", R"(
Item {
  width: 300; height: 300
  Picture { objectName: "coin"; width: 97; height: 93; key: "Icon/coin" }
})",
                                  holder);
  ASSERT_TRUE(panel);
  Frames(2);
  EXPECT_EQ(DrawnSinceLast(), std::vector<std::string>{});
  // The layout's root keeps its own flag.
  EXPECT_TRUE(panel.Active());
  EXPECT_FALSE(panel.Shown());
  holder.SetActive(true);
  Frames(2);
  EXPECT_TRUE(panel.Shown());
  EXPECT_EQ(DrawnSinceLast(), std::vector<std::string>{"Icon/coin"});
  engine::EndNotingPictures();
}

}  // namespace
}  // namespace scene_test
