// The timed features' tutorials as they register from their folders: the names their pages ask for, the lines they
// speak and the bits they store, and the walk over a table in the running game.
#include "ui/tutorial/feature_guide.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "support/harness.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/tutorial/guide_state.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

TEST(FeatureGuides, KeepTheirGroupsAndTheirStoredBits) {
  struct Case {
    const char* name;
    const char* group;
    int bit;
  };
  // The bits are in players' saves: a tutorial that moves to another bit is offered again, or never.
  const Case cases[] = {
      {"saltFish", "saltFish", -1},
      {"gewl", "gewl", -1},
      {"puggsy", "puggsy", -1},
      {"fish", "fish", -1},
      {"bake", "bake", -1},
      {"cardSeason", "cardSeason", -1},
      {"season", "season", -1},
      {"card", "card", -1},
      {"chestActivity", "chestActivity", -1},
      {"bingo", "bingo", -1},
      {"hamburger", "hamburger", -1},
      {"monopoly", "monopoly", -1},
      {"treasureHunt", "treasureHunt", -1},
      {"lotteryActivity", "lotteryActivity", -1},
      {"floor", "lotteryActivity", -1},
      {"event", "event", -1},
      {"mainDecorActivity", "mainDecorActivity", -1},
      {"surfing", "cash", 2},
      {"cashDash", "cash", 3},
      {"lollipop", "cash", 4},
      {"balloon", "cash", 5},
      {"bottle", "cash", 6},
      {"bubbly", "cash", 10},
      {"houseboat", "houseboat", 11},
      {"waterChallenge", "waterChallenge", 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const guide::FeatureGuide* found = guide::FindFeatureGuide(c.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->group.empty() ? found->name : found->group, c.group);
    EXPECT_EQ(found->sideGuideBit, c.bit);
  }
  EXPECT_EQ(guide::AllFeatureGuides().size(), std::size(cases)) << "a tutorial that this table does not know";
  // The board's and the HUD's own tutorials keep theirs.
  const std::set<int> core = {static_cast<int>(GuideType::Coffee), static_cast<int>(GuideType::Bubble),
                              static_cast<int>(GuideType::Energy), static_cast<int>(GuideType::Inventory),
                              static_cast<int>(GuideType::Tool),   static_cast<int>(GuideType::EnergyMultiple)};
  for (const guide::FeatureGuide& g : guide::AllFeatureGuides()) EXPECT_FALSE(core.contains(g.sideGuideBit)) << g.name;
}

class FeatureGuide : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.NewSave();
    ASSERT_TRUE(harness.Start());
    harness.Wait(2);
  }

  /// Two notices close one after the other, each asking for a tutorial: the first begins and is walked to its end, the
  /// second is held for a quiet town.
  void HoldASecondTutorial() {
    const engine::Node control = ui::Scene().energyBtn;
    CloseNoticeAskingFor("saltFish", control);
    ASSERT_TRUE(guide::FeatureGuideRuns("saltFish"));
    GuidePage::CheckFeatureGuide("saltFish", 2, control);
    CloseNoticeAskingFor("puggsy", control);
    ASSERT_EQ(guide::HeldFeatureGuides(), std::vector<std::string>{"puggsy"});
  }

  /// A notice comes up and is closed; its close asks for the tutorial, on `control`.
  void CloseNoticeAskingFor(const char* tutorial, const engine::Node& control) {
    PopManager::PopWindow("NoticePage", {},
                          [tutorial, control] { GuidePage::CheckFeatureGuide(tutorial, 0, control); });
    harness.Wait(0.5);
    UIManager::FindWindow(PopManager::CurrentWindow())->CloseWindow();
    harness.Wait(0.5);
  }

  test::Harness harness;
};

TEST_F(FeatureGuide, ATableWalksItsStepsAndTheStepAfterTheLastEndsIt) {
  GameData::PlayerData().Set("Guide", 5);
  const engine::Node control = ui::Scene().energyBtn;
  GuidePage::CheckFeatureGuide("saltFish", 0, control);
  EXPECT_TRUE(GuidePage::isGuiding());
  EXPECT_TRUE(GuidePage::OverlayShown());
  EXPECT_EQ(GameData::PlayerData()["Guide"].Int(), -1) << "a feature's step ends a pending main step";
  GuidePage::CheckFeatureGuide("saltFish", 1, control);
  EXPECT_TRUE(GuidePage::isGuiding());
  GuidePage::CheckFeatureGuide("saltFish", 2, control);
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_FALSE(GuidePage::OverlayShown());
  GuidePage::CheckFeatureGuide("saltFish", 3, control);
  EXPECT_FALSE(GuidePage::isGuiding()) << "a step past the end shows nothing";
}

