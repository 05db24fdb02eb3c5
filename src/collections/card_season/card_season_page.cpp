// The season's album page: the title, the countdown, the progress and the season's reward, one cell a group, and the
// entries to the rules, the star shop and the record.
#include "collections/card_season/card_season_page.h"

#include <fmt/core.h>

#include "collections/card_season/card_season_controller.h"
#include "collections/card_season/card_season_slider.h"
#include "collections/card_season/card_season_stars.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/shared/utility.h"
#include "core/tables/packaged_tables.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "events/framework/event_bar.h"
#include "ui/tutorial/guide_page.h"

namespace collections {
namespace {

constexpr int kTipSize = 43;
constexpr float kPanelFrom = 0.7f;
constexpr float kPanelSeconds = 0.3f;

// Opens the rules or the shop with a short pop. Running tweens are stopped before the scale is
// reset, otherwise an earlier pop could go on writing the scale on a quick second tap. The
// kOutBack ease carries the panel slightly past full size before it settles at 1.
void PopInPanel(const engine::Node& panel) {
  AudioManager::PlaySound("SfxButtonClick");
  AudioManager::PlaySound("sfxWindowPop");
  engine::KillTweens(panel);
  panel.SetActive(true);
  panel.SetScale(kPanelFrom);
  engine::ScaleTo(panel, 1, kPanelSeconds).Eased(engine::Ease::kOutBack);
}

}  // namespace

// ---- The star shop ----

CardShopItem::CardShopItem(engine::Node root) : Component(std::move(root)) {
  btn_buy.OnClick([this] { OnBuyClick(); });
  btn_detail.OnClick([this] { OnDetailClick(); });
}

// Fills the row from its table entry. The row index is kept because OnBuyClick names the item to
// the controller by it, so it must match the order of the shop table.
void CardShopItem::InitConfig(int rowIndex, const cfg::Card_ShopItem& config, CardSeasonShopPage* shop) {
  index = rowIndex;
  shopPage = shop;
  tmp_starNum.SetText(config.starNum);
  const std::vector<engine::Node> slots = layout_Reward.Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    // The slots are fixed in the scene: with 2 rewards and 3 slots the third is hidden, and
    // rewards beyond the last slot are not drawn.
    const bool shown = i < config.rewardlist.size();
    slots[i].SetActive(shown);
    if (!shown) continue;
    CardSeasonController::UpdateCardReward(config.rewardlist[i].id, engine::Image(slots[i].Find("icon")));
    engine::Label(slots[i].Find("count")).SetText(fmt::format("x{}", config.rewardlist[i].count));
  }
  // The row's face shows its first good, the pack it sells.
  if (!config.rewardlist.empty()) CardSeasonController::UpdateCardReward(config.rewardlist[0].id, img_goods);
  layout_Reward.Parent().SetActive(false);
}

// Closes the bubble along with the row, so that it is not still open at the next showing;
// CardSeasonShopPage::OnShown resets the mask to match.
void CardShopItem::OnHidden() { layout_Reward.Parent().SetActive(false); }

// The controller decides and pays; this only shows the outcome. A purchase refreshes the star
// total, the two refusals each have their own tip, and other results change nothing on screen.
void CardShopItem::OnBuyClick() {
  const int result = CardSeasonController::BuyCardShopItem(index);
  if (result == card_season::kPaid) {
    if (shopPage) shopPage->Refresh();
  } else if (result == card_season::kNoExactSum) {
    GameUtil::ShowTip("卡牌数量不足以购买", btn_buy.WorldPosition(), kTipSize);
  } else if (result == card_season::kTooFewStars) {
    GameUtil::ShowTip("卡牌星星不足", btn_buy.WorldPosition(), kTipSize);
  }
}

void CardShopItem::OnDetailClick() {
  const engine::Node bubble = layout_Reward.Parent();
  bubble.SetActive(true);
  // The closure holds the bubble node by value and does not touch the row. The shop's mask runs it
  // at the next tap.
  if (shopPage) shopPage->AddDetailEvent([bubble] { bubble.SetActive(false); });
}

