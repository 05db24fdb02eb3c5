/*
 * Runs the shop window: a first tab with the daily and hot sales, and a second with paid packs,
 * passes and gems. Stock lives in the board document's "Shop" lists; the page copies entries into
 * GoodsItem rows, and a sold row writes its new count back to the same place. The second tab is
 * built when it is first shown, so its refresh methods do nothing before that. Purchases for money
 * go through PackOffer, while pieces are paid for with gems or a video.
 */
#include "online/shop/shop_page.h"

#include <fmt/format.h>

#include <cmath>

#include "board/orders/order_bar.h"
#include "board/orders/order_controller.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/currency/currency_hooks.h"
#include "core/databases/databases.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/views/core_views.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "online/shop/pack_goods.h"
#include "online/shop/pack_offer.h"
#include "online/shop/shop_goods.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/red_dots.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr int kVideoSource = 2;
constexpr int kGemSource = CurrencyHooks::kGemSourceShop;
// The price in gems of drawing the hot sale anew.
constexpr int kRefreshGems = 20;
/// The daily sale's last piece lights the shop's dot until it is taken.
constexpr int kDotPiece = 4800;
// The piece whose details the weekly special's info button shows.
constexpr int kWeeklySpecialPiece = 2300;
/// The analytics number of the first tab's showing; the others follow it.
constexpr int kFirstTabShown = 112;
/// The analytics steps of the shop's side tutorial: the shop opened, the daily piece bought.
constexpr int kGuideOpenStep = 28;
constexpr int kGuideBuyStep = 29;
/// The page's argument: scrolled to the top.
constexpr int kScrolledToTop = 1;

// Rounds up, so a started day counts whole: 90000 seconds left give 2 days, and a single second
// gives 1.
int DaysLeft(int64_t end) {
  return static_cast<int>(std::ceil(static_cast<float>(end - TimerManager::NowT()) / 86400.0f));
}

/// "剩余{0}天" on `label` while `end` is ahead, with its holder shown; the holder hidden otherwise.
void ShowDaysLeft(const engine::Node& holder, const engine::Label& label, int64_t end) {
  const bool runs = end > 0 && end > TimerManager::NowT();
  holder.SetActive(runs);
  if (runs) label.SetText(fmt::format("剩余{}天", DaysLeft(end)));
}

/// The shop's part of its side tutorial: the step on show sends its number and hands on to the next.
void AdvanceShopGuide(const engine::Node& lifted, int analyticsStep, int nextStep) {
  // Outside the side tutorial nothing happens, so opening the shop and buying a piece can both
  // call this without asking first.
  if (!GuidePage::sideGuiding()) return;
  GuidePage::Lower(lifted);
  QVInterface::PushEvent("Step", analyticsStep, -1);
  GuidePage::CheckShopGuide(nextStep);
}

}  // namespace

// ---- Goods rows ----

GoodsItem::GoodsItem(engine::Node row)
    : row(row),
      icon(row.Find("icon")),
      stock(row.Find("stock")),
      buyBtn(row.Find("buyBtn")),
      price(row.Find("price")),
      detailBtn(row.Find("detailBtn")) {
  // Both handlers hold `this`, so an item has to keep its address for as long as its row can be
  // clicked.
  buyBtn.OnClick([this] {
    AudioManager::PlaySound("SfxButtonClick");
    AudioManager::PlaySound("sfxWindowPop");
    BuyGoods();
  });
  detailBtn.OnClick([this] {
    AudioManager::PlaySound("SfxButtonClick");
    if (id >= 0) UIManager::ShowDetail(id, false);
  });
}

// `newGroup` and `newGoodsId` are the entry's place in the board's "Shop" lists, where Deliver
// writes the stock back; `newGoodsId` is not a product id. An id the catalogue lacks hides the row
// and leaves its old price and texts.
void GoodsItem::Refresh(int newId, int newCount, int newGroup, int newGoodsId, bool free) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  id = newId;
  count = newCount;
  group = newGroup;
  goodsId = newGoodsId;
  row.SetActive(catalogue.Has(id));
  if (!catalogue.Has(id)) return;
  // A price of -1 stands for a video, 0 for free and anything else for gems. Where videos are off,
  // -1 becomes 0 and the piece is given away. So a catalogue price of 12 shows a green button with
  // 12 gems, and -1 a blue one while videos are on.
  gemPrice = free ? -1 : catalogue.GetInfo(id).gem;
  if (gemPrice == -1 && !GameConfig::Get().isVideo) gemPrice = 0;
  icon.SetSprite(catalogue.GetInfo(id).sprite);
  orders::ShowLevelBadge(icon, id);
  buyBtn.SetActive(count > 0);
  stock.SetActive(count > 0);
  stock.SetText(fmt::format("剩余：{}", count));
  if (gemPrice == -1) {
    price.SetText("<sprite=3>观看");
  } else {
    price.SetText(gemPrice == 0 ? std::string("免费") : fmt::format("<sprite=0>{}", gemPrice));
  }
  buyBtn.SetString("tone", gemPrice == -1 ? "blue" : "green");
}

