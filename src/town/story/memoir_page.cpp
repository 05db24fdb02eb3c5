/*
 * Shows the story's scenes by chapter and page, opens a reached scene for replay, and pays gems
 * for scenes and for whole pages. Toggles, arrows and scene masks write the shared Choice, and
 * SceneId turns it into the id of the chosen scene. Refresh redraws the page from that choice, the
 * memoir table and the player's save. It also sets sceneCount and claimed, which ClaimScene and
 * ClaimPage rely on, so it must run after each change of page.
 */
#include "town/story/memoir_page.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "online/backend/qv_interface.h"
#include "town/story/plot_manager.h"
#include "town/story/story_tasks.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/red_dots.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

constexpr int kSceneGems = 5;
// Paid on top of the scenes' own gems: a page of four scenes gives 4 * 5 + 20 = 40 in all.
constexpr int kPageGems = 20;
constexpr float kTurnSeconds = 0.5f;
constexpr float kTurnBackSeconds = 0.2f;
constexpr int kTipSize = 35;

Json Chapters() { return GameConfig::Table().memoirTable; }

}  // namespace

// Held outside the window object, so the choice still stands when the start button has closed the
// window.
MemoirPage::Choice& MemoirPage::Chosen() { return engine::RunState<Choice>(); }

std::string MemoirPage::SceneId() {
  const Choice& c = Chosen();
  return Chapters()[c.chapter]["page"][c.page]["plot"][c.index]["id"].String();
}

MemoirPage::MemoirPage(engine::Node root) : BaseWindow(std::move(root)) {
  rightBtn.OnClick([this] { Turn(1); });
  leftBtn.OnClick([this] { Turn(-1); });
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    engine::Button(items[i].Find("mask")).OnClick([this, i] {
      // Set before the detail opens, since SceneId reads this index when the scene is to be
      // replayed.
      Chosen().index = i;
      Detail& shown = TheDetail();
      UIManager::ChangePage(memoirDetailPage, true);
      shown.picture.SetSprite(engine::Image(items[i].Find("picture")).GetSprite());
      const Choice& c = Chosen();
      shown.desc.SetText(Chapters()[c.chapter]["page"][c.page]["plot"][i]["desc"].String());
    });
    engine::Button(items[i].Find("rewardBtn")).OnClick([this, i] { ClaimScene(i); });
  }
  const Json chapters = Chapters();
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
    toggles[i].SetActive(i < chapters.Size());
    toggles[i].SetText(chapters[i]["title"].String());
    toggles[i].OnChange([this, i](bool on) {
      // A toggle going off must not choose its own chapter.
      if (!on) return;
      // The new chapter may have fewer pages than the number chosen in the old one.
      Chosen().page = 0;
      Chosen().chapter = i;
      Refresh();
    });
  }
  allRewardBtn.OnClick([this] { ClaimPage(); });
  Refresh();
}

// The panel is built on first use and kept, so its buttons are wired only once.
MemoirPage::Detail& MemoirPage::TheDetail() {
  if (detail) return *detail;
  engine::Instantiate("MemoirDetailPanel", memoirDetailPage);
  detail = Detail{memoirDetailPage.Find("memoirDetailCloseBtn"), memoirDetailPage.Find("memoirDetailStartBtn"),
                  memoirDetailPage.Find("memoirDetailPicture"), memoirDetailPage.Find("memoirDetailDesc")};
  detail->closeBtn.OnClick([this] { CloseDetail(); });
  detail->startBtn.OnClick([this] {
    // Both the detail and the window are closed before the story starts. The second closeBtn is
    // the window's own; CloseWindow serves when there is none.
    detail->closeBtn.Click();
    if (closeBtn) {
      closeBtn.Click();
    } else {
      CloseWindow();
    }
    PlotManager::ShowStoryMask(PlotManager::PlotType::MEMOIR);
  });
  return *detail;
}

void MemoirPage::CloseDetail() { UIManager::ChangePage(memoirDetailPage, false); }

// The claims set values on the Json returned here without writing it back, so it must refer to the
// save itself and not to a copy.
Json MemoirPage::PageSave() const {
  const Choice& c = Chosen();
  return GameData::PlayerData()["Memoir"][c.chapter][c.page];
}

