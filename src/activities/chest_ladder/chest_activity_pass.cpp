// The chest ladder page's pass and key shop: the pass rows with their claims, the bar towards the next row, the
// advance of the rows that opened chests passed, and the three key packs.
#include <fmt/core.h>

#include <algorithm>

#include "activities/activity_calls.h"
#include "activities/chest_ladder/chest_activity_page.h"
#include "activities/chest_ladder/chest_ladder_schedule.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/reward_ids.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "online/shop/vorsk_interface.h"
#include "ui/widgets/reward_row.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace {

// Applies to the first pack only; RefreshShopLimit leaves the others alone.
constexpr int kFirstPackLimit = 3;

// Fetched from the node on each call; the pass rows get this function as their source too.
Json Pass() { return ChestLadder::Node()["pass"]; }

}  // namespace

// ---- The page's pass and shop ----

void ChestActivityWindow::BuildPassAndShop() {
  const bool shop = ChestLadder::ShopAllowed();
  chestActivityShopBtn.SetActive(shop);
  chestActivityAddBtn.SetActive(shop);
  chestActivityShopBtn.OnClick([this] { OpenShop(); });
  chestActivityAddBtn.OnClick([this] { OpenShop(); });
  // Gone once the pass is unlocked, and not offered at all where paying is switched off.
  chestActivityUnlockBtn.SetActive(!Pass()["unlock"].Bool() && GameConfig::Get().isPay);
  chestActivityUnlockBtn.OnClick(
      [] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(GoodsId::kChestPass)); });

  const int rows = ChestLadder::PassRows();
  const int step = Pass()["step"].Int();
  // What counts as already shown when the page is built; RefreshPassPage compares later steps with
  // it.
  shownStep = step;
  // A step beyond the last row is held at a full bar, and a pass without rows shows a full bar
  // instead of dividing by zero.
  chestActivityTotalProgress.SetValue(rows > 0 ? std::min(1.f, static_cast<float>(step) / static_cast<float>(rows))
                                               : 1.f);

  CheckRedPoint(ChestLadder::UnclaimedPassRewards(ChestLadder::Node()));
}

void ChestActivityWindow::EnsureShop() {
  // Most openings of the ladder never show the shop, so it waits for its first look.
  if (chestActivityShopCloseBtn) return;
  engine::Instantiate("ChestActivityShopPanel", chestActivityShopPage);
  chestActivityShopCloseBtn = chestActivityShopPage.Find("chestActivityShopCloseBtn");
  chestActivityShopCountDown = chestActivityShopPage.Find("chestActivityShopCountDown");
  chestActivityShopCloseBtn.OnClick([this] { UIManager::ChangePage(chestActivityShopPage, false); });
  const Json packs = GameConfig::FeatureTable("ChestActivity")["Shop"];
  const std::vector<engine::Node> rowsOfShop = chestActivityShopPage.FindAll("goods");
  for (size_t i = 0; i < rowsOfShop.size(); ++i) {
    const engine::Node row = rowsOfShop[i];
    Goods shown{.root = row, .payBtn = row.Find("payBtn"), .limit = row.Find("limit")};
    // Added before the pack is checked, so that an index in the list stays the row's index even
    // when a row is hidden; RefreshShopLimit relies on the first entry being the first pack.
    goods.push_back(shown);
    const Json pack = packs[static_cast<int>(i)];
    if (!pack.IsObject()) {
      row.SetActive(false);
      continue;
    }
    const Json rewards = pack["reward"];
    const std::vector<engine::Node> slots = row.Find("goodsPanel").Children();
    for (size_t j = 0; j < slots.size(); ++j) {
      const Json reward = rewards[static_cast<int>(j)];
      // Slots beyond the pack's rewards are hidden: two rewards in a row of four slots leave the
      // last two off.
      slots[j].SetActive(reward.IsObject());
      if (!reward.IsObject()) continue;
      engine::Image(slots[j].Find("icon")).SetSprite(ui::RewardRow::CataloguePicture(reward["id"].Int()));
      engine::Label(slots[j].Find("count")).SetText(fmt::format("x{}", reward["count"].Int()));
    }
    engine::Label(row.Find("price")).SetText(fmt::format("￥{}", pack["price"].Int()));
    // Product ids follow the order of the rows, so the third pack is the first id plus 2.
    // Reordering the packs in the table would change which product a row orders.
    const int product = GoodsId::kChestShopFirst + static_cast<int>(i);
    shown.payBtn.OnClick([product] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(product)); });
  }
  // Earlier refreshes passed over the shop because its list was empty and its countdown label
  // null, so both are brought up to date now.
  RefreshShopLimit();
  RefreshTime();
}

void ChestActivityWindow::BuildPassRows() {
  ui::PassRow::BuildOnce(passItems, chestActivityPassItem, chestActivityPassScroll, ChestLadder::PassRows(),
                         {.pass = Pass, .reward = ChestLadder::PassReward, .claim = ChestLadder::ClaimPassReward});
}

