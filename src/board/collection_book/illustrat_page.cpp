/*
 * Lists the chains of one tab as pooled panels, fills them with level tiles as they come near the
 * view, and pays the gem of a level that waits. Opening or switching a tab runs Refresh, which
 * queues the panels in unbuilt; BuildTilesNearView then takes them from there, at once or on later
 * frames. Each tile picks its look from the chain's "Unlock" pair, the highest level and the
 * claimed bits. A claim changes that pair and its own tile, then has the window refresh its red
 * points.
 */
#include "board/collection_book/illustrat_page.h"

#include <fmt/core.h>

#include "board/collecting.h"
#include "board/orders/order_bar.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/pool/object_pool.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "online/backend/qv_interface.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/red_dots.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

constexpr int kPageNumber = 105;
/// The book's tutorial claims the first flour level.
constexpr int kGuideChain = 1;

const GroupDatabase& Catalogue() { return GameConfig::Database().groupDatabase; }

Json UnlockOf(int chain) { return GameData::PlayerData()["Unlock"][chain]; }
// A chain without a record gives -1, so loops from level 0 up to this value do not run at all.
int Reached(int chain) { return UnlockOf(chain)[0].Int(-1); }
// Bit n of the second number is level n: the value 5 means that levels 0 and 2 are claimed.
bool Claimed(int chain, int level) { return (UnlockOf(chain)[1].Long() >> level) & 1; }

// The catalogue may hold chains without levels; these get no panel and no reward.
bool HasChain(int chain) { return chain < Catalogue().ChainCount() && Catalogue().ChainLength(chain) > 0; }
int TypeOf(int chain) { return static_cast<int>(Catalogue().itemsDatabases[chain].type); }

}  // namespace

namespace GameData {

bool IllustratRewardWaits(int type) {
  if (PlayerData()["Level"].Int() < GameConfig::Get().illustratUnlockLevel) return false;
  for (int chain = 0; chain < Catalogue().ChainCount(); ++chain) {
    if (!HasChain(chain) || TypeOf(chain) != type) continue;
    // Levels count from 0 and the reached one is included: with 3 reached, levels 0 to 3 are
    // checked, and the first unclaimed one is enough.
    for (int level = 0; level <= Reached(chain); ++level) {
      if (!Claimed(chain, level)) return true;
    }
  }
  return false;
}

void ClaimIllustratReward(int chain, int level, Vec2 from) {
  // The claimed bit is set right after the payment, so a second call for the same level stops here
  // and pays nothing.
  if (level > Reached(chain) || Claimed(chain, level)) return;
  ChangeGem(1, from, true, {}, kGrantSource);
  UnlockChessReward(chain, level);
}

}  // namespace GameData

// ---- One level ----

IllustratItem::IllustratItem(engine::Node root) : Component(std::move(root)) {}

void IllustratItem::EnsureReward() {
  if (reward) return;
  reward = rewardPart.Spawn(Root());
  rewardIcon = reward.Find("rewardIcon");
  gemFrom = reward.Find("gemFrom");
}

void IllustratItem::HideReward() const {
  if (reward) reward.SetActive(false);
}

// The look is passed by reference so that a freshly spawned node lands in the caller's member and
// is reused later. Hiding a look that was never built spawns nothing.
void IllustratItem::Show(engine::Node& look, const engine::Template& part, const engine::Node& holder,
                         bool shown) const {
  if (!look && !shown) return;
  if (!look) look = part.Spawn(holder);
  look.SetActive(shown);
}

void IllustratItem::ShowUnlocked(int chain, int level) {
  // Read before Show, which fills the member; the icon is looked up only on the first build.
  const bool built = static_cast<bool>(unlock);
  Show(unlock, unlockPart, unlockHolder, true);
  if (!built) icon = unlock.Find("icon");
  // An item id is chain x 100 + level: chain 12, level 3 is 1203.
  icon.SetSprite(Catalogue().GetInfo(chain * 100 + level).sprite);
  orders::ShowLevelBadge(icon, chain * 100 + level);
}

// One of three looks shows at a time: the padlock above the reached level, the open look once
// claimed, and the waiting gem in between. Since tiles are pooled, each branch must also hide what
// an earlier level may have left showing.
void IllustratItem::Refresh(int chain, int level) {
  const int reached = Reached(chain);
  if (level > reached) {
    Show(locked, lockedPart, lockedHolder, true);
    Show(unlock, unlockPart, unlockHolder, false);
    HideReward();
    return;
  }
  Show(locked, lockedPart, lockedHolder, false);
  if (Claimed(chain, level)) {
    ShowUnlocked(chain, level);
    return HideReward();
  }
  Show(unlock, unlockPart, unlockHolder, false);
  EnsureReward();
  rewardIcon.SetSprite(Catalogue().GetInfo(chain * 100 + level).sprite);
  orders::ShowLevelBadge(rewardIcon, chain * 100 + level);
  reward.SetActive(true);
  // The handler carries the chain and level of this refresh, because a pooled tile may have stood
  // for another level before.
  reward.SetOnClick([this, chain, level] { Claim(chain, level); });
}

void IllustratItem::Claim(int chain, int level) {
  if (GuidePage::isGuiding() && chain == kGuideChain && level == 0) {
    GuidePage::CheckIllustratGuide(2);
    MyExtensionMethod::ResetCanvasSort(reward);
  }
  // The tile changes its own look here, since the window refresh below updates the red points and
  // the layout but does not rebuild tiles.
  ShowUnlocked(chain, level);
  Show(locked, lockedPart, lockedHolder, false);
  HideReward();
  GameData::ClaimIllustratReward(chain, level, gemFrom.WorldPosition());
  UIManager::RefreshWindow("IllustratPage");
}