// Deliver runs only after payment: from the video's callback, or once TryPayGem has agreed. A free
// piece takes the gem path with a price of 0.
void GoodsItem::BuyGoods() {
  if (count <= 0) return;
  if (gemPrice == -1) {
    SDKController::CheckAllowVideo([this] { Deliver(); }, kVideoSource);
    return;
  }
  if (!GameData::TryPayGem(gemPrice, kGemSource)) return;
  Deliver();
}

void GoodsItem::Deliver() {
  AdvanceShopGuide(buyBtn, kGuideBuyStep, 2);
  count -= 1;
  stock.SetText(fmt::format("剩余：{}", count));
  // Writes the new stock into the board document at the row's own place; RefreshGoods does not
  // save by itself.
  GameData::RefreshGoods(group, goodsId, id, count);
  GameData::AddReward(Json::Array({Json::Object({{"id", id}, {"count", 1}})}), GameData::kBoughtBanner,
                      GameData::kGrantSource);
  // The rest is for a sold-out row. A hot piece going from 5 to 4 stops here, while a daily piece
  // with a stock of 1 goes on to lose its button and have the orders refreshed.
  if (count > 0) return;
  stock.SetActive(false);
  buyBtn.SetActive(false);
  OrderController::RefreshOrderInShop();
  // RefreshWindow reads this piece's stock for the first tab's dot, so the dot goes out as soon as
  // the piece is taken.
  if (id == kDotPiece) {
    UIManager::RefreshWindow("ShopPage");
    UIManager::CheckShopRedPoint();
  }
}

// ---- The page ----

ShopPage::SpecialTab::SpecialTab(const engine::Node& page)
    : weeklySpecial(page.Find("weeklySpecial")),
      weeklySpecialBtn(page.Find("weeklySpecialBtn")),
      weeklySpecialInfoBtn(page.Find("weeklySpecialInfoBtn")),
      weeklyCountDown(page.Find("weeklyCountDown")),
      specialPanel(page.Find("specialPanel")),
      vipBtn(page.Find("vipBtn")),
      vipTime(page.Find("vipTime")),
      vipCountDown(page.Find("vipCountDown")),
      monthCardTime(page.Find("monthCardTime")),
      monthCardCountDown(page.Find("monthCardCountDown")),
      seasonPanel(page.Find("seasonPanel")),
      seasonBtn(page.Find("seasonBtn")),
      gemPanel(page.Find("gemPanel")) {
  // The order in which the buttons are found matters: BuildSpecialTab ties each one to its goods
  // by index.
  for (const engine::Node& button : page.FindAll("dailyPackBtn")) dailyPackBtn.emplace_back(button);
  for (const engine::Node& button : page.FindAll("buyGemGoods")) buyGemGoods.emplace_back(button);
}

// Fills the rows and wires the first tab. The daily rows get their entries here, as RefreshWindow
// later redraws only the hot ones.
ShopPage::ShopPage(engine::Node root) : BaseWindow(std::move(root)) {
  for (const engine::Node& row : Root().FindAll("daliyGoods")) daliyGoods.emplace_back(row);
  for (const engine::Node& row : Root().FindAll("hotGoods")) hotGoods.emplace_back(row);
  for (size_t i = 0; i < shopTab.size(); ++i) {
    // A toggle also reports being switched off, which is ignored, so a change of tabs shows just
    // the new one.
    shopTab[i].OnChange([this, i](bool on) {
      if (on) ShowTab(static_cast<int>(i));
    });
  }
  gemRefreshBtn.OnClick([this] {
    AudioManager::PlaySound("SfxButtonClick");
    // Payment comes before the draw; if it is refused, the goods on sale stay as they are.
    if (!GameData::TryPayGem(kRefreshGems, -1)) return;
    GameData::RefreshHotSale();
    AfterDraw();
  });
  // The draw happens in the video's callback. The count is raised there too, and
  // RefreshVideoButton then hides the button.
  videoRefreshBtn.OnClick([this] {
    SDKController::CheckAllowVideo(
        [this] {
          GameData::RefreshHotSale();
          AfterDraw();
          GameData::PlayerData().Add("VideoRefreshCount", 1);
          GameData::SavePlayer();
          RefreshVideoButton();
        },
        kVideoSource);
  });
  RefreshVideoButton();
  RefreshDaliySale();
  RefreshHotSale();
}

