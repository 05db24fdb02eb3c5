/*
 * Draws the chest ladder and plays out what happens when a chest is tapped. The constructor
 * gathers the nodes and wires the buttons; OpenChest lets ChestLadder decide the outcome and then
 * starts PlayCat or PlayReward, which only show it. Touch is blocked from the tap until that
 * routine lifts the block. RefreshReward redraws the rows, the chests and the pot's pictures,
 * while the pot's counts are written apart from it so that PlayReward can count them up.
 */
#include "activities/chest_ladder/chest_activity_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/chest_ladder/chest_ladder_schedule.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/shared/utility.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

constexpr int kTipSize = 43;
constexpr int kShopAfterTaps = 3;
/// The ladder shows eight rows at once; it keeps the current one in the middle of them.
constexpr int kRowsInView = 8;
// Rows kept before the current one: at level 10 the view starts at row index 6.
constexpr int kRowsBefore = 4;
constexpr float kPanelAway = 716;
// However large the reward's count, at most this many pictures fly to the pot.
constexpr int kMostFlights = 5;
constexpr float kFlightSize = 1.4f;

}  // namespace

// The order matters: the lists of chests, pot slots and markers must be filled before
// RefreshReward and WritePotCounts walk them, and a cat that is still out is put back only after
// RefreshReward has closed all the chests.
ChestActivityWindow::ChestActivityWindow(engine::Node root) : BaseWindow(std::move(root)) {
  for (const engine::Node& chest : chestPanel.Children()) {
    const engine::Image reward = chest.Find("reward");
    chests.push_back({.button = chest,
                      .spine = chest.Find("spine"),
                      .reward = reward,
                      .count = reward.Find("count"),
                      .cat = chest.Find("cat")});
  }
  for (const engine::Node& slot : rewardPanel.Children()) {
    const engine::Image icon = slot.Find("slot");
    pot.push_back({.root = slot, .icon = icon, .count = icon.Find("count")});
  }
  markers = levelPanel.Children();
  // One null face for each marker, so that both lists share the row as index; ShowMarkersNearView
  // fills them in later.
  faces.assign(markers.size(), engine::Node());

  RefreshReward();
  WritePotCounts();
  const Json chest = ChestLadder::Node();
  const int cat = chest["cat"].Int(ChestLadder::kNoCat);
  for (size_t i = 0; i < chests.size(); ++i) {
    const int index = static_cast<int>(i);
    chests[i].button.OnClick([this, index] { OpenChest(index); });
    if (index != cat) continue;
    // The player left while the cat was out: its chest stays open, and the choice is still to be made.
    if (!chest["revive"].Bool()) PopManager::PopWindowImmediate("ChestActivityRewardPage", {false});
    // RefreshReward has just made each chest tappable, so the one with the cat is locked again
    // here.
    chests[i].button.SetInteractable(false);
    PlayIdle(chests[i], chest["level"].Int(), true);
    ShowCat(chests[i], true);
  }

  chestActivityReceiveBtn.OnClick([] { PopManager::PopWindowImmediate("ChestActivityRewardPage", {true}); });
  chestActivityRulesBtn.OnClick([this] {
    MyExtensionMethod::ResetCanvasSort(chestActivityRulesBtn);
    if (GuidePage::isGuiding()) GuidePage::CheckFeatureGuide("chestActivity", 3, {});
    // Built the first time it opens: most openings of the ladder never show the rules.
    if (chestActivityRulesPage.Children().empty()) {
      engine::Instantiate("ChestActivityRulesPanel", chestActivityRulesPage);
      engine::Button(chestActivityRulesPage.Find("chestActivityRulesCloseBtn")).OnClick([this] {
        UIManager::ChangePage(chestActivityRulesPage, false);
      });
    }
    UIManager::ChangePage(chestActivityRulesPage, true);
  });
  chestActivityPassBtn.OnClick([this] { OpenPass(); });
  chestActivityPassCloseBtn.OnClick([this] { UIManager::ChangePage(chestActivityPassPage, false); });
  BuildPassAndShop();
}

void ChestActivityWindow::ActionWhenOpenWindow(const ui::WindowArgs&) {
  MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("chestActivityBtn"));
  if (GuidePage::isGuiding()) GuidePage::CheckFeatureGuide("chestActivity", 1, chestActivityRulesBtn);
  RefreshWindow();
  RefreshPassPage();
  // Called here as well as on each frame, so that the first faces are there as soon as the page
  // opens.
  ShowMarkersNearView();
}

