/*
 * Fills the two level windows from the save's Level and Exp and the level table. LevelPage shows
 * the way to the next level, UpgradePage the rewards of the level just completed. Both draw their
 * rewards through the same slot helpers. UpgradePage spreads its work over time: the opening hides
 * the content, a timer reveals it, and the close sends the rewards flying and finishes the
 * level-up.
 */
#include "ui/level/level_pages.h"

#include <fmt/core.h>

#include "board/orders/order_bar.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "ui/level/level_unlocks.h"
#include "ui/main_screen/main_scene.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace ui {
namespace {

constexpr int kLevelPageShown = 100;
constexpr float kRevealDelay = 0.85f;
constexpr float kShareBonusDelay = 0.5f;
constexpr int kShareEnergy = 25;
constexpr int kShareSource = 3;
constexpr float kRewardFlySize = 2;

// Looks each icon up once, so that filling the slots and the reward flights can use it directly.
std::vector<LevelRewardSlot> FindSlots(const engine::Node& root, std::string_view name) {
  std::vector<LevelRewardSlot> slots;
  for (const engine::Node& slot : root.FindAll(name)) slots.push_back({slot, slot.Find("icon")});
  return slots;
}

/// Shows one slot per reward with the picture of its catalogue piece, and hides the rest.
void FillRewards(const std::vector<LevelRewardSlot>& slots, const Json& rewards) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  for (size_t i = 0; i < slots.size(); ++i) {
    // An empty list hides every slot, and rewards beyond the last slot are not drawn. A used slot
    // whose id the catalogue lacks stays visible with its count; only the picture is not set.
    const bool used = static_cast<int>(i) < rewards.Size();
    slots[i].slot.SetActive(used);
    if (!used) continue;
    const int id = rewards[static_cast<int>(i)]["id"].Int();
    if (catalogue.Has(id)) {
      slots[i].icon.SetSprite(catalogue.GetInfo(id).sprite);
      orders::ShowLevelBadge(slots[i].icon, id);
    } else {
      engine::LogError("the level reward {} has no piece in the catalogue to show", id);
    }
    if (const engine::Label count = slots[i].slot.TryFind("count")) {
      count.SetText(fmt::format("x{}", rewards[static_cast<int>(i)]["count"].Int()));
    }
  }
}

/// Row n of the level table belongs to level n + 1; none past its end.
Json LevelRow(int row) {
  const Json levels = GameConfig::Table().levelTable;
  return row >= 0 && row < levels.Size() ? levels[row] : Json();
}

}  // namespace

// The base class is built before the members, so Root() is already valid when the slots are
// searched.
LevelPage::LevelPage(engine::Node root) : BaseWindow(std::move(root)), levelRewards(FindSlots(Root(), "levelReward")) {
  levelStartBtn.OnClick([this] {
    if (closeBtn) closeBtn.Click();
  });
}

void LevelPage::ActionWhenOpenWindow(const WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kLevelPageShown, -1);
  const Json player = GameData::PlayerData();
  const int level = player["Level"].Int();
  levelNum.SetText(level);
  // The row of the current level holds what the next one takes: at level 5 this is row 4.
  const Json row = LevelRow(level - 1);
  // No row means that the level lies past the table's end. There is no exp goal to show, so the
  // page clears its rewards and returns before the fields are read.
  if (!row.Exists()) {
    FillRewards(levelRewards, Json::Array());
    levelProgress.SetValue(0);
    levelProgressText.SetText("已满级");
    return;
  }
  FillRewards(levelRewards, row["reward"]);
  const int need = row["exp"].Int();
  const int exp = player["Exp"].Int();
  // 30 exp of 120 needed fills a quarter of the bar. A need of 0 would divide by zero and shows an
  // empty bar instead.
  levelProgress.SetValue(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0);
  levelProgressText.SetText(fmt::format("{}/{}", exp, need));
}