void ChestActivityWindow::OpenPass() {
  // The rows come first, so that the page never appears without them.
  BuildPassRows();
  UIManager::ChangePage(chestActivityPassPage, true);
}

void ChestActivityWindow::OpenShop() {
  EnsureShop();
  UIManager::ChangePage(chestActivityShopPage, true);
}

void ChestActivityWindow::RefreshShopLimit() {
  // Empty until the shop is first opened; the limit is then written by EnsureShop.
  if (goods.empty()) return;
  const int bought = ChestLadder::Node()["payCount"].Int();
  goods[0].payBtn.SetActive(bought < kFirstPackLimit);
  // Shows what is left: after one purchase the text says 2, and after the third it says 0 and the
  // pay button is gone.
  goods[0].limit.SetText(fmt::format("限购{}次", kFirstPackLimit - bought));
}

// Brings the rows, the bar and the rank up to the node's step. When opened chests have passed
// rows, it also starts the routine that shows them advancing.
void ChestActivityWindow::RefreshPassPage() {
  const Json pass = Pass();
  const int rows = ChestLadder::PassRows();
  const int step = pass["step"].Int();
  // Rows that opened chests passed since the panel last showed them wait for their advance.
  const bool advance = ChestLadder::PassUpgrade();
  for (size_t i = 0; i < passItems.size(); ++i) {
    // With 4 rows shown and the step now at 6, rows 0 to 3 are refreshed and those from index 4 on
    // keep their old look for PlayPassAdvance.
    if (!advance || static_cast<int>(i) < shownStep) passItems[i]->Refresh();
  }
  chestActivityPassScroll.Ensure<ui::ScrollViewNevigation>().Navigate(std::clamp(step + 1, 0, rows), 0, {});
  if (step < rows) {
    // The step is the index of the next row to reach, so this is that row's need: 3 points of 12
    // read "3/12" and fill a quarter of the bar. A need of 0 fills it.
    const int need = GameConfig::FeatureTable("ChestActivity")["Rank"][step]["point"].Int();
    chestActivityProgressTxt.SetText(fmt::format("{}/{}", pass["point"].Int(), need));
    chestActivityProgress.SetValue(need > 0 ? static_cast<float>(pass["point"].Int()) / static_cast<float>(need) : 1);
    chestActivityPassRank.SetText(step + 1);
  } else {
    chestActivityProgressTxt.SetText("MAX");
    chestActivityProgress.SetValue(1);
    chestActivityPassRank.SetText(rows);
  }
  // Kept before it is overwritten, because the advance has to start from the rows shown until now.
  const int origin = shownStep;
  shownStep = step;
  if (!advance) return;
  // Cleared through the reference before the routine starts, so that another refresh does not play
  // the same advance again.
  ChestLadder::PassUpgrade() = false;
  engine::Start(Root(), PlayPassAdvance(origin, step));
}

engine::Routine ChestActivityWindow::PlayPassAdvance(int originStep, int nowStep) {
  const int rows = static_cast<int>(passItems.size());
  // Blocks touch until the end of the routine, 1.5 s of waits later.
  LoadingPage::ShowBlock(true);
  OpenPass();
  engine::SlideTo(chestActivityTotalProgress, rows > 0 ? std::min(1.f, static_cast<float>(nowStep) / rows) : 1, 1);
  co_await engine::Seconds(1);
  nowStep = std::clamp(nowStep, 0, rows);
  ui::PassRow::PlayReached(passItems, originStep, nowStep);
  chestActivityPassScroll.Ensure<ui::ScrollViewNevigation>().Navigate(nowStep, 0.2f, {});
  co_await engine::Seconds(0.5f);
  LoadingPage::ShowBlock(false);
}

void ChestActivityWindow::CheckRedPoint(int value) {
  const engine::Node dot = chestActivityPassBtn.Find("redPoint");
  dot.SetActive(value > 0);
  // The number is written only while the dot shows; at 0 the hidden label keeps its old text.
  if (value > 0) engine::Label(dot.Find("redPointNum")).SetText(value);
}

// Only redraws: it does not set the unlock itself, and the rows read the pass again through Pass.
void ChestActivityWindow::BuyPassPack() {
  chestActivityUnlockBtn.SetActive(false);
  for (ui::PassRow* item : passItems) item->Refresh();
  UIManager::CheckChestActivityRedPoint();
}

namespace ChestActivityPage {

// Does nothing while the page is not loaded; its constructor counts the unclaimed rewards for
// itself.
void CheckRedPoint(int count) {
  if (ChestActivityWindow* page = LoadedChestPage()) page->CheckRedPoint(count);
}

void BuyPassPack() {
  if (ChestActivityWindow* page = LoadedChestPage()) page->BuyPassPack();
}

}  // namespace ChestActivityPage
