// The town in the running game: the load, a plot's build with and without a choice of looks.
#include <gtest/gtest.h>

#include <set>

#include "activities/monopoly/monopoly_page.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/platform/probe.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "support/harness.h"
#include "town/community/community.h"
#include "town/map/map_manager.h"
#include "town/map/map_state.h"
#include "town/story/plot_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"

namespace {

class TownBuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    harness.SetDocument("player", "/Guide", -1);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
  }

  std::vector<std::string> Day(int day) {
    std::vector<std::string> names;
    for (const Json& name : GameData::PlayerData()["Renovate"][day - 1].Items()) names.push_back(name.String());
    return names;
  }

  test::Harness harness{test::Harness::Options{.strict = true}};
};

TEST_F(TownBuildTest, TheTownIsCompleteAfterItsLoadAndAHammerBuildTakesItsTime) {
  EXPECT_FALSE(MapManager::RenovateLoaded().has_value());
  EXPECT_TRUE(MapManager::EventRenovateLoaded());

  bool done = false;
  const Json hammer = Json::Parse(R"({"type": "build", "choice": false, "ani": "hammer",
                                      "position": [[-60, 0, -100], [-40, 0, -90], [-80, 0, -90]]})");
  MapManager::StartBuild(hammer, 0, [&] { done = true; });
  harness.Wait(3.2);
  EXPECT_FALSE(done);
  harness.Wait(0.3);
  EXPECT_TRUE(done);
  const std::vector<std::string> day = Day(1);
  EXPECT_EQ(std::count(day.begin(), day.end(), "1_1_1"), 1);
  EXPECT_EQ(std::count(day.begin(), day.end(), "1_1_0"), 0);
}

TEST_F(TownBuildTest, ACleanLeavesNoEntryAndAChoiceKeepsTheLookThatWasConfirmed) {
  bool cleaned = false;
  MapManager::StartBuild(Json::Parse(R"({"choice": false, "ani": "clean", "position": []})"), 0,
                         [&] { cleaned = true; });
  harness.Wait(2.5);
  EXPECT_TRUE(cleaned);
  for (const std::string& name : Day(1)) EXPECT_FALSE(name.starts_with("1_1_")) << name;

  GameData::PlayerData().Set("Task", 3);
  harness.Requests();
  bool built = false;
  MapManager::StartBuild(Json::Parse(R"({"choice": true, "ani": "show", "position": [[-60, 0, -160]]})"), 0,
                         [&] { built = true; });
  harness.Wait(0.5);
  harness.Tap("choice1");
  harness.Tap("choice2");
  harness.Tap("renovateConfirmBtn");
  harness.Wait(3);
  EXPECT_TRUE(built);
  int steps = 0;
  for (const Json& request : harness.Requests().Items()) {
    if (request["path"].String().find("event/saveByEncrypt") == std::string::npos) continue;
    const Json record = Json::Parse(request["body"]["data"].String());
    steps += record["eventKey"].String() == "Step" && record["msg"].Int() == 24;
  }
  EXPECT_EQ(steps, 1) << "the first day's choice for task 3 is the tutorial's step 24";
  const std::vector<std::string> day = Day(1);
  EXPECT_EQ(std::count(day.begin(), day.end(), "1_3_3"), 1);
  for (const std::string& name : day) {
    if (name.starts_with("1_3_")) {
      EXPECT_EQ(name, "1_3_3");
    }
  }
}

}  // namespace