void ChestActivityWindow::ShowMarkersNearView() {
  const engine::Rect view = scrollRect.WorldRect();
  // A quarter of the view's width on either side: a view from 0 to 800 shows the rows that touch
  // -200 to 1000.
  const float reach = (view.max.x - view.min.x) / 4;
  // A face is built the first time the view comes near it: the ladder shows about seven of its rows at a time.
  const int level = ChestLadder::Node()["level"].Int();
  for (size_t i = 0; i < markers.size() && i < faces.size(); ++i) {
    const engine::Rect rect = markers[i].WorldRect();
    const bool near = rect.max.x >= view.min.x - reach && rect.min.x <= view.max.x + reach;
    if (near && !faces[i]) {
      faces[i] = engine::Instantiate("ChestLadderMarker", markers[i]);
      // A face that could not be built stays null and is tried again on the next call.
      if (!faces[i]) continue;
      faces[i].SetNumber("number", static_cast<double>(i) + 1);
      // RefreshReward passes over rows without a face, so a new face has to be brought up to the
      // current level here.
      ShowMarker(static_cast<int>(i), level);
    }
    if (faces[i]) faces[i].SetActive(near);
  }
}

// The row must be a valid index into the faces. Golden rows keep the icon they were built with;
// the others switch between the current and the normal picture, and rows below the level get the
// done mark.
void ChestActivityWindow::ShowMarker(int row, int level) {
  const engine::Node& face = faces[static_cast<size_t>(row)];
  if (!face) return;
  const engine::Image icon = face.Find("icon");
  if (!ChestLadder::GoldenRow(row)) icon.SetSprite(row == level ? curLevel.GetSprite() : normalLevel.GetSprite());
  face.Find("done").SetActive(row < level);
}

void ChestActivityWindow::RefreshWindow() {
  chestActivityPoint.SetText(ChestLadder::Keys());
  RefreshShopLimit();
}

void ChestActivityWindow::RefreshTime() {
  const std::string left = TimerManager::RefreshTimer(ChestLadder::Node()["endT"].Long() - TimerManager::NowT());
  chestActivityCountDown.SetText(left);
  // The shop's label is null until EnsureShop has built the shop.
  if (chestActivityShopCountDown) chestActivityShopCountDown.SetText(left);
}

void ChestActivityWindow::RefreshReward() {
  const Json chest = ChestLadder::Node();
  const int level = chest["level"].Int();
  const int rows = static_cast<int>(markers.size());
  // Up to level 4 the list is not scrolled. More than eight rows are required because the division
  // below is by the rows that do not fit.
  if (level >= kRowsBefore + 1 && rows > kRowsInView) {
    // The scroll position runs from 0 to 1 over the rows that do not fit. With 30 rows, level 10
    // gives 6 / 22, about 0.27, and level 28 is clamped to 22 / 22, the end of the list.
    const float x = static_cast<float>(std::clamp(level - kRowsBefore, 0, rows - kRowsInView)) /
                    static_cast<float>(rows - kRowsInView);
    engine::ScrollTo(scrollRect, {x, scrollRect.NormalizedPosition().y}, 0.2f);
  }
  for (int i = 0; i < rows; ++i) ShowMarker(i, level);
  for (const Chest& box : chests) {
    box.button.SetInteractable(true);
    PlayIdle(box, level, false);
    // A reveal that is still running would go on writing the scale, so it is stopped before the
    // picture is hidden; the same holds for the cat.
    engine::KillTweens(box.reward);
    box.reward.SetScale(0);
    engine::KillTweens(box.cat);
    box.cat.SetScale(0);
  }
  const Json rewards = chest["reward"];
  for (size_t i = 0; i < pot.size(); ++i) {
    const bool filled = static_cast<int>(i) < rewards.Size();
    pot[i].root.SetActive(filled);
    if (filled) pot[i].icon.SetSprite(ui::RewardRow::CataloguePicture(rewards[static_cast<int>(i)]["id"].Int()));
  }
  // In the first round the pot can be taken from level 3 on, in later rounds as soon as it holds
  // something.
  chestActivityReceiveBtn.SetActive(!rewards.Empty() && (chest["round"].Int() > 0 || level > 2));
}

void ChestActivityWindow::WritePotCounts() {
  const Json rewards = ChestLadder::Node()["reward"];
  for (int i = 0; i < rewards.Size() && i < static_cast<int>(pot.size()); ++i) {
    pot[static_cast<size_t>(i)].count.SetText(fmt::format("x{}", rewards[i]["count"].Int()));
  }
}