// Spawns the second tab's content once and binds its buttons; later calls return at once.
void ShopPage::BuildSpecialTab() {
  if (special) return;
  engine::Template(Find("specialTemplate")).Spawn(specialPage);
  SpecialTab& tab = special.emplace(specialPage);
  tab.gemPanel.SetActive(GameConfig::Get().isPay);
  // The gem packs' ids are consecutive from kGems120, so the third button sells kGems120 + 2.
  for (size_t i = 0; i < tab.buyGemGoods.size(); ++i) {
    PackOffer::BindPriceButton(tab.buyGemGoods[i], GoodsId::kGems120 + static_cast<int>(i));
  }
  PackOffer::BindPriceButton(tab.weeklySpecialBtn, GoodsId::kWeeklySpecial);
  tab.weeklySpecialInfoBtn.OnClick([] { UIManager::ShowDetail(kWeeklySpecialPiece, false); });
  tab.vipBtn.OnClick([] { PopManager::PopWindowImmediate("VipPage"); });
  // Button 0 is the small pack and button 1 the large one, matching GetDailyReward, which ignores
  // other indexes.
  for (size_t i = 0; i < tab.dailyPackBtn.size(); ++i) {
    const int index = static_cast<int>(i);
    tab.dailyPackBtn[i].SetText(PackOffer::PriceText(index == 1 ? GoodsId::kDailyPackLarge : GoodsId::kDailyPackSmall));
    tab.dailyPackBtn[i].OnClick([this, index] { GetDailyReward(index); });
  }
  tab.seasonBtn.OnClick([] {
    PopManager::PopWindowImmediate(fmt::format("SeasonUnlockPage_{}", GameConfig::Season().code), ui::WindowArgs{0});
  });
  // Refreshes made before the tab existed were skipped, so its panels and countdowns are brought
  // up to date now rather than at the next refresh.
  RefreshSpecialTab();
  RefreshSpecialTime();
}

// GameData::RefreshHotSale changes only the board document; the page's method of the same name
// copies the drawn pieces into the rows. Both ways of drawing end here.
void ShopPage::AfterDraw() {
  RefreshHotSale();
  OrderController::RefreshOrderInShop();
}

void ShopPage::RefreshVideoButton() {
  videoRefreshBtn.SetActive(GameData::PlayerData()["VideoRefreshCount"].Int() < 1 && GameConfig::Get().isVideo);
}

void ShopPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  RefreshWindow();
  if (!shopTab.empty()) shopTab[0].SetOn(true);
  // Called directly as well, so the first page shows even if there are no toggles.
  ShowTab(0);
  // Has to follow ShowTab, which scrolls to the start itself and would undo this position. Without
  // an argument the value is 1, the top.
  scroll.SetNormalizedPosition({0, static_cast<float>(ui::Arg<int>(args, 0, 1))});
  if (GameData::PlayerData()["Level"].Int() >= GameConfig::Get().shopUnlockLevel) ShopUnlock();
  AdvanceShopGuide(ui::Scene().shopBtn, kGuideOpenStep, 1);
  UIManager::ShowHideMidHud(true);
}

// Undoes the ShowHideMidHud(true) of the opening.
void ShopPage::ActionWhenCloseWindow() { UIManager::ShowHideMidHud(false); }

void ShopPage::ShowTab(int tab) {
  QVInterface::PushEvent("ShowPage", kFirstTabShown + tab, -1);
  AudioManager::PlaySound("SfxButtonClick");
  // The content has to exist before its page is switched on. Returning to the tab reuses what was
  // built.
  if (tab == 1) BuildSpecialTab();
  dailyPage.SetActive(tab == 0);
  specialPage.SetActive(tab == 1);
  scroll.ScrollToStart();
}