namespace {

// The builds of the scenes that are not the story's: each stands once however often it plays, and none of them
// touches the story's spots.
TEST_F(TownBuildTest, SceneBuildsStandOnceAndLeaveTheStorysSpotsAlone) {
  community::Played() = {0, 2};
  MonopolyPage::index() = 1;
  PlotManager::weekActivityRenovate() = 3;
  GameConfig::SetActivity("WeekActivity", {.id = 1, .code = "Bingo_1", .noticeT = 0, .startT = 0, .endT = 1});
  struct Case {
    int plotType;
    const char* piece;
    const char* replaced;  ///< The slot's earlier look, which the build takes away; empty for none.
  };
  const Case cases[] = {
      {6, "Community_1_3", ""},
      {7, "Monopoly_1_0", ""},
      {8, "3_1", "3_0"},
  };
  const std::vector<std::string> before = Day(1);
  const Json show = Json::Parse(R"({"choice": false, "ani": "show", "position": [[0, 0, -700]]})");
  for (const Case& c : cases) {
    for (int play = 0; play < 2; ++play) {
      bool done = false;
      MapManager::StartBuild(show, c.plotType, [&] { done = true; });
      harness.Wait(2.5);
      EXPECT_TRUE(done) << c.piece;
    }
    EXPECT_EQ(engine::SceneRoot().FindAll(c.piece).size(), 1u) << c.piece;
    if (*c.replaced) {
      EXPECT_TRUE(engine::SceneRoot().Find("weekActivityPanel").FindAll(c.replaced).empty()) << c.replaced;
    }
    EXPECT_EQ(Day(1), before) << "plot kind " << c.plotType;
  }
}

// A weekly code that is not a plain number names no folder: the build is passed over and the plot goes on.
TEST_F(TownBuildTest, AWeeklyBuildWithAnUnreadableCodeBuildsNothing) {
  PlotManager::weekActivityRenovate() = 4;
  for (const char* code : {"Hamburger_x", "Hamburger_-1", "Hamburger_99", "Hamburger"}) {
    GameConfig::SetActivity("WeekActivity", {.id = 1, .code = code, .noticeT = 0, .startT = 0, .endT = 1});
    bool done = false;
    MapManager::StartBuild(Json::Parse(R"({"choice": false, "ani": "show", "position": []})"), 8, [&] { done = true; });
    harness.Wait(0.1);
    EXPECT_TRUE(done) << code;
    EXPECT_EQ(engine::SceneRoot().Find("weekActivityPanel").FindAll("4_0").size(), 1u) << code;
  }
}

// Leaving the choice of a weekly slot's decoration puts its saved look back, as for a monthly slot.
TEST_F(TownBuildTest, ALeftChoiceOfAWeeklyDecorationPutsTheSavedOneBack) {
  GameData::PlayerData()["WeekActivityRenovate"][2].Set(1, 0b11);
  MapManager::ShowRenovate(true, "WeekActivity", 2);
  harness.Wait(0.5);
  harness.Tap("decoration1");
  harness.Wait(0.2);
  const engine::Node week = engine::SceneRoot().Find("weekActivityPanel");
  ASSERT_TRUE(week.TryFind("2_1"));
  EXPECT_TRUE(week.Find("2_1").Active());
  EXPECT_FALSE(week.Find("2_0").Active());
  MapManager::ReCoverRenovate();
  MapManager::ShowRenovate(false, "", 0);
  harness.Wait(0.1);
  EXPECT_FALSE(week.TryFind("2_1"));
  EXPECT_TRUE(week.Find("2_0").Active());
  EXPECT_EQ(GameData::PlayerData()["WeekActivityRenovate"][2][0].Int(), 0);
}

// Customers sit on stools, as many as the day asks for, in seats of one arrangement that the task's cast leaves free.
TEST(TownPeople, CustomersSitInTheSeatsThatTheCastLeavesFree) {
  for (const auto& [day, seats] : {std::pair{1, 0}, std::pair{8, 4}}) {
    test::Harness harness{test::Harness::Options{.strict = true}};
    harness.NewSave();
    harness.SetDocument("player", "/Guide", -1);
    harness.SetDocument("player", "/Day", day);
    ASSERT_TRUE(harness.Start());
    harness.Wait(4);
    std::vector<std::string> cast, seated;
    for (const engine::Node& person : engine::SceneRoot().Find("characterPanel").Children()) {
      if (person.Name() == "taskBtn") continue;
      (person.Name().ends_with("sit") ? seated : cast).push_back(person.Name());
    }
    EXPECT_FALSE(cast.empty()) << day;
    int free = 0;
    bool arranged = false;
    for (const Json& arrangement : GameConfig::Table().sceneTable.Items()) {
      std::vector<std::string> expected;
      for (int i = 0; i < seats; ++i) {
        const std::string key = arrangement[i]["character"].String();
        if (std::find(cast.begin(), cast.end(), key) == cast.end()) expected.push_back(key + "sit");
      }
      if (expected == seated) arranged = true;
      free = static_cast<int>(expected.size());
    }
    EXPECT_TRUE(arranged) << "day " << day << ": " << seated.size() << " seated, " << free << " free";
    for (const std::string& key : seated) EXPECT_TRUE(engine::HasPicture("Figure/" + key)) << key;
  }
}

// The town pans under the pointer, but not while the tutorial's overlay is up.
TEST_F(TownBuildTest, TheTownDoesNotPanUnderTheTutorial) {
  for (const bool overlay : {true, false}) {
    GuidePage::RefreshGuidePage(overlay);
    harness.Wait(0.2);
    const Vec3 before = engine::World(engine::SceneRoot().Find("mapPanel")).Camera().rig;
    harness.Drag("500,1000", "300,800");
    harness.Wait(1.5);
    const Vec3 after = engine::World(engine::SceneRoot().Find("mapPanel")).Camera().rig;
    EXPECT_EQ(before == after, overlay) << (overlay ? "under the overlay" : "without it");
  }
}

// The still parts are drawn from a picture of them only while the camera rests: not while a drag moves it, and again
// once it has come to rest.
TEST_F(TownBuildTest, TheStillPartsAreDrawnFromTheirPictureOnlyWhileTheCameraRests) {
  const engine::Node still = engine::SceneRoot().Find("mapPanel/stillParts");
  harness.Wait(1);
  EXPECT_TRUE(still.GetFlag("cached")) << "at rest";
  engine::probe::PointerDown({500, 1000});
  harness.Frames(1);
  bool cachedWhileMoving = false;
  for (int step = 1; step <= 10; ++step) {
    engine::probe::PointerMove({500.f - 20 * step, 1000.f - 20 * step});
    harness.Frames(1);
    cachedWhileMoving = cachedWhileMoving || still.GetFlag("cached");
  }
  engine::probe::PointerUp({300, 800});
  harness.Frames(1);
  EXPECT_FALSE(cachedWhileMoving);
  EXPECT_FALSE(still.GetFlag("cached")) << "the glide moves it on";
  harness.Wait(3);
  EXPECT_TRUE(still.GetFlag("cached")) << "at rest again";
  // The board hides the town, which keeps no picture of it meanwhile, and makes it again on its return.
  UIManager::ChangeAreaFast(true);
  harness.Wait(1);
  EXPECT_FALSE(still.GetFlag("cached")) << "on the board";
  UIManager::ChangeAreaFast(false);
  harness.Wait(1);
  EXPECT_TRUE(still.GetFlag("cached")) << "back in the town";
}

// A drag passes by the pieces that it leaves far off the screen, where they stood, and the rest after it puts every
// one of them in its place.
TEST_F(TownBuildTest, ADragLeavesFarPiecesWhereTheyStoodAndTheRestPutsThemInPlace) {
  const engine::World world(engine::SceneRoot().Find("mapPanel"));
  const auto misplaced = [&] {
    int count = 0, placed = 0;
    for (const engine::Node& piece : world.Find("stillParts/sceneryPanel").Children()) {
      const Vec3 at = world.PlaceOf(piece);
      ++placed;
      const Vec2 off = piece.WorldPosition() - world.ToScreen(at);
      count += std::abs(off.x) > 0.01f || std::abs(off.y) > 0.01f;
    }
    EXPECT_GT(placed, 20);
    return count;
  };
  harness.Wait(1);
  EXPECT_EQ(misplaced(), 0) << "at rest";
  engine::probe::PointerDown({600, 1000});
  harness.Frames(1);
  for (int step = 1; step <= 10; ++step) {
    engine::probe::PointerMove({600.f - 40 * step, 1000.f - 30 * step});
    harness.Frames(1);
  }
  engine::probe::PointerUp({200, 700});
  harness.Frames(1);
  EXPECT_GT(misplaced(), 0) << "the drag passed by the pieces far off the screen";
  harness.Wait(3);
  EXPECT_TRUE(engine::SceneRoot().Find("mapPanel/stillParts").GetFlag("cached"));
  EXPECT_EQ(misplaced(), 0) << "at rest again";
}

// A path cut to the stretch that the screen shows leaves out the round ends of its cuts, and only those: every end
// that could show on the screen is the path's own, and rounded.
TEST_F(TownBuildTest, APathsCutEndsLieOffTheScreenAndItsOwnEndsStayRound) {
  const engine::World world(engine::SceneRoot().Find("mapPanel"));
  const std::vector<engine::Node> ground = engine::SceneRoot().Find("mapPanel/stillParts/Ground").Children();
  const size_t bands = GameConfig::ReadTable("Town")["ground"].Size();
  ASSERT_GT(ground.size(), bands);
  const town::MapCamera camera = town::State().camera;
  int cut = 0, round = 0;
  for (const Vec3 rig : {camera.rig, camera.rig + Vec3{-300, 0, 250}, camera.rig + Vec3{250, 0, -200}}) {
    for (const int nearer : {0, 200}) {
      MapManager::SetCameraPos(rig, static_cast<int>(camera.distance) + nearer, false);
      harness.Frames(2);
      const engine::Rect screen = world.WorldRect();
      for (size_t k = bands; k < ground.size(); ++k) {
        const engine::Node& path = ground[k];
        if (!path.Active()) continue;
        const Vec2 size = path.Size();
        for (const bool start : {true, false}) {
          const Vec2 centre = path.ToWorld({(start ? -1.f : 1.f) * (size.x - size.y) / 2, 0});
          const float radius = size.y / 2;
          const bool mayShow = centre.x + radius > screen.min.x && centre.x - radius < screen.max.x &&
                               centre.y + radius > screen.min.y && centre.y - radius < screen.max.y;
          const bool rounded = path.GetFlag(start ? "startRounded" : "endRounded");
          EXPECT_TRUE(rounded || !mayShow) << "path " << k - bands << (start ? " start" : " end");
          (rounded ? round : cut) += 1;
        }
      }
    }
  }
  EXPECT_GT(cut, 0);
  EXPECT_GT(round, 0);
}

// A piece whose picture is missing is left out: the town still completes its load, and a build of it still hands
// the plot back.
TEST(TownLoad, APieceWithoutAPictureIsSkippedAndCountsAsBuilt) {
  test::Harness harness;
  harness.NewSave();
  harness.SetDocument("player", "/Guide", -1);
  harness.SetDocument("player", "/Renovate/0", Json::Parse(R"(["1_98_0", "1_1_0"])"));
  ASSERT_TRUE(harness.Start());
  harness.Wait(4);
  EXPECT_FALSE(MapManager::RenovateLoaded().has_value());
  EXPECT_TRUE(engine::SceneRoot().Find("Day1").TryFind("1_1_0"));
  GameData::PlayerData().Set("Task", 98);
  bool done = false;
  MapManager::StartBuild(Json::Parse(R"({"choice": false, "ani": "show", "position": []})"), 0, [&] { done = true; });
  harness.Wait(2.5);
  EXPECT_TRUE(done);
}

/// A new player's town with the tutorials done, its run begun.
void StartTown(test::Harness& harness) {
  harness.NewSave();
  harness.SetDocument("player", "/Guide", -1);
  ASSERT_TRUE(harness.Start());
}

/// Steps until the town's load has ended; false when it does not.
bool LoadToTheEnd(test::Harness& harness) {
  for (int frame = 0; frame < 1200 && MapManager::RenovateLoaded(); ++frame) harness.Frames(1);
  return !MapManager::RenovateLoaded().has_value();
}

/// Whether every saved piece of day `day` stands in its container, once.
void ExpectEachPieceOnce(int day) {
  std::multiset<std::string> wanted, built;
  for (const Json& name : GameData::PlayerData()["Renovate"][day - 1].Items()) wanted.insert(name.String());
  const engine::Node container = engine::SceneRoot().Find("Day" + std::to_string(day));
  for (const engine::Node& piece : container.Children()) built.insert(piece.Name());
  EXPECT_EQ(built, wanted) << "day " << day;
}

}  // namespace