CardSeasonShopPage::CardSeasonShopPage(engine::Node root) : Component(std::move(root)) {
  btn_close.OnClick([this] { Root().SetActive(false); });
  btn_detailMask.OnClick([this] {
    // The action is moved out before it runs, so a second tap finds nothing left to run.
    if (engine::Action action = std::exchange(detailAction, {})) action();
    btn_detailMask.SetActive(false);
  });
  const cfg::Tables* tables = GameConfig::JsonTables();
  // Without tables the list is empty, and the loop below then hides every row.
  const std::vector<cfg::Card_ShopItem> rows =
      tables ? tables->CardShop().DataList() : std::vector<cfg::Card_ShopItem>();
  const std::vector<engine::Node> items = go_shopItems.FindAll("shopItem");
  for (size_t i = 0; i < items.size(); ++i) {
    CardShopItem& item = items[i].Ensure<CardShopItem>();
    shopItems.push_back(&item);
    // The scene's shopItem nodes set how many rows can appear: 5 nodes with 4 table rows hide the
    // fifth node.
    items[i].SetActive(i < rows.size());
    if (i < rows.size()) item.InitConfig(static_cast<int>(i), rows[i], this);
  }
}

// Drops a mask or action left from the last showing, then reads the stars again, as opened packs
// may have added some.
void CardSeasonShopPage::OnShown() {
  btn_detailMask.SetActive(false);
  detailAction = {};
  Refresh();
}

void CardSeasonShopPage::Refresh() {
  const CardSeasonSaveData* save = CardSeasonController::SaveData();
  tmp_star.SetText(fmt::format("你有：{}颗重复卡牌星星", save ? save->star : 0));
}

// An empty action leaves the mask and the waiting action untouched. A new action replaces the
// waiting one without running it.
void CardSeasonShopPage::AddDetailEvent(engine::Action action) {
  if (!action) return;
  btn_detailMask.SetActive(true);
  detailAction = std::move(action);
}

// ---- The rules ----

CardSeasonRulePage::CardSeasonRulePage(engine::Node root) : Component(std::move(root)) {
  btn_close.OnClick([this] { Root().SetActive(false); });
  m_Toggles = m_ToggleGroup.Children();
  view = &Find("view").Ensure<PageView>();
  view->AddUpdateEvent([this](int page) {
    for (size_t i = 0; i < m_Toggles.size(); ++i) {
      // PageView reports pages from 1 while the toggles count from 0, so page 2 lights toggle 1.
      // Page 0, sent when there are no pages, lights none.
      if (const engine::Node on = m_Toggles[i].TryFind("on")) on.SetActive(static_cast<int>(i) == page - 1);
    }
  });
}

void CardSeasonRulePage::OnShown() {
  for (const engine::Node& toggle : m_Toggles) {
    if (const engine::Node on = toggle.TryFind("on")) on.SetActive(false);
  }
  // Every showing starts over at the front: PageView::Compute raises a selection of 0 to page 1
  // once there are pages.
  view->SetSelectPage(0);
  view->InitializationPage();
  view->Compute();
}

// ---- The page ----

CardSeasonPage::CardSeasonPage(engine::Node root) : BaseWindow(std::move(root)) {
  // The season's rewards are paid by the pack that completes it; the button only shows them.
  btn_gainAward.OnClick([] {});
  btn_rule.OnClick([this] { OnRuleClick(); });
  btn_record.OnClick([this] { OnRecordClick(); });
  btn_shop.OnClick([this] { OnShopClick(); });
  shopPanel.SetActive(false);
  go_rulePage.SetActive(false);
  const cfg::Card_SeasonItem* row = CardSeasonController::SeasonRow();
  tmp_seasonTitle.SetText(row ? row->name : "");
  const std::vector<engine::Node> slots = transform_award.Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    // Without a season row every slot is hidden, and the title above stays empty.
    const bool shown = row && i < row->rewardlist.size();
    slots[i].SetActive(shown);
    if (!shown) continue;
    CardSeasonController::UpdateCardReward(row->rewardlist[i].id, engine::Image(slots[i].Find("icon")));
    engine::Label(slots[i].Find("count")).SetText(fmt::format("x{}", row->rewardlist[i].count));
  }
}