TEST_F(FeatureGuide, TheStartedMarkIsTheFeaturesOwnBit) {
  GameData::PlayerData().Set("SideGuide", 0);
  EXPECT_FALSE(guide::FeatureGuideStarted("houseboat"));
  guide::StartFeatureGuide("houseboat");
  EXPECT_EQ(GameData::PlayerData()["SideGuide"].Int(), 1 << 11);
  EXPECT_TRUE(guide::FeatureGuideStarted("houseboat"));
  guide::StartFeatureGuide("saltFish");
  EXPECT_EQ(GameData::PlayerData()["SideGuide"].Int(), 1 << 11) << "a tutorial without a bit marks nothing";
}

TEST_F(FeatureGuide, TheMonthlyEventsTalkGoesOnWithItsOwnTutorial) {
  GameData::PlayerData().Set("Guide", 5);
  GameData::PlayerData().Ensure("Event").Set("endT", TimerManager::NowT() + 3600);
  GuidePage::CheckFeatureGuide("event", 1, {});
  ASSERT_TRUE(GuidePage::isGuiding());
  EXPECT_EQ(GameData::PlayerData()["Event"]["guide"].Int(), 1);
  harness.Wait(0.5);
  harness.Tap("stepBtn");
  harness.Wait(0.5);
  EXPECT_EQ(GameData::PlayerData()["Event"]["guide"].Int(), 2) << "the talk's tap went elsewhere";
  EXPECT_EQ(GameData::PlayerData()["Guide"].Int(), 5) << "the main tutorial's step is kept";
  GuidePage::StopStep();
}

TEST_F(FeatureGuide, ASecondTutorialFromANoticeWaitsForTheReturnToTheTown) {
  // Three notices close one after another, each asking for its tutorial, as when many features start together.
  const engine::Node control = ui::Scene().energyBtn;
  const auto notice = [&](const char* window, const char* tutorial) {
    PopManager::PopWindow(window, {}, [tutorial, control] { GuidePage::CheckFeatureGuide(tutorial, 0, control); });
  };
  const auto closeCurrent = [&] {
    const std::string current = PopManager::CurrentWindow();
    ASSERT_FALSE(current.empty());
    UIManager::FindWindow(current)->CloseWindow();
    harness.Wait(0.5);
  };
  notice("NoticePage", "saltFish");
  harness.Wait(0.5);
  closeCurrent();
  ASSERT_TRUE(guide::FeatureGuideRuns("saltFish")) << "the sitting's first tutorial begins at once";
  GuidePage::CheckFeatureGuide("saltFish", 2, control);
  ASSERT_FALSE(GuidePage::isGuiding());

  notice("NoticePage", "puggsy");
  harness.Wait(0.5);
  closeCurrent();
  notice("PrivacyWindow", "gewl");
  harness.Wait(0.5);
  closeCurrent();
  EXPECT_FALSE(GuidePage::isGuiding()) << "a second tutorial began right after the first";
  EXPECT_EQ(guide::HeldFeatureGuides(), (std::vector<std::string>{"puggsy", "gewl"}));

  // Back from the board: the next one begins once the town is quiet, and only that one.
  UIManager::ChangeArea(true);
  harness.Wait(3);
  ASSERT_TRUE(UIManager::InCookArea());
  UIManager::ChangeArea(false);
  harness.Wait(0.5);
  EXPECT_FALSE(GuidePage::isGuiding()) << "not before the town has stood quiet";
  harness.Wait(4);
  EXPECT_TRUE(guide::FeatureGuideRuns("puggsy"));
  EXPECT_EQ(guide::HeldFeatureGuides(), std::vector<std::string>{"gewl"});
  GuidePage::CheckFeatureGuide("puggsy", 2, control);

  // A tutorial asked for outside a notice's close is never held, and is no longer waiting once begun.
  GuidePage::CheckFeatureGuide("gewl", 0, control);
  EXPECT_TRUE(guide::FeatureGuideRuns("gewl"));
  EXPECT_TRUE(guide::HeldFeatureGuides().empty());
  GuidePage::StopStep();
}

TEST_F(FeatureGuide, AHeldTutorialWaitsWhileTheTownOffersAChoiceOfLooks) {
  // Its mask over the choice of looks left nothing that could be tapped until the game was started again.
  ASSERT_NO_FATAL_FAILURE(HoldASecondTutorial());

  guide::StartHeldFeatureGuide();
  MapManager::ShowRenovate(true, "Normal", 10003);
  harness.Wait(4);
  EXPECT_FALSE(GuidePage::isGuiding()) << "a tutorial began over the choice of looks";
  MapManager::ShowRenovate(false, "Normal", 10003);
  harness.Wait(4);
  EXPECT_TRUE(guide::FeatureGuideRuns("puggsy"));
  GuidePage::StopStep();
}

