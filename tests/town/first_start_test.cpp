// A new player's first start: the opening, the first day's scene and the whole main tutorial, both of its parts,
// followed by the pointer alone; between the parts the player earns the first tasks' coins on the board. A kill at
// any step of it must leave a game that starts again and goes on from there.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/platform/probe.h"
#include "support/harness.h"
#include "ui/tutorial/guide_page.h"
#include "ui/tutorial/guide_state.h"

namespace {

constexpr int kColumns = 7;
constexpr int kLastMainStep = 17;
constexpr int kFirstTaskStep = 10;
/// Cell states as the board document stores them.
constexpr int kUnlocked = 0;
constexpr int kLocked = 1;

int Chain(int id) { return id / 100; }
int Level(int id) { return id % 100; }

class FirstStart : public ::testing::Test {
 protected:
  bool Shows(std::string_view control) const {
    for (const Json& shown : harness.Screen()["controls"].Items()) {
      if (shown.String().ends_with(control)) return true;
    }
    return false;
  }

  void TapWait(std::string_view target, double seconds = 1) {
    harness.Tap(target);
    harness.Wait(seconds);
  }

  /// The opening's three scenes: the shown button of each, with the two wrong looks before the right one.
  void PlayOpening() {
    harness.Wait(3);
    TapWait("step1Btn", 4);
    // After a wrong look only the places not yet searched come back; the first shown is always the next one.
    TapWait("watchBtn#0", 4);
    TapWait("watchBtn#0", 4);
    TapWait("watchBtn#0", 12);
    TapWait("step3Btn", 16);
  }

  /// Does what the tutorial shows, if it shows anything: the talk's bubble, the two cells of the drag hint, or the
  /// place of the hand. False when no step is on the screen.
  bool FollowPointer() {
    if (!GuidePage::isGuiding()) return false;
    const guide::Overlay& overlay = guide::State();
    if (Shows("stepBtn")) {
      TapWait("stepBtn");
      return true;
    }
    if (overlay.dragPointer.Shown()) {
      // The hint slides from the cell it names to the cell it names: the cells that the step lets the drag use.
      harness.Drag(fmt::format("cell:{}", GuidePage::allowDragStartSlot()),
                   fmt::format("cell:{}", GuidePage::allowDragEndSlot()));
      harness.Wait(1.5);
      return true;
    }
    if (overlay.clickPointer.Shown()) {
      const Vec2 at = engine::probe::TopLeftCenter(overlay.clickPointer);
      TapWait(fmt::format("{},{}", at.x, at.y), 1.5);
      return true;
    }
    return false;
  }

  /// Taps through a story scene: every line, the second of the looks and its confirmation.
  bool PlayPlot() {
    for (const char* control : {"continueBtn", "nextBtn", "choice1", "renovateConfirmBtn"}) {
      if (Shows(control)) {
        TapWait(control, 0.5);
        return true;
      }
    }
    return false;
  }

  /// What the board holds: id and state by cell; cells without a piece are left out.
  std::map<int, std::pair<int, int>> Pieces() const {
    std::map<int, std::pair<int, int>> pieces;
    const Json slots = harness.Get("board", "/Slot");
    for (int cell = 0; cell < slots.Size(); ++cell) {
      const Json slot = slots[cell];
      if (slot.IsObject() && slot["id"].Exists() && slot["id"].Int() >= 0) {
        pieces[cell] = {slot["id"].Int(), slot["mask"].Int()};
      }
    }
    return pieces;
  }

  /// The goods of the orders on show.
  std::vector<int> Wanted() const {
    std::vector<int> wanted;
    for (const Json& order : harness.Get("board", "/Order").Items()) {
      for (const Json& goods : order["goods"].Items()) wanted.push_back(goods.Int());
    }
    return wanted;
  }

  /// One act of plain play when no step shows: serve what is ready, merge towards what the orders want, produce.
  bool PlayBoard() {
    if (Shows("serveButton")) {
      TapWait("serveButton", 2);
      return true;
    }
    const std::map<int, std::pair<int, int>> pieces = Pieces();
    const std::vector<int> wanted = Wanted();
    std::multiset<int> held;
    for (const auto& [cell, piece] : pieces) {
      if (piece.second == kUnlocked) held.insert(piece.first);
    }
    // A merge helps while some wanted piece of its chain lies above it and is still missing.
    const auto helps = [&](int id) {
      for (const int goods : wanted) {
        if (Chain(goods) == Chain(id) && Level(goods) > Level(id) && held.count(goods) == 0) return true;
      }
      return false;
    };
    for (const auto& [from, a] : pieces) {
      if (a.second != kUnlocked || Chain(a.first) == 0 || !helps(a.first)) continue;
      for (const auto& [to, b] : pieces) {
        if (to == from || b.first != a.first || (b.second != kUnlocked && b.second != kLocked)) continue;
        harness.Drag(fmt::format("cell:{}", from), fmt::format("cell:{}", to));
        harness.Wait(1);
        return true;
      }
    }
    for (const auto& [cell, piece] : pieces) {
      if (piece.second == kUnlocked && (piece.first == 3 || piece.first == 4)) {
        TapWait(fmt::format("cell:{}", cell), 0.8);
        return true;
      }
    }
    return false;
  }