// The row decides the skin, so chests on golden rows look different. The open flag picks the loop
// that also follows an opening, so a restored chest looks like one just opened.
void ChestActivityWindow::PlayIdle(const Chest& chest, int level, bool open) {
  chest.spine.Clear();
  chest.spine.SetSkin(ChestLadder::GoldenRow(level) ? "jin" : "yin");
  chest.spine.Play(ChestLadder::ChestClip(open ? "idle5" : "idle1", level), engine::Loop::kForever);
}

// At once is for a cat restored with the page. Otherwise it waits 0.5 s for the lid and grows for
// 0.35 s, so it is fully out after 0.85 s.
void ChestActivityWindow::ShowCat(const Chest& chest, bool atOnce) {
  constexpr float kLidOpen = 0.5f;
  engine::KillTweens(chest.cat);
  chest.cat.SetScale(atOnce ? 1.f : 0.f);
  if (!atOnce) engine::ScaleTo(chest.cat, 1, 0.35f).Delayed(kLidOpen).Eased(engine::Ease::kOutBack);
}

void ChestActivityWindow::ShowReward(const Chest& chest, const Json& reward) {
  chest.reward.SetSprite(ui::RewardRow::CataloguePicture(reward["id"].Int()));
  chest.count.SetText(fmt::format("x{}", reward["count"].Int()));
  engine::KillTweens(chest.reward);
  chest.reward.SetScale(0);
  engine::ScaleTo(chest.reward, 1, 1).Eased(engine::CurveByName("chestLadderReveal"));
}

void ChestActivityWindow::OpenChest(int index) {
  if (index < 0 || index >= static_cast<int>(chests.size())) return;
  const Chest& chest = chests[static_cast<size_t>(index)];
  if (ChestLadder::Keys() < 1) {
    // The first two taps without a key show the tip; the third opens the shop and starts the count
    // again. Where the shop is not allowed, each such tap shows the tip.
    if (++clickCount >= kShopAfterTaps && ChestLadder::ShopAllowed()) {
      clickCount = 0;
      OpenShop();
    } else {
      GameUtil::ShowTip("钥匙不足", chest.button.WorldPosition(), kTipSize);
    }
    return;
  }
  // An empty result leaves before touch is blocked, so nothing has to be undone.
  const std::optional<ChestLadder::Opening> opening = ChestLadder::OpenChest(index);
  if (!opening) return;
  // From here the started routine owns the block: each way out of PlayCat and PlayReward has to
  // lift it, or the game stays untouchable.
  LoadingPage::ShowBlock(true);
  chest.button.SetInteractable(false);
  chest.spine.Play(ChestLadder::ChestClip(opening->cat ? "idle2" : "idle4", opening->level));
  chest.spine.Queue(ChestLadder::ChestClip("idle5", opening->level), engine::Loop::kForever);
  chestActivityPoint.SetText(ChestLadder::Keys());
  UIManager::CheckChestActivityRedPoint();
  if (opening->cat) {
    ShowCat(chest, false);
    engine::Start(Root(), PlayCat(index));
  } else {
    engine::Start(Root(), PlayReward(*opening));
  }
}

engine::Routine ChestActivityWindow::PlayCat(int index) {
  (void)index;
  AudioManager::PlaySound("SfxChestFail");
  // Long enough for the cat, which is out after 0.85 s, to be seen before the choice covers the
  // page.
  co_await engine::Seconds(3);
  LoadingPage::ShowBlock(false);
  PopManager::PopWindowImmediate("ChestActivityRewardPage", {false});
  if (ChestLadder::PassUpgrade()) RefreshPassPage();
}

