// The tutorials of the events' and activities' pages. Each is a short table: the guide group, whether it parks the
// pop-up queue and starts in the town, the control of each step (a main-screen button, or a control of the page), and
// the step that ends it.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/tutorial/guide_state.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

using Finder = std::function<engine::Node()>;

/// A control `name` of the window that `window` names now; null while the window is not loaded.
Finder OnPage(std::function<std::string()> window, std::string name) {
  // The window name and the control are both looked up when the finder runs, so a table can be
  // built before its pages are loaded.
  return [window = std::move(window), name = std::move(name)] {
    const ui::BaseWindow* page = UIManager::FindWindow(window());
    return page ? page->Root().TryFind(name) : engine::Node();
  };
}
Finder OnPage(std::string window, std::string name) {
  return OnPage([window] { return window; }, std::move(name));
}
// Takes a pointer to the member, not the button, so the scene is read only when the step is shown.
Finder Button(engine::Button ui::MainScene::*field) {
  return [field] { return engine::Node(ui::Scene().*field); };
}
Finder Timed(std::string entry) {
  return [entry] { return engine::Node(ui::SideEntryButton(entry)); };
}

// One tutorial's table, built afresh on every call and holding no progress; the caller supplies
// the step number. The tables below fill it by position, so reordering or inserting a field
// changes what their bare true and false values mean.
struct Member {
  std::string group;
  bool parksQueue = true;
  bool startsInTown = true;
  std::vector<Finder> steps;  ///< The control of step i; the step after the last ends the tutorial.
  bool clock = false;         ///< Offers the skip button from its first step.
};

// Shows one step of the table, or ends the tutorial when the step equals the number of steps. With
// the four season steps, 0 to 3 are shown and 4 stops. Only the finder of the current step is
// called.
void Run(const Member& member, int step) {
  // Runs ahead of the range checks, so the ending call and an out-of-range step park the queue
  // too.
  if (member.parksQueue) PopManager::OnSceneSwitch();
  if (member.clock) guide::ClearJumpClock();
  if (step == static_cast<int>(member.steps.size())) {
    GuidePage::StopStep();
    return;
  }
  // Past this check the step is a valid index into the table; a negative or too large one shows
  // nothing.
  if (step < 0 || step > static_cast<int>(member.steps.size())) return;
  // The switch of area comes before the control is looked up and the step shown. Later steps never
  // force the town.
  if (step == 0 && member.startsInTown && !ui::Scene().buildArea.Active()) UIManager::ChangeAreaFast(false);
  const engine::Node control = member.steps[step]();
  GuidePage::ExcuteStep(member.group, step, control);
  // With no control found, the step is still shown, but the hand is left as it was.
  if (control) GuidePage::RefreshClickPointer(control);
  GuidePage::RefreshGuidePage(true);
  // The clock is cleared on every call and started only here, so reaching step 1 cancels the one
  // that step 0 started.
  if (member.clock && step == 0) guide::AddJumpClock();
}

/// The window of the running board activity, named by its type.
std::string ActivityPage() { return GameData::PlayerData()["Activity"]["type"].String() + "Page"; }

// The table shared by activities whose page name follows the running type: a type "X" is looked up
// as "XPage". Only the name of the rules button differs between them.
Member Activity(std::string rulesName) {
  return {"cash", true, true, {Timed("activityBtn"), OnPage(ActivityPage, std::move(rulesName))}};
}

// Wraps a control that the caller has already found. The tables below repeat it for every step
// because the caller passes the control of the step it asks for; the number of entries only fixes
// which step ends the tutorial.
Finder Given(const engine::Node& area) {
  return [area] { return area; };
}

}  // namespace