UpgradePage::UpgradePage(engine::Node root)
    : BaseWindow(std::move(root)), upgradeRewards(FindSlots(Root(), "upgradeReward")) {
  upgradeShareBtn.OnClick([this] { OnShare(); });
}

// Puts back whatever the previous opening changed: the content and bloom are hidden again until
// the reveal, and the share icon returns, which makes the bonus available once more.
void UpgradePage::ActionWhenOpenWindow(const WindowArgs&) {
  upgradePageContent.SetActive(false);
  // The save already holds the new level, so the level just completed is one row further back: on
  // reaching level 5 this reads row 3, which belongs to level 4.
  ChangeUpgradeInfo(LevelRow(GameData::PlayerData()["Level"].Int() - 2)["reward"]);
  upgradeShareBtn.SetActive(false);
  upgradeShareIcon.SetActive(true);
  AudioManager::PlaySound("SfxLevelUp");
  upgradePageSpine.Play("upgrade");
  upgradePageSpine.Queue("loop", engine::Loop::kForever);
  upgradeBloomSpine.SetActive(false);
  // Runs on a page that has closed meanwhile, too.
  TimerManager::Delay(kRevealDelay, [page = engine::Ref<UpgradePage>(this)] {
    // The timer does not belong to the page, which may be destroyed within the 0.85 s; the
    // reference is tested before it is used.
    if (page) page->ShowUpgradePage();
  });
  SDKController::PlayBannerAd(true);
  UIManager::RefreshWindow("CommunityPage");
}

void UpgradePage::ChangeUpgradeInfo(const Json& rewards) {
  upgradeLevelText.SetText(GameData::PlayerData()["Level"].Long());
  FillRewards(upgradeRewards, rewards);
}

void UpgradePage::ShowUpgradePage() {
  upgradeBloomSpine.SetActive(true);
  upgradeBloomSpine.Play("Upgrade");
  upgradePageContent.SetActive(true);
}

// Every tap shares, but only the first tap of an opening goes on to the bonus.
void UpgradePage::OnShare() {
  SDKController::Share("");
  // The hidden mark is the guard: one bonus an opening.
  if (!upgradeShareIcon.Active()) return;
  upgradeShareIcon.SetActive(false);
  // Taken now and captured by value, so the delayed bonus needs nothing from the page and is still
  // paid if it closes within the half second.
  const Vec2 from = upgradeShareBtn.WorldPosition();
  TimerManager::Delay(kShareBonusDelay, [from] { GameData::ChangeEnergy(kShareEnergy, from, true, kShareSource); });
}

// Runs after the root has been hidden. The slots still hold the pictures set at the opening, and
// the flights start from their positions.
void UpgradePage::ActionWhenCloseWindow() {
  const int level = GameData::PlayerData()["Level"].Int();
  UIManager::CheckFundRedPoint();
  AudioManager::PlaySound("sfxRewardCollect");
  // The same row as at the opening, level - 2, so the flying pictures match the slots that were
  // filled then.
  const Json rewards = LevelRow(level - 2)["reward"];
  const Vec2 target = Scene().enterCookBtn.WorldPosition();
  // Stops at the shorter of the two lists, as a row may hold more rewards than the layout has
  // slots.
  for (int i = 0; i < rewards.Size() && i < static_cast<int>(upgradeRewards.size()); ++i) {
    GameUtil::ShowRewardToolAni(upgradeRewards[i].icon.GetSprite(), kRewardFlySize,
                                upgradeRewards[i].slot.WorldPosition(), target, {});
  }
  // Pairs with the banner switched on at the opening.
  SDKController::PlayBannerAd(false);
  // Comes last, with the level read at the top of this hook, once the flights have been started.
  FinishLevelUp(level);
}

// The class name itself becomes the registry key, so renaming a class here also requires renaming
// its layout.
SHELLBAY_WINDOW(LevelPage);
SHELLBAY_WINDOW(UpgradePage);

}  // namespace ui