void ShopPage::RefreshWindow() {
  const Json player = GameData::PlayerData();
  const int level = player["Level"].Int();
  const int64_t now = TimerManager::NowT();
  const Json weekly = player["Weekly"];
  if (shopTab.size() > 1) {
    const bool cardRuns = weekly["end"].Long() - now >= 1;
    // Days since the card's start, counted in full 24 hours rather than by the calendar: 10 days
    // and 5 hours give day 10.
    const int64_t today = (now - weekly["start"].Long()) / 86400;
    // "receive" has one bit for each day claimed. With receive = 1 only day 0 is claimed, so on
    // day 1 the shifted bit is 0 and the dot lights. The limit of 63 keeps the shift within the
    // 64-bit value and off its sign bit.
    const bool unclaimed = cardRuns && today >= 0 && today < 63 && !((weekly["receive"].Long() >> today) & 1);
    shopTab[1].Find("redPoint").SetActive(unclaimed);
  }
  if (!shopTab.empty()) {
    const Json daily = GameData::ChessBoard()["Shop"][0];
    // The third daily entry is the one RefreshFreeGood fills with the dot's piece.
    shopTab[0].Find("redPoint").SetActive(level >= GameConfig::Get().shopUnlockLevel && daily[2]["count"].Int() > 0);
  }
  RefreshSpecialTab();
  RefreshHotSale();
}

// Does nothing until the tab is built. The season panel also needs the main screen, whose side
// entry tells whether the season is on show.
void ShopPage::RefreshSpecialTab() {
  if (!special) return;
  const Json player = GameData::PlayerData();
  special->specialPanel.SetActive(player["Level"].Int() >= GameConfig::Get().dailyUnlockLevel &&
                                  GameConfig::Get().isPay);
  special->weeklySpecial.SetActive(player["WeeklySpecial"].Bool());
  // The pass is sold here only while its season runs (not in the day of grace after it is settled) and its first paid
  // line is still locked.
  special->seasonPanel.SetActive(ui::SceneBuilt() && ui::SideEntryShown("seasonBtn") &&
                                 player["Season"]["state"].Int() == 0 && !player["Season"]["unlock"][0].Bool());
}

// Both sales show the same countdown to the end of the day.
void ShopPage::RefreshTime() {
  dailyCountDown.SetText(TimerManager::Clock().dayCountDown);
  hotCountDown.SetText(TimerManager::Clock().dayCountDown);
  RefreshSpecialTime();
}

void ShopPage::RefreshSpecialTime() {
  if (!special) return;
  const int64_t now = TimerManager::NowT();
  special->weeklyCountDown.SetText(TimerManager::RefreshTimer(TimerManager::NextWeekEnd(now) - now));
  // "VipPack" holds the time at which the pass ends, not a duration, and so does the card's "end".
  ShowDaysLeft(special->vipTime, special->vipCountDown, GameData::PlayerData()["VipPack"].Long());
  ShowDaysLeft(special->monthCardTime, special->monthCardCountDown, GameData::PlayerData()["Weekly"]["end"].Long());
}

void ShopPage::RefreshDaliySale() {
  const Json daily = GameData::ChessBoard()["Shop"][0];
  for (size_t i = 0; i < daliyGoods.size(); ++i) {
    const Json entry = daily[static_cast<int>(i)];
    // Group 0 and the index are the address the row writes back to after a sale. The last argument
    // leaves the price to the catalogue.
    daliyGoods[i].Refresh(entry["id"].Int(), entry["count"].Int(), 0, static_cast<int>(i), false);
  }
}

void ShopPage::RefreshHotSale() {
  const Json hot = GameData::ChessBoard()["Shop"][1];
  for (size_t i = 0; i < hotGoods.size(); ++i) {
    const Json entry = hot[static_cast<int>(i)];
    // Group 1 is the hot sale. Entries are read by position, so each draw replaces what a row
    // sells.
    hotGoods[i].Refresh(entry["id"].Int(), entry["count"].Int(), 1, static_cast<int>(i), false);
  }
}

// Only switches the panels on; ActionWhenOpenWindow calls it once the player's level reaches the
// shop's.
void ShopPage::ShopUnlock() {
  dailyPanel.SetActive(true);
  hotPanel.SetActive(true);
}

void ShopPage::GetDailyReward(int index) {
  if (index == 1) PackOffer::Buy(GoodsId::kDailyPackLarge);
  if (index == 0) PackOffer::Buy(GoodsId::kDailyPackSmall);
}

SHELLBAY_WINDOW(ShopPage);

// Gems short for a payment open the shop at once, from the level where it opens.
SHELLBAY_HOOK(CoreViews::OnGemsShort(), 0, [](const CoreViews::GemsShort&) {
  if (GameData::PlayerData()["Level"].Int() >= GameConfig::Get().shopUnlockLevel) {
    PopManager::PopWindowImmediate("ShopPage", {kScrolledToTop});
  }
});