void MemoirPage::Refresh() {
  const Choice& c = Chosen();
  const Json chapter = Chapters()[c.chapter];
  const Json page = chapter["page"][c.page];
  const Json saved = PageSave();
  bigTitle.SetText(chapter["title"].String());
  littleTitle.SetText(page["title"].String());
  const Json scenes = page["plot"];
  // Scenes beyond the page's item slots are neither shown nor counted.
  sceneCount = std::min<int>(scenes.Size(), static_cast<int>(items.size()));
  claimed = 0;
  const int64_t mask = saved["reward"].Long();
  std::vector<std::pair<engine::Image, engine::Sprite>> pictures;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const engine::Node item = items[i];
    item.SetActive(i < sceneCount);
    if (i >= sceneCount) continue;
    const auto [day, task] = StoryTasks::ParseSceneId(scenes[i]["id"].String());
    const engine::Node rewardBtn = item.Find("rewardBtn");
    const engine::Node sceneMask = item.Find("mask");
    // A day of 0 or less counts as not reached.
    const bool reached = day > 0 && StoryTasks::SceneReached(day, task);
    const engine::Node lock = item.Find("lock");
    if (!reached) {
      lock.SetActive(true);
      rewardBtn.SetActive(false);
      sceneMask.SetActive(false);
      continue;
    }
    // Bit i of the mask stands for scene i. With four reached scenes, mask 5 (binary 101) marks
    // scenes 0 and 2 as paid, and the bar shows 2/4.
    const bool paid = (mask >> i) & 1;
    if (paid) claimed += 1;
    rewardBtn.SetActive(!paid);
    sceneMask.SetActive(true);
    const std::string key = fmt::format("story_{}_{}", day, task);
    const bool pictured = engine::HasPicture(key);
    pictures.emplace_back(engine::Image(item.Find("picture")), pictured ? key : "");
    // A reached scene without a picture keeps its lock, yet it can be opened and its reward
    // claimed.
    lock.SetActive(!pictured);
  }
  // The scenes' pictures are drawn side by side on the pictures' threads while the page draws the first of them.
  std::vector<engine::Sprite> keys;
  for (const auto& [picture, key] : pictures) {
    if (!key.empty()) keys.push_back(key);
  }
  // A key in the list means that pictures has an entry too, so front() is valid here.
  if (!keys.empty()) engine::PreparePictures(keys, pictures.front().first.Size());
  for (auto& [picture, key] : pictures) picture.SetSprite(key);
  // An empty page owes nothing: neither the bar nor the page's reward shows.
  progress.SetActive(sceneCount > 0);
  progress.SetValue(sceneCount > 0 ? static_cast<float>(claimed) / sceneCount : 0);
  progress.SetText(fmt::format("{}/{}", claimed, sceneCount));
  allRewardBtn.SetActive(sceneCount > 0 && saved["all"].Bool());
  leftBtn.SetInteractable(true);
  rightBtn.SetInteractable(true);
  // Set silently, because a change event would call Refresh again from within itself.
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i) toggles[i].SetOnSilently(i == c.chapter);
}

void MemoirPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  // Scenes reached since the last visit must show, as the button's red dot already says.
  Refresh();
  if (GuidePage::isGuiding()) {
    GuidePage::CheckMemoirGuide(1);
    GuidePage::Lower(ui::Scene().memoirBtn);
  }
  QVInterface::PushEvent("ShowPage", 106, -1);
}

// Forward, the new page is drawn first and previousPage shrinks away to uncover it. Backward,
// previousPage grows over the old page, which is redrawn only once covered. A step past either end
// does nothing.
void MemoirPage::Turn(int by) {
  Choice& c = Chosen();
  const int pages = Chapters()[c.chapter]["page"].Size();
  const int next = c.page + by;
  if (next < 0 || next >= pages) return;
  c.page = next;
  leftBtn.SetInteractable(false);
  rightBtn.SetInteractable(false);
  previousPage.SetActive(true);
  engine::KillTweens(previousPage);
  if (by > 0) {
    Refresh();
    // Refresh has just switched the arrows on again; they must stay off until the turn is done.
    leftBtn.SetInteractable(false);
    rightBtn.SetInteractable(false);
    previousPage.SetScale({1, 1});
    engine::ScaleTo(previousPage, Vec2{0, 1}, kTurnSeconds).OnDone([this] {
      previousPage.SetActive(false);
      leftBtn.SetInteractable(true);
      rightBtn.SetInteractable(true);
    });
  } else {
    previousPage.SetScale({0, 1});
    engine::ScaleTo(previousPage, Vec2{1, 1}, kTurnBackSeconds).OnDone([this] {
      // This also switches the arrows back on.
      Refresh();
      previousPage.SetActive(false);
    });
  }
}

void MemoirPage::ClaimScene(int slot) {
  if (slot < 0 || slot >= sceneCount) return;
  const Json saved = PageSave();
  const int64_t mask = saved["reward"].Long();
  // A paid scene must not pay twice, even if its button is clicked again.
  if ((mask >> slot) & 1) return;
  const engine::Node rewardBtn = items[slot].Find("rewardBtn");
  GameData::ChangeGem(kSceneGems, rewardBtn.WorldPosition(), true, {}, 3);
  // Claiming slot 1 with mask 5 stores 5 | 2 = 7. The 64-bit one keeps the shift valid for slots
  // above 31.
  saved.Set("reward", mask | (int64_t{1} << slot));
  GameData::SavePlayer();
  rewardBtn.SetActive(false);
  claimed += 1;
  // The bar is updated in place without a Refresh; sceneCount cannot be 0 here because slot lies
  // below it.
  progress.SetValue(static_cast<float>(claimed) / sceneCount);
  progress.SetText(fmt::format("{}/{}", claimed, sceneCount));
  UIManager::CheckMemoirRedPoint();
}

void MemoirPage::ClaimPage() {
  const Json saved = PageSave();
  // The page pays once, and only after every scene of it has been claimed.
  if (sceneCount == 0 || !saved["all"].Bool()) {
    allRewardBtn.SetActive(false);
    return;
  }
  // The button stays visible after the tip, so the player can come back once the remaining scenes
  // are claimed.
  if (claimed < sceneCount) {
    GameUtil::ShowTip("领取上方全部奖励后解锁", allRewardBtn.WorldPosition(), kTipSize);
    return;
  }
  allRewardBtn.SetActive(false);
  saved.Set("all", false);
  GameData::ChangeGem(kPageGems, allRewardBtn.WorldPosition(), true, {}, 3);
  UIManager::CheckMemoirRedPoint();
}

SHELLBAY_WINDOW(MemoirPage);