  /// One act of whatever the game asks for now; false when nothing on the screen can be done.
  bool Act() {
    if (FollowPointer()) return true;
    if (PlayPlot()) return true;
    const Json windows = harness.Screen()["windows"];
    for (const Json& window : windows.Items()) {
      const std::string name = window.String();
      if (name == "TaskPage") {
        // While the tutorial points at the first task, the hand on the start button is what the player follows.
        if (harness.Get("player", "/Guide").Int() == kFirstTaskStep) unguidedFirstTask = true;
        if (Shows("taskStartBtn")) {
          TapWait("taskStartBtn", 2);
        } else {
          TapWait("TaskPage/closeBtn");
        }
        return true;
      }
      if (Shows(name + "/closeBtn")) {
        TapWait(name + "/closeBtn");
        return true;
      }
    }
    if (harness.Screen()["area"].String() == "town") {
      if (Shows("enterCookBtn")) {
        TapWait("enterCookBtn", 3);
        return true;
      }
      return false;
    }
    // The task button shows on the board once the coins cover the task.
    if (Shows("taskBtn")) {
      TapWait("taskBtn");
      return true;
    }
    return PlayBoard();
  }

  /// Waits while a curtain or a page's animation takes the taps, as a player would.
  void Settle() {
    for (int i = 0; i < 20 && harness.Screen()["blocked"].Bool(); ++i) harness.Wait(0.5);
  }

  /// Every main step whose pointer the player followed, the acts besides it while a step showed, and the kills.
  struct Run {
    std::set<int> steps;
    int strays = 0;
    std::set<int> killedAt;
  };

  /// Plays from now until the main tutorial has ended after its last step, or `acts` acts have gone by.
  /// `killAtEachStep` ends the run the first time each step shows, before the player follows it, and starts the game
  /// again.
  void PlayOn(Run& run, int acts, bool killAtEachStep, const std::function<bool()>& until = {}) {
    for (int i = 0; i < acts; ++i) {
      Settle();
      if (until && until()) return;
      const int step = harness.Get("player", "/Guide").Int();
      if (run.steps.count(kLastMainStep) && step == -1) return;
      const guide::Overlay& overlay = guide::State();
      const bool stepShown = GuidePage::isGuiding() && (overlay.root.Shown() || overlay.clickPointer.Shown());
      if (killAtEachStep && stepShown && step >= 0 && run.killedAt.insert(step).second) {
        harness.Stop();
        ASSERT_TRUE(harness.Start()) << "started again at step " << step;
        harness.Wait(3);
        ASSERT_EQ(harness.Get("player", "/Guide").Int(), step) << "the step survives the kill";
        continue;
      }
      bool followed = FollowPointer();
      // A step's control may still be on its way in (an order card completing); a player waits a moment for it.
      for (int wait = 0; stepShown && !followed && wait < 3; ++wait) {
        harness.Wait(1);
        followed = FollowPointer();
      }
      if (followed && step >= 0) run.steps.insert(step);
      if (stepShown && !followed) run.strays += 1;
      if (!followed && !Act()) harness.Wait(1);
    }
  }

  /// The steps 0 to 17, from `first` on.
  static std::set<int> MainSteps(int first) {
    std::set<int> steps;
    for (int step = first; step <= kLastMainStep; ++step) steps.insert(step);
    return steps;
  }

  void ExpectWholeTutorial(const Run& run, const std::set<int>& followed) {
    EXPECT_EQ(run.steps, followed) << "every step of the main tutorial showed the way";
    EXPECT_EQ(run.strays, 0) << "while a step showed, following it was enough";
    EXPECT_FALSE(unguidedFirstTask) << "the first task was started by the hand on its start button";
    EXPECT_EQ(harness.Get("player", "/Guide").Int(), -1);
    EXPECT_EQ(harness.Get("player", "/Level").Int(), 2);
    EXPECT_EQ(harness.Get("player", "/Task").Int(), 3) << "the first two tasks were paid and played";
    EXPECT_FALSE(GuidePage::isGuiding());
    EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  }