// The path goes from the side entry to the unlock button, through the unlock window's close
// button, and back to the season page for the rules; step 4 ends it.
void GuidePage::CheckSeasonGuide(int step) {
  // Both window names carry the current season's code, so a code of 7 looks for SeasonPage_7.
  const auto season = [] { return fmt::format("SeasonPage_{}", GameConfig::Season().code); };
  const auto unlock = [] { return fmt::format("SeasonUnlockPage_{}", GameConfig::Season().code); };
  Run({"season",
       true,
       true,
       {Timed("seasonBtn"), OnPage(season, "passportUnlockBtn"), OnPage(unlock, "closeBtn"),
        OnPage(season, "passportRulesBtn")}},
      step);
}
void GuidePage::CheckChestActivityGuide(int step) {
  Run({"chestActivity",
       true,
       true,
       {Timed("chestActivityBtn"), OnPage("ChestActivityPage", "chestActivityRulesBtn"),
        OnPage("ChestActivityRewardPage", "chestActivityRewardConfirmBtn")}},
      step);
}
void GuidePage::CheckWaterChallengeGuide(int step) {
  Run({"waterChallenge",
       true,
       false,
       {OnPage("WaterChallengeNoticeWindow", "noticeStartBtn"), OnPage("WaterChallengeWindow", "waterMatchCloseBtn"),
        OnPage("WaterChallengeWindow", "waterRulesBtn")}},
      step);
  // Run has just put the hand on the close button; the empty node hides it again, so this must
  // follow Run.
  if (step == 1) RefreshClickPointer({});
}
void GuidePage::CheckHouseBoatGuide(int step) {
  Run({"houseboat", true, false, {OnPage("HouseBoatPage", "btn_open"), OnPage("HouseBoatPage", "btn_rule")}}, step);
}
void GuidePage::CheckBingoGuide(int step) {
  Run({"bingo", true, true, {Timed("bingoBtn"), OnPage("BingoPage", "bingoRulesBtn")}}, step);
}
void GuidePage::CheckHamburgerGuide(int step) {
  Run({"hamburger", true, true, {Timed("hamburgBtn"), OnPage("HamburgerWindow", "hamburgRulesBtn")}}, step);
}
void GuidePage::CheckMonopolyGuide(int step) {
  Run({"monopoly",
       true,
       true,
       {Timed("monopolyBtn"), OnPage("MonopolyPage", "monopolyRulesBtn"), OnPage("MonopolyPage", "monopolyRulesPage"),
        OnPage("MonopolyPage", "startBtn")}},
      step);
  // Step 2 is about the whole rules panel, but the hand belongs on its close button, so it is
  // moved after Run has placed it.
  if (step == 2) RefreshClickPointer(OnPage("MonopolyPage", "monopolyRulesCloseBtn")());
}
void GuidePage::CheckTreasureHuntGuide(int step) {
  Run({"treasureHunt",
       true,
       true,
       {Timed("treasureHuntBtn"), OnPage("TreasureHuntWindow", "treasureHuntRulesBtn"),
        OnPage("TreasureHuntWindow", "treasureHuntRulesPage"), OnPage("TreasureHuntWindow", "bubble")},
       true},
      step);
  // As in the monopoly tutorial, the step covers the rules panel while the hand moves to the
  // button that closes it.
  if (step == 2) RefreshClickPointer(OnPage("TreasureHuntWindow", "treasureHuntRulesCloseBtn")());
}
void GuidePage::CheckCardGuide(int step) {
  Run({"card", true, true, {Button(&ui::MainScene::cardBtn), OnPage("CardPage", "cardRulesBtn")}}, step);
}
void GuidePage::CheckLotteryActivityGuide(int step) {
  // The entry is switched on before Run looks it up, so that the first step has a visible control
  // to point at.
  if (step == 0) ui::SideEntryButton("lotteryActivityBtn").SetActive(true);
  Run({"lotteryActivity",
       true,
       false,
       {Timed("lotteryActivityBtn"), OnPage("LotteryActivityPage", "lotteryActivityRulesBtn")}},
      step);
}
void GuidePage::CheckFloorGuide(int step) {
  Run({"lotteryActivity", true, true, {Timed("floorBtn"), OnPage("FloorPage", "floorRulesBtn")}}, step);
}
void GuidePage::CheckSurfingGuide(int step) {
  // Activated ahead of Run for the same reason as the lottery entry.
  if (step == 0) ui::SideEntryButton("activityBtn").SetActive(true);
  Member member = Activity("surfingRulesBtn");
  member.startsInTown = true;
  Run(member, step);
}
void GuidePage::CheckCashDashGuide(int step) { Run(Activity("cashInsBtn"), step); }
void GuidePage::CheckBubblyGuide(int step) { Run(Activity("btn_rule"), step); }
void GuidePage::CheckBottleGuide(int step) {
  // The page is named outright here, so the lookup does not depend on the activity type in the
  // player's data.
  Run({"cash", true, true, {Timed("activityBtn"), OnPage("BottlePage", "bottleRulesBtn")}}, step);
}
void GuidePage::CheckLollipopGuide(int step) {
  Run({"cash", true, true, {Timed("activityBtn"), OnPage("LollipopPage", "lollipopInsBtn")}}, step);
}
void GuidePage::CheckBalloonGuide(int step) {
  Run({"cash", true, true, {Timed("activityBtn"), OnPage("BalloonPage", "balloonInsBtn")}}, step);
}

void GuidePage::CheckGewlGuide(int step, const engine::Node& area) {
  Run({"gewl", true, false, {Given(area), Given(area)}}, step);
}
void GuidePage::CheckPuggsyGuide(int step, const engine::Node& area) {
  Run({"puggsy", true, false, {Given(area), Given(area)}}, step);
}
void GuidePage::CheckFishGuide(int step, const engine::Node& area) {
  // Only step 0 looks for an icon inside the area, and a null area is never searched.
  const engine::Node icon = step == 0 && area ? area.TryFind("icon") : engine::Node();
  // Step 2 is the one past the table's two entries, so the hand is removed just before Run stops
  // the tutorial.
  if (step == 2) RemoveClickPointer();
  Run({"fish", false, false, {Given(area), Given(area)}}, step);
  // Moves the hand from the whole area to its icon. Without an icon it stays where Run put it.
  if (icon) RefreshClickPointer(icon);
}
void GuidePage::CheckBakeGuide(int step, const engine::Node& area) {
  if (step == 4) RemoveClickPointer();
  Run({"bake", true, true, {Given(area), Given(area), Given(area), Given(area)}}, step);
  // Run always raises the overlay for a shown step; step 2 does without it, so it is taken down
  // afterwards.
  if (step == 2) RefreshGuidePage(false);
}
void GuidePage::CheckCardSeasonGuide(int step, const engine::Node& area) {
  if (step == 2) RemoveClickPointer();
  // This table leaves the pop-up queue running and offers the skip button from step 0; step 2 ends
  // it.
  Run({"cardSeason", false, true, {Given(area), Given(area)}, true}, step);
}
