#include "engine/scene/hit_test.h"

#include <set>

#include "engine/scene/scene_fixture.h"

namespace scene_test {
namespace {

using engine::Node;

// Asking about many points at once must name, for every point, what a tap there alone would reach: through z order,
// clips, scaled and turned branches (by their own scale and turn about an origin, and by a list of transforms), a
// branch made untouchable and a hidden one.
TEST_F(SceneTest, CatchersForManyPointsAreTheCatchersOfEachPoint) {
  const Node page = Make("CatchPage", R"(
Item {
  width: 750; height: 1500
  TapArea { objectName: "back"; width: 750; height: 1500 }
  TapArea { objectName: "high"; x: 100; y: 100; width: 300; height: 300; z: 2 }
  TapArea { objectName: "low"; x: 200; y: 200; width: 300; height: 300; z: 1
    TapArea { objectName: "child"; x: 200; y: 200; width: 100; height: 100 }
  }
  Item { clip: true; x: 0; y: 600; width: 200; height: 200
    TapArea { objectName: "cut"; x: 100; y: 100; width: 300; height: 300 }
  }
  Item { x: 400; y: 700; width: 200; height: 200; scale: 1.5; rotation: 30
    TapArea { objectName: "turned"; width: 200; height: 200 }
  }
  Item { objectName: "frozen"; x: 0; y: 1000; width: 300; height: 300
    TapArea { width: 300; height: 300 }
  }
  Item { x: 60; y: 1310; width: 200; height: 150; transformOrigin: Item.TopLeft; scale: 0.8
    transform: [ Scale { origin.x: 50; xScale: 1.4 }, Translate { x: 30; y: -10 } ]
    TapArea { objectName: "shifted"; x: 10; width: 180; height: 150; rotation: -12 }
  }
  TapArea { x: 400; y: 1000; width: 300; height: 300; visible: false }
  Picture { x: 500; y: 1200; width: 100; height: 100; key: "Icon/coin" }
})");
  ASSERT_TRUE(page);
  page.Find("frozen").SetTouchable(false);
  std::vector<QPointF> points;
  for (int y = 5; y < 1500; y += 37) {
    for (int x = 5; x < 750; x += 29) points.emplace_back(x, y);
  }
  const std::vector<QQuickItem*> many = engine::CatchersAt(points);
  ASSERT_EQ(many.size(), points.size());
  std::set<QQuickItem*> distinct;
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(many[i], engine::CatcherAt(points[i])) << points[i].x() << "," << points[i].y();
    distinct.insert(many[i]);
  }
  // The grid meets every catcher of the page, so the comparison covers each rule.
  EXPECT_GE(distinct.size(), size_t{8});
  EXPECT_EQ(engine::CatchersAt({}), std::vector<QQuickItem*>{});
}

}  // namespace
}  // namespace scene_test