// Readies the page for each opening: panels closed, progress and cells redrawn, then the message
// and the countdown attached. Both are detached in ActionWhenCloseWindow, so a new registration
// here needs its counterpart there.
void CardSeasonPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  shopPanel.SetActive(false);
  go_rulePage.SetActive(false);
  RefreshProgress();
  RefreshSeasonCards();
  VelFramework::EventManager::RegisterLogicMsg(this, NetApis::EventId::Card_RefreshGroup,
                                               &CardSeasonPage::RefreshContent);
  if (GuidePage::isGuiding()) {
    MyExtensionMethod::ResetCanvasSort(events::EventBar::SideButton("btn_cardSeason"));
    GuidePage::CheckFeatureGuide("cardSeason", 1, btn_rule);
  }
  const engine::Node root = Root();
  // The closure captures the root node and looks the page up at each update, so it holds no raw
  // page pointer and does nothing if the component is not found.
  timeSubscription = card_season::Run().activityUpdateEvent.Add(root, [root](int64_t leftT) {
    if (auto* page = root.Get<CardSeasonPage>()) page->RefreshTime(leftT);
  });
  // Sets the countdown at once instead of leaving the old text until the next update event.
  RefreshTime(card_season::Run().endTime - TimerManager::NowT());
}

void CardSeasonPage::ActionWhenCloseWindow() {
  VelFramework::EventManager::ClearSingleLogicMsg(this, NetApis::EventId::Card_RefreshGroup);
  card_season::Run().activityUpdateEvent.Remove(timeSubscription);
  // Zero is the field's starting value and marks that no subscription is held.
  timeSubscription = 0;
  UIManager::UpdateCardSeasonRed();
}

void CardSeasonPage::RefreshProgress() {
  const CardSeasonItemData* entry = CardSeasonController::SeasonItem();
  const int collected = entry ? entry->collectCount : 0;
  const int all = entry ? entry->alltCount : 0;
  tmp_collectProgress.SetText(fmt::format("{}/{}", collected, all));
  // An absent or empty album would divide by zero, so the bar shows 0; 30 of 120 cards give 0.25.
  slider_collectCard.SetValue(all > 0 ? static_cast<float>(collected) / static_cast<float>(all) : 0.f);
}

// Matches cell i to group i. Cells are spawned only when there are too few and are reused
// afterwards: going from 12 groups to 10 hides the last two. The message's parameters are not
// read, which is why RefreshSeasonCards can pass an empty set.
void CardSeasonPage::RefreshContent(const VelFramework::EventManager::Params&) {
  const CardSeasonItemData* entry = CardSeasonController::SeasonItem();
  if (!entry) return;
  while (cardList.size() < entry->cardGroupList.size()) {
    cardList.push_back(&prefab_cardItem.Spawn(transform_seasonContent).Ensure<CardSeasonItem>());
  }
  for (size_t i = 0; i < cardList.size(); ++i) {
    const bool shown = i < entry->cardGroupList.size();
    cardList[i]->Root().SetActive(shown);
    if (shown) cardList[i]->Refresh(static_cast<int>(i), &entry->cardGroupList[i]);
  }
}

void CardSeasonPage::RefreshTime(int64_t leftT) {
  // A season past its end gives a negative rest, which is shown as zero.
  tmp_time.SetText(TimerManager::RefreshTimer(std::max<int64_t>(leftT, 0)));
}

void CardSeasonPage::OnRuleClick() {
  // Built the first time it opens: most openings of the page show neither the rules nor the shop.
  if (!go_rulePage.Get<CardSeasonRulePage>()) {
    // The prefab must be in place before the component is made, because the component's fields
    // look up their child nodes while it is constructed.
    engine::Instantiate("CardSeasonRules", go_rulePage);
    go_rulePage.Ensure<CardSeasonRulePage>();
  }
  if (GuidePage::isGuiding()) {
    MyExtensionMethod::ResetCanvasSort(btn_rule);
    GuidePage::CheckFeatureGuide("cardSeason", 2, {});
  }
  PopInPanel(go_rulePage);
}

void CardSeasonPage::OnRecordClick() { GameUtil::ShowTip("模块即将开放,敬请期待", Root().WorldPosition(), kTipSize); }

void CardSeasonPage::OnShopClick() {
  // The pointer doubles as the mark that the shop is built, so the prefab is instantiated once for
  // this page.
  if (!shopPage) {
    engine::Instantiate("CardSeasonShop", shopPanel);
    shopPage = &shopPanel.Ensure<CardSeasonShopPage>();
  }
  PopInPanel(shopPanel);
}

}  // namespace collections

using collections::CardSeasonPage;
SHELLBAY_WINDOW(CardSeasonPage);