TEST_F(FeatureGuide, ATutorialHeldWhenTheSittingEndsIsOfferedInTheNextOne) {
  ASSERT_NO_FATAL_FAILURE(HoldASecondTutorial());

  // The game is closed before the player goes back to the town; the next sitting offers it once the town is quiet.
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(0.2);
  EXPECT_FALSE(GuidePage::isGuiding()) << "not before the town has stood quiet";
  harness.Wait(4);
  // Its steps are on the control that the feature passed in, found again by its name.
  ASSERT_TRUE(guide::FeatureGuideRuns("puggsy"));
  GuidePage::CheckFeatureGuide("puggsy", 2, {});

  // Begun, it is no longer waiting: a third sitting offers nothing.
  harness.Stop();
  ASSERT_TRUE(harness.Start());
  harness.Wait(4);
  EXPECT_FALSE(GuidePage::isGuiding());
  EXPECT_TRUE(guide::HeldFeatureGuides().empty());
}

TEST_F(FeatureGuide, AStepAboutTheMainScreenStandsAsideWhileAWindowCoversItAndComesBackWhenItCloses) {
  const engine::Node entry = ui::Scene().energyBtn;
  struct Case {
    const char* what;
    bool windowFirst;  ///< The page is open when the step begins, else it opens over the step.
  };
  for (const Case c : {Case{"a window opened over the step, outside the queue", false},
                       Case{"a step that begins while a page is open", true}}) {
    SCOPED_TRACE(c.what);
    if (c.windowFirst) {
      UIManager::OpenWindow("UserWindow");
      harness.Wait(0.5);
    }
    GuidePage::CheckFeatureGuide("saltFish", 0, entry);
    if (!c.windowFirst) UIManager::OpenWindow("UserWindow");
    harness.Wait(0.5);
    ASSERT_TRUE(UIManager::IsWindowOpen("UserWindow"));
    EXPECT_TRUE(GuidePage::isGuiding());
    EXPECT_FALSE(GuidePage::OverlayShown()) << "the mask would hold the window and the entry under it";
    UIManager::FindWindow("UserWindow")->CloseWindow();
    harness.Wait(0.5);
    EXPECT_TRUE(GuidePage::OverlayShown()) << "the step comes back once its control is free";
    GuidePage::StopStep();
  }
}

TEST_F(FeatureGuide, AStepAboutAControlOfAnOpenPageStaysShown) {
  UIManager::OpenWindow("UserWindow");
  harness.Wait(0.5);
  const engine::Node panel = UIManager::FindWindow("UserWindow")->Root().Find("panel");
  GuidePage::CheckFeatureGuide("saltFish", 0, panel);
  harness.Wait(0.5);
  EXPECT_TRUE(GuidePage::OverlayShown());
  GuidePage::StopStep();
}

TEST_F(FeatureGuide, AStepWaitingForAButtonOffTheScreenHoldsNoWindowBackAndComesBackWithIt) {
  // A notice is on the screen and another waits behind it when a step begins that points at a button of a page the
  // player has not opened (the chest ladder's free redemption, say): the step parks the waiting one.
  ASSERT_NO_FATAL_FAILURE(HoldASecondTutorial());
  PopManager::PopWindow("NoticePage");
  harness.Wait(0.5);
  PopManager::PopWindow("UserWindow");
  GuidePage::CheckFeatureGuide("chestActivity", 2, {});
  ASSERT_EQ(PopManager::ParkedWindows(), std::vector<std::string>{"UserWindow"});
  UIManager::FindWindow("NoticePage")->CloseWindow();
  harness.Wait(0.5);
  EXPECT_TRUE(UIManager::IsWindowOpen("UserWindow")) << "the parked notice stayed hidden behind a step nobody sees";
  EXPECT_TRUE(GuidePage::isGuiding());
  EXPECT_FALSE(GuidePage::OverlayShown()) << "a mask with nothing to tap";
  UIManager::FindWindow("UserWindow")->CloseWindow();
  // The tutorial held for a quiet town may begin in its place.
  guide::StartHeldFeatureGuide();
  harness.Wait(4);
  EXPECT_TRUE(guide::FeatureGuideRuns("puggsy"));
  GuidePage::StopStep();

  // A step whose button is on a page that closes stands aside, and shows again when the page comes back.
  UIManager::OpenWindow("UserWindow");
  harness.Wait(0.5);
  const engine::Node panel = UIManager::FindWindow("UserWindow")->Root().Find("panel");
  GuidePage::CheckFeatureGuide("saltFish", 0, panel);
  harness.Wait(0.2);
  ASSERT_TRUE(GuidePage::OverlayShown());
  UIManager::FindWindow("UserWindow")->CloseWindow();
  harness.Wait(0.5);
  EXPECT_FALSE(GuidePage::OverlayShown());
  PopManager::PopWindow("NoticePage");
  harness.Wait(0.5);
  EXPECT_TRUE(UIManager::IsWindowOpen("NoticePage"));
  UIManager::FindWindow("NoticePage")->CloseWindow();
  UIManager::OpenWindow("UserWindow");
  harness.Wait(0.5);
  EXPECT_TRUE(GuidePage::OverlayShown()) << "the step did not come back with its button";
  EXPECT_TRUE(guide::FeatureGuideRuns("saltFish"));
  GuidePage::StopStep();
}