  test::Harness harness;
  bool unguidedFirstTask = false;
};

TEST_F(FirstStart, TheWholeMainTutorialFollowsThePointer) {
  ASSERT_TRUE(harness.Start());
  PlayOpening();
  Run run;
  PlayOn(run, 600, false);
  ExpectWholeTutorial(run, MainSteps(0));
}

TEST_F(FirstStart, AKillAtAnyTutorialStepStartsAgainAndPlaysOn) {
  ASSERT_TRUE(harness.Start());
  PlayOpening();
  Run run;
  PlayOn(run, 800, true);
  EXPECT_EQ(run.killedAt, MainSteps(0)) << "killed once at every step";
  // Killed at step 0 the town shows no hand again: the player finds the board's button alone, as the step had shown.
  ExpectWholeTutorial(run, MainSteps(1));
}

TEST_F(FirstStart, TheHiddenCousinShowsOnlyWhenFoundAndTheBoardsFirstStepWaitsUnderTheCurtain) {
  const auto drawn = [](std::string_view key) {
    int last = -1;
    const std::vector<engine::probe::ShownPicture> pictures = engine::probe::ShownPictures();
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
      if (pictures[i].key == key) last = i;
    }
    return last;
  };
  ASSERT_TRUE(harness.Start());
  harness.Wait(3);
  TapWait("step1Btn", 4);
  TapWait("watchBtn#0", 4);
  TapWait("watchBtn#0", 4);
  EXPECT_LT(drawn("Person/Elsie/head"), 0) << "nobody is seen in the room before the right look";
  TapWait("watchBtn#0", 1.5);
  EXPECT_GE(drawn("Person/Elsie/head"), 0) << "the right look finds her";
  harness.Wait(10.5);
  TapWait("step3Btn", 16);
  for (int i = 0; i < 40 && !Shows("enterCookBtn"); ++i) {
    if (!PlayPlot()) harness.Wait(0.5);
  }
  ASSERT_TRUE(Shows("enterCookBtn"));
  // The switch shows the first board step while the curtain is still closed; the curtain is drawn over it.
  TapWait("enterCookBtn", 0.9);
  const int curtain = drawn("Icon/app");
  ASSERT_GE(curtain, 0) << "the curtain is closed";
  EXPECT_GT(curtain, drawn("Story/hand"));
  EXPECT_GT(curtain, drawn("Portrait/Mira"));
}

}  // namespace

TEST_F(FirstStart, TheFirstTasksSceneThatCannotBeFetchedLeavesTheTutorialPlayable) {
  ASSERT_TRUE(harness.Start());
  PlayOpening();
  Run run;
  const auto onTaskPage = [this] {
    const Json windows = harness.Screen()["windows"];
    return windows.Size() > 0 && windows[0].String() == "TaskPage";
  };
  PlayOn(run, 200, false, onTaskPage);
  ASSERT_TRUE(onTaskPage());
  ASSERT_EQ(harness.Get("player", "/Guide").Int(), kFirstTaskStep);
  const int64_t coins = harness.Get("player", "/Coin").Long();
  harness.Server(Json::Parse(R"({"faults": [{"path": "Plot_1.json", "status": 500}]})"));
  ASSERT_TRUE(FollowPointer()) << "the hand is on the start button";
  harness.Wait(6);
  harness.TakeErrors();
  EXPECT_EQ(harness.Get("player", "/Task").Int(), 1);
  EXPECT_EQ(harness.Get("player", "/Coin").Long(), coins);
  EXPECT_FALSE(harness.Screen()["blocked"].Bool());
  // The story server comes back, and the player goes on from where the tutorial stood.
  harness.Server(Json::Parse(R"({"faults": []})"));
  PlayOn(run, 600, false);
  ExpectWholeTutorial(run, MainSteps(0));
}

TEST_F(FirstStart, AFirstDayWhoseSceneCannotBeFetchedStillLeadsToTheBoard) {
  harness.Server(Json::Parse(R"({"faults": [{"path": "Plot_1.json", "status": 500}]})"));
  ASSERT_TRUE(harness.Start());
  PlayOpening();
  harness.Wait(6);
  harness.TakeErrors();
  EXPECT_FALSE(harness.Screen()["blocked"].Bool()) << "the mask has lifted";
  EXPECT_FALSE(Shows("skipBtn")) << "no scene was played";
  harness.Server(Json::Parse(R"({"faults": []})"));
  Run run;
  PlayOn(run, 40, false, [this] { return harness.Get("player", "/Guide").Int() >= 2; });
  EXPECT_TRUE(run.steps.count(0)) << "the hand shows the way to the board";
  EXPECT_TRUE(run.steps.count(1)) << "and the board's first step follows";
  EXPECT_EQ(run.strays, 0);
}