// Takes the opening by value because the routine runs on after OpenChest, whose own copy is gone
// by then. Its waits add up to 5.5 s before the round's end is checked; moving to the next row
// adds 0.8 s.
engine::Routine ChestActivityWindow::PlayReward(ChestLadder::Opening opening) {
  const Chest chest = chests[static_cast<size_t>(opening.index)];
  ShowReward(chest, opening.reward);
  co_await engine::Seconds(0.2f);
  AudioManager::PlaySound("sfxRewardCollect");
  co_await engine::Seconds(1.8f);

  // The reward flies into its place in the pot.
  const Slot slot = opening.potSlot >= 0 && opening.potSlot < static_cast<int>(pot.size())
                        ? pot[static_cast<size_t>(opening.potSlot)]
                        : Slot{};
  chest.reward.SetScale(0);
  AudioManager::PlaySound("SfxChestNormal");
  const engine::Sprite picture = ui::RewardRow::CataloguePicture(opening.reward["id"].Int());
  // A count of 0 still sends one picture, 3 sends three and 1000 sends five.
  const int flights = std::clamp(opening.reward["count"].Int(), 1, kMostFlights);
  for (int i = 0; i < flights && slot.root; ++i) {
    GameUtil::ShowRewardToolAni(picture, kFlightSize, chest.button.WorldPosition(), slot.icon.WorldPosition(), {});
  }
  co_await engine::Seconds(0.8f);

  if (slot.root) {
    slot.root.SetActive(true);
    // The place may have been hidden until now, so it gets its picture just as the reward lands.
    slot.icon.SetSprite(picture);
    // When the round has ended the total comes from what was paid out, otherwise from the pot in
    // the node.
    const Json entry =
        opening.roundEnd ? opening.paid[opening.potSlot] : ChestLadder::Node()["reward"][opening.potSlot];
    const std::string shown = slot.count.GetString("text");
    // The label itself gives the starting number: "x12" is read from its second character as 12,
    // and a text of one character or none counts from 0.
    const int64_t from = shown.size() > 1 ? std::atoll(shown.c_str() + 1) : 0;
    const engine::Label count = slot.count;
    engine::TweenInt(Root(), from, entry["count"].Long(), 0.5f,
                     [count](int64_t n) { count.SetText(fmt::format("x{}", n)); });
  }
  const Json rewards = ChestLadder::RowRewards(opening.level);
  // Each entry belongs to the chest with the same index and is either one of the two marks or an
  // index into the row's rewards.
  const std::vector<int> reveal = ChestLadder::Reveal(opening);
  for (size_t j = 0; j < chests.size() && j < reveal.size(); ++j) {
    if (reveal[j] == ChestLadder::kRevealNone) continue;
    const Chest& other = chests[j];
    other.button.SetInteractable(false);
    const bool cat = reveal[j] == ChestLadder::kRevealCat;
    other.spine.Play(ChestLadder::ChestClip(cat ? "idle2" : "idle4", opening.level));
    other.spine.Queue(ChestLadder::ChestClip("idle5", opening.level), engine::Loop::kForever);
    if (cat) {
      ShowCat(other, false);
    } else {
      ShowReward(other, rewards[reveal[j]]);
    }
  }
  co_await engine::Seconds(2.7f);

  if (opening.roundEnd) {
    // The new round begins before the page closes. The received page is given the opening's own
    // list of what was paid, which the reset does not touch, and returning here skips the move to
    // a next row.
    ResetLevel();
    CloseWindow();
    LoadingPage::ShowBlock(false);
    PopManager::PopWindowImmediate("ReceivedPage", {opening.paid, std::string("lingquchenggong")});
    co_return;
  }
  engine::MoveXTo(chestPanel, -kPanelAway, 0.4f);
  co_await engine::Seconds(0.4f);
  // Having left on one side, the panel is set down on the other and slides in from there; the
  // chests are closed and redrawn in between, while it is away.
  chestPanel.SetPosition({kPanelAway, chestPanel.Position().y});
  RefreshReward();
  engine::MoveXTo(chestPanel, 0, 0.4f);
  co_await engine::Seconds(0.4f);
  LoadingPage::ShowBlock(false);
  // The pass shows the rows that this chest passed once the chest has done.
  if (ChestLadder::PassUpgrade()) RefreshPassPage();
}

ChestActivityWindow* LoadedChestPage() {
  // The cast also gives null when no window of that name is found, so callers have to check the
  // result.
  return dynamic_cast<ChestActivityWindow*>(UIManager::FindWindow("ChestActivityPage"));
}

void ChestActivityWindow::ResetLevel() {
  ChestLadder::ResetLevel();
  ShowNewRound();
}

void ChestActivityWindow::ShowNewRound() {
  RefreshReward();
  WritePotCounts();
  // RefreshReward does not scroll at low levels, so the list would stay where the last round ended
  // without this.
  scrollRect.SetNormalizedPosition({0, scrollRect.NormalizedPosition().y});
}

// The name has to match the one that LoadedChestPage looks up.
SHELLBAY_WINDOW_NAMED(ChestActivityWindow, "ChestActivityPage");