TEST_F(FeatureGuide, ABubbleLeavesTheControlOfItsStepAndItsHandInSight) {
  // The key hunt's first step places its bubble 200 under the screen's middle, whatever it points at; a control at
  // that height, a side entry or a page's button, was hidden under it with the hand on it.
  const guide::Overlay& o = guide::State();
  const engine::Rect screen = o.root.WorldRect();
  const auto apart = [](const engine::Rect& a, const engine::Rect& b) {
    return a.max.y <= b.min.y || b.max.y <= a.min.y;
  };
  int wouldCover = 0;
  const auto check = [&](const char* what, const engine::Node& control) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(control.Shown());
    GuidePage::CheckFeatureGuide("saltFish", 0, control);
    harness.Wait(0.5);
    const engine::Rect target = control.WorldRect();
    const engine::Rect bubble = o.dialogBubble.WorldRect();
    EXPECT_TRUE(apart(bubble, target));
    EXPECT_GE(bubble.min.y, screen.min.y);
    EXPECT_LE(bubble.max.y, screen.max.y);
    ASSERT_TRUE(o.clickPointer.Shown());
    EXPECT_TRUE(apart(bubble, o.clickPointer.WorldRect())) << "the hand is under the bubble";
    // Where the table alone puts it.
    const float middle = screen.Center().y - 200;
    const float half = bubble.Size().y / 2;
    if (!apart({{bubble.min.x, middle - half}, {bubble.max.x, middle + half}}, target)) ++wouldCover;
    GuidePage::StopStep();
    harness.Wait(0.2);
  };
  const ui::MainScene& scene = ui::Scene();
  check("the energy at the top", scene.energyBtn);
  check("the players' group on the right", scene.groupBtn);
  check("the board's button at the bottom", scene.enterCookBtn);
  UIManager::OpenWindow("SettingPage");
  harness.Wait(0.5);
  check("a button of an open page", UIManager::FindWindow("SettingPage")->Root().Find("userBtn"));
  EXPECT_GT(wouldCover, 0) << "no case shows the fault";
}

TEST_F(FeatureGuide, TheSkipButtonCoversNothingThatTheStepPointsAt) {
  // The treasure hunt's rules have the hand on their close button, at the top right where the skip button stood: a
  // player who tapped where the hand showed skipped the whole tutorial.
  const guide::Overlay& o = guide::State();
  const engine::Rect screen = o.root.WorldRect();
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  const auto inside = [&screen](const engine::Rect& r) {
    return r.min.x >= screen.min.x && r.max.x <= screen.max.x && r.min.y >= screen.min.y && r.max.y <= screen.max.y;
  };
  int wouldCover = 0;
  const auto check = [&](const char* what, const engine::Node& control) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(control.Shown());
    GuidePage::CheckFeatureGuide("saltFish", 0, control);
    harness.Wait(6);
    ASSERT_TRUE(o.btnJump.Shown()) << "the skip button shows after a while";
    const engine::Rect jump = o.btnJump.WorldRect();
    EXPECT_TRUE(inside(jump));
    EXPECT_FALSE(overlap(jump, control.WorldRect()));
    ASSERT_TRUE(o.clickPointer.Shown());
    EXPECT_FALSE(overlap(jump, o.clickPointer.WorldRect())) << "the skip button is on the hand";
    if (o.dialogBubble.Shown()) {
      EXPECT_FALSE(overlap(jump, o.dialogBubble.WorldRect()));
    }
    // Where it stood before, at the top right.
    const float k = screen.Size().x / 750;
    const engine::Rect old{{screen.min.x + 540 * k, screen.max.y - 280 * k},
                           {screen.min.x + 710 * k, screen.max.y - 200 * k}};
    if (overlap(old, control.WorldRect())) ++wouldCover;
    // It still skips.
    harness.Tap("btn_jump");
    harness.Wait(0.2);
    EXPECT_FALSE(GuidePage::isGuiding());
  };
  UIManager::OpenWindow("SettingPage");
  harness.Wait(0.5);
  check("a page's close button at the top right", UIManager::FindWindow("SettingPage")->Root().Find("closeBtn"));
  UIManager::FindWindow("SettingPage")->CloseWindow();
  harness.Wait(0.5);
  check("the board's button at the bottom", ui::Scene().enterCookBtn);
  EXPECT_GT(wouldCover, 0) << "no case shows the fault";
}

}  // namespace