TEST(TownFirstViewTest, TheFirstViewStandsAtOnceAndTheLoadBuildsEveryPieceOnceInItsOrder) {
  test::Harness harness{test::Harness::Options{.strict = true}};
  StartTown(harness);
  harness.Frames(1);
  ASSERT_TRUE(MapManager::FirstViewBuilt());
  const engine::Node scenery = engine::SceneRoot().Find("sceneryPanel");
  const size_t seenAtOnce = scenery.ChildCount();
  EXPECT_GT(seenAtOnce, 0u);

  ASSERT_TRUE(LoadToTheEnd(harness)) << "the load did not end";
  // The props built late stand among the others in the order of the town's table, and nothing stands twice.
  const std::vector<engine::Node> props = scenery.Children();
  EXPECT_GT(props.size(), seenAtOnce);
  for (size_t k = 0; k < props.size(); ++k) EXPECT_EQ(props[k].Name(), "Scenery" + std::to_string(k));
  for (int d = 1; d <= GameData::PlayerData()["Renovate"].Size(); ++d) ExpectEachPieceOnce(d);
}

// A town picture is drawn at about the size it shows at and keeps its own size on the screen; a zoom stretches the
// drawings until the camera rests, and then those on the screen are drawn again for their new size.
TEST_F(TownBuildTest, ThePicturesAreDrawnAtTheSizeTheyShowAndAgainOnceAZoomRests) {
  const engine::World world(engine::SceneRoot().Find("mapPanel"));
  const engine::Node scenery = engine::SceneRoot().Find("sceneryPanel");
  // The props on the screen, with the shown scale the drawing was made for.
  const auto onScreen = [&] {
    std::vector<engine::Node> shown;
    const engine::Rect screen = world.WorldRect();
    for (const engine::Node& prop : scenery.Children()) {
      const Vec2 foot = world.ToScreen(world.PlaceOf(prop));
      if (foot.x > screen.min.x && foot.x < screen.max.x && foot.y > screen.min.y && foot.y < screen.max.y) {
        shown.push_back(prop);
      }
    }
    return shown;
  };
  const auto drawnFor = [&](const engine::Node& prop) {
    const engine::Image picture = prop.Find("picture");
    return picture.Size().x / engine::PictureSize(picture.GetSprite()).x;
  };
  const auto shownScale = [&](const engine::Node& prop) { return world.ScaleAt(world.PlaceOf(prop)); };

  const std::vector<engine::Node> props = onScreen();
  ASSERT_GT(props.size(), 3u);
  for (const engine::Node& prop : props) {
    const engine::Image picture = prop.Find("picture");
    const Vec2 own = engine::PictureSize(picture.GetSprite());
    EXPECT_NEAR(picture.Size().x * picture.Scale().x, own.x, 0.01f * own.x) << prop.Name();
    EXPECT_NEAR(drawnFor(prop) / shownScale(prop), 1, 0.04f) << prop.Name();
  }

  const town::MapCamera camera = town::State().camera;
  MapManager::SetCameraPos(camera.rig, static_cast<int>(camera.distance) + 150, false);
  harness.Frames(5);
  const engine::Node prop = props.front();
  EXPECT_GT(shownScale(prop) / drawnFor(prop), 1.05f) << "drawn again while the camera had not rested";
  harness.Wait(4);
  for (const engine::Node& zoomed : onScreen()) {
    EXPECT_NEAR(drawnFor(zoomed) / shownScale(zoomed), 1, 0.04f) << zoomed.Name();
  }
}

// The first view is built ahead while the main load sets up the rest of the main screen; the load's end keeps it, or
// builds it again when what it shows has changed meanwhile.
TEST(TownFirstViewTest, AFirstViewBuiltAheadIsKeptOrBuiltAgainWhenWhatItShowsChanged) {
  test::Harness harness{test::Harness::Options{.strict = true}};
  StartTown(harness);
  harness.Wait(1);
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed" : "unchanged");
    town::MapState& state = town::State();
    state.root.Destroy();
    state = town::MapState{};
    harness.Frames(1);
    MapManager::BuildFirstViewAhead();
    ASSERT_TRUE(MapManager::FirstViewBuilt());
    const engine::Node ahead = state.root;
    if (changed) GameData::PlayerData()["Renovate"][0].Push(Json("1_1_0"));
    engine::Start(engine::SceneRoot(), MapManager::LoadRenovate());
    EXPECT_EQ(static_cast<bool>(ahead), !changed);
    ASSERT_TRUE(MapManager::FirstViewBuilt());
    ASSERT_TRUE(LoadToTheEnd(harness));
    // Every saved piece stands once, in the town that the load ended with.
    ExpectEachPieceOnce(1);
  }
}