// ---- The book ----

IllustratPage::IllustratPage(engine::Node root) : BaseWindow(std::move(root)) {
  for (int type = 0; type < kTabs; ++type) {
    toggles[type] = Find(fmt::format("tab{}", type));
    toggles[type].OnChange([this, type](bool on) {
      // The callback also runs for a tab that is switched off; only the one switched on lists its
      // chains.
      if (!on) return;
      AudioManager::PlaySound("SfxButtonClick");
      Refresh(type);
    });
  }
}

void IllustratPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kPageNumber, -1);
  UIManager::CheckIllustratRedPoint();
  // The red points must be current before the loop below reads them: the first tab with one opens,
  // or tab 0 when none has.
  CheckIllustratRedPoint();
  int chosen = 0;
  for (int type = 0; type < kTabs; ++type) {
    if (toggles[type].Find("redPoint").Active()) {
      chosen = type;
      break;
    }
  }
  // Set silently so that the tab callback does not run; the sound and the refresh follow once,
  // below.
  for (int type = 0; type < kTabs; ++type) toggles[type].SetOnSilently(type == chosen);
  AudioManager::PlaySound("SfxButtonClick");
  Refresh(chosen);
  if (GuidePage::isGuiding()) {
    GuidePage::CheckIllustratGuide(1);
    if (ui::SceneBuilt()) MyExtensionMethod::ResetCanvasSort(ui::Scene().illustratBtn);
  }
}

void IllustratPage::HideAllItem() {
  for (const engine::Node& panel : illustratContent.Children()) {
    if (panel.Active()) ObjectPool::PushToPoll(panel);
  }
}

void IllustratPage::Refresh(int type) {
  HideAllItem();
  // The old panels have gone back to the pool and may return for other chains, so their queued
  // entries must go too.
  unbuilt.clear();
  for (int chain = 0; chain < Catalogue().ChainCount(); ++chain) {
    if (!HasChain(chain) || TypeOf(chain) != type) continue;
    const engine::Node panel = ObjectPool::GetFromPool(illustratItemPanel, illustratContent);
    // A pooled panel can come back at any place among its siblings; moving it last keeps the
    // chains in catalogue order.
    panel.MoveToLast();
    ShowTitle(panel, chain);
    unbuilt.emplace_back(panel, chain);
  }
  // The panels need their final positions first, because the next call compares their rectangles
  // with the view.
  illustratContent.ForceLayout();
  BuildTilesNearView(false);
  RefreshWindow();
}

void IllustratPage::ShowTitle(const engine::Node& panel, int chain) {
  const engine::Node tiles = panel.Find("tiles");
  for (const engine::Node& tile : tiles.Children()) {
    if (tile.Active()) ObjectPool::PushToPoll(tile);
  }
  const int levels = Catalogue().ChainLength(chain);
  // The reached level becomes a count by adding one: level 2 of 8 shows 3/8, and a chain not begun
  // shows 0/8.
  engine::Label(panel.Find("title"))
      .SetText(fmt::format("{}（{}/{}）", Catalogue().itemsDatabases[chain].group, Reached(chain) + 1, levels));
  tiles.SetNumber("levels", levels);
}

void IllustratPage::BuildTilesNearView(bool ahead) {
  if (unbuilt.empty()) return;
  const engine::Rect view = scroll.WorldRect();
  // The opening builds only what shows; the panels just past the view follow a frame at a time.
  const float reach = ahead ? view.Size().y / 4 : 0;
  bool built = false;
  // Starts as used up when nothing may be built ahead, so that only showing panels pass.
  bool builtAhead = !ahead;
  std::erase_if(unbuilt, [&](const std::pair<engine::Node, int>& each) {
    const auto& [panel, chain] = each;
    // Returning true drops the entry, here for a panel that is gone or inactive; false keeps it
    // for a later frame.
    if (!panel || !panel.Active()) return true;
    const engine::Rect rect = panel.WorldRect();
    // With a view from 0 to 800 the reach is 200: a panel starting at 900 is near enough, one
    // starting at 1050 waits.
    if (rect.min.y > view.max.y + reach || rect.max.y < view.min.y - reach) return false;
    const bool shows = rect.min.y <= view.max.y && rect.max.y >= view.min.y;
    // Showing panels are all built in this call, but only one beyond the view, which spreads the
    // work over frames.
    if (!shows && builtAhead) return false;
    builtAhead = builtAhead || !shows;
    RefreshPanel(panel, chain);
    built = true;
    return true;
  });
  if (built) illustratContent.ForceLayout();
}

void IllustratPage::RefreshPanel(const engine::Node& panel, int chain) {
  // Sends tiles still in the panel back to the pool, so that filling it starts from none.
  ShowTitle(panel, chain);
  const engine::Node tiles = panel.Find("tiles");
  const int levels = Catalogue().ChainLength(chain);
  for (int level = 0; level < levels; ++level) {
    const engine::Node tile = ObjectPool::GetFromPool(illustratItem, tiles);
    tile.MoveToLast();
    tile.Ensure<IllustratItem>().Refresh(chain, level);
  }
  tiles.ForceLayout();
}

void IllustratPage::RefreshWindow() {
  scroll.ForceLayout();
  UIManager::CheckIllustratRedPoint();
  CheckIllustratRedPoint();
}

void IllustratPage::CheckIllustratRedPoint() {
  for (int type = 0; type < kTabs; ++type) {
    // Worked out from the saved data and not from the tiles, so tabs that were never opened are
    // right as well.
    toggles[type].Find("redPoint").SetActive(GameData::IllustratRewardWaits(type));
  }
}

SHELLBAY_WINDOW(IllustratPage);
