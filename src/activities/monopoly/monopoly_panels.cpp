// The dice board window's panels: the exchange's seven stage rows and their confirmation, the photo album with its
// bonus, the rules that come in step by step, the decoration preview and the way to the dice shop.
#include <fmt/core.h>

#include "activities/monopoly/monopoly_page.h"
#include "activities/monopoly/monopoly_rules.h"
#include "activities/monopoly/monopoly_schedule.h"
#include "activities/monopoly/monopoly_town.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "town/map/map_manager.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

constexpr int kTipSize = 43;
/// The tutorial of the dice board; another feature's that runs meanwhile is left alone.
constexpr const char* kGuide = "monopoly";

// Entries lie in one flat list, addressed as row * kStageEntries + column; with three to a stage,
// row 2 and column 1 give entry 7. The same number is the entry's bit in the saved exchange mask.
Json ExchangeEntry(int entry) { return GameConfig::FeatureTable("Monopoly")["Exchange"][entry]; }

std::string RewardName(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  return catalogue.Has(id) ? catalogue.GetInfo(id).name : std::string();
}

}  // namespace

// ---- A stage row ----

MonopolyExchangeItem::MonopolyExchangeItem(engine::Node root, MonopolyPage& page)
    : Component(std::move(root)), page(page) {
  for (const engine::Node& entry : Root().FindAll("items")) {
    items.push_back({.exchangeBtn = entry.Find("exchangeBtn"),
                     .icon = entry.Find("icon"),
                     .count = entry.Find("count"),
                     .price = entry.Find("price"),
                     .frame = entry.Find("frame"),
                     .check = entry.Find("check")});
  }
}

void MonopolyExchangeItem::Init(int row) {
  index = row;
  title.SetText(fmt::format("阶段{}", row + 1));
  for (int column = 0; column < static_cast<int>(items.size()); ++column) {
    const ExChangeItem& item = items[static_cast<size_t>(column)];
    const int entry = row * DiceBoard::kStageEntries + column;
    const Json e = ExchangeEntry(entry);
    Exchange(column, DiceBoard::Taken(entry));
    // An entry pays either a catalogue reward with its amount, or a decoration, which takes its
    // picture from the page and shows no amount.
    if (e.Has("reward")) {
      const Json reward = e["reward"][0];
      item.icon.SetSprite(ui::RewardRow::CataloguePicture(reward["id"].Int()));
      item.count.SetText(fmt::format("x{}", reward["count"].Int()));
      item.count.SetActive(true);
    } else if (e.Has("renovate")) {
      item.icon.SetSprite(page.DecorationLook(e["renovate"].Int()));
      item.count.SetActive(false);
    }
    item.price.SetText(e["price"].Int());
    const engine::Button button = item.exchangeBtn;
    item.exchangeBtn.OnClick([this, row, column, button] {
      // The lock is read at the tap, not when the handler is bound, so Unlock opens the row's
      // buttons without binding them again.
      if (Locked()) return GameUtil::ShowTip("尚未解锁", button.WorldPosition(), kTipSize);
      page.OpenConfirm(row, column);
    });
  }
  lock.SetActive(!DiceBoard::StageOpen(row));
}

// Changes the look only; GameData::GetMonopolyReward saves the redemption itself. Init uses it for
// the state found in the save, and the page for an entry just redeemed. A taken entry loses its
// frame, shows its check and takes no more taps.
void MonopolyExchangeItem::Exchange(int column, bool taken) {
  if (column < 0 || column >= static_cast<int>(items.size())) return;
  const ExChangeItem& item = items[static_cast<size_t>(column)];
  item.frame.SetActive(!taken);
  item.exchangeBtn.SetInteractable(!taken);
  item.check.SetActive(taken);
}

void MonopolyExchangeItem::Unlock() { lock.SetActive(false); }

// ---- The page's panels ----

void MonopolyPage::BindPanels() {
  monopolyExchangeBtn.OnClick([this] {
    // EnsureExchange must come first: it finds the template and the scroll content that
    // BuildExchange spawns rows with. The points are written on each opening, since landings
    // change them while the panel is closed.
    EnsureExchange();
    BuildExchange();
    exchangePointNum.SetText(DiceBoard::Node()["point"].Int());
    UIManager::ChangePage(monopolyExchangePage, true);
  });
  monopolyShopBtn.SetActive(GameConfig::Get().isPay);
  monopolyShopBtn.OnClick([this] { OpenShop(); });
  monopolyCollectBtn.OnClick([this] { OpenAlbum(); });
  monopolyRulesBtn.OnClick([this] { OpenRules(); });
  monopolyCollectNew.SetActive(DiceBoard::Node()["collect"]["new"].Int() != 0);
}

void MonopolyPage::EnsureExchange() {
  // The page handle doubles as the built mark. Without the test each opening would spawn another
  // panel.
  if (monopolyExchangePage) return;
  monopolyExchangePage = exchangePart.Spawn(exchangeHolder);
  const engine::Node& page = monopolyExchangePage;
  monopolyExchangeCloseBtn = page.Find("monopolyExchangeCloseBtn");
  exChangePanel = engine::ScrollView(page.Find("monopolyExchangeScroll")).Content();
  exChangeItem = page.Find("exChangeItem");
  exchangePointNum = page.Find("exchangePointNum");
  monopolyExchangeCloseBtn.OnClick([this] { UIManager::ChangePage(monopolyExchangePage, false); });
  engine::Button(page.Find("monopolyDetailBtn")).OnClick([this] {
    CloseExchange();
    CloseWindow();
    DiceBoard::ShowAllDecorations("");
  });
}

void MonopolyPage::CloseExchange() const {
  // Clicks the close button, so the panel closes by the same handler as a tap. Until
  // EnsureExchange has run, the handle is empty and there is nothing to close.
  if (monopolyExchangeCloseBtn) monopolyExchangeCloseBtn.Click();
}

void MonopolyPage::EnsureConfirm() {
  if (monopolyConfirmPage) return;
  monopolyConfirmPage = confirmPart.Spawn(confirmHolder);
  const engine::Node& page = monopolyConfirmPage;
  monopolyConfirmBtn = page.Find("monopolyConfirmBtn");
  monopolyConfirmCloseBtn = page.Find("monopolyConfirmCloseBtn");
  monopolyConfirmTitle = page.Find("monopolyConfirmTitle");
  monopolyConfirmNum = page.Find("monopolyConfirmNum");
  monopolyConfirmIcon = page.Find("monopolyConfirmIcon");
  monopolyConfirmPrice = page.Find("monopolyConfirmPrice");
  monopolyConfirmCloseBtn.OnClick([this] { UIManager::ChangePage(monopolyConfirmPage, false); });
}

void MonopolyPage::EnsureReward() {
  if (monopolyRewardPage) return;
  monopolyRewardPage = rewardPart.Spawn(rewardHolder);
  const engine::Node& page = monopolyRewardPage;
  monopolyRewardPuzzle = page.Find("monopolyRewardPuzzle");
  monopolyRewardPuzzleName = page.Find("monopolyRewardPuzzleName");
  monopolyRewardIcon = page.Find("monopolyRewardIcon");
  monopolyRewardNum = page.Find("monopolyRewardNum");
  engine::Button(page.Find("monopolyRewardCloseBtn")).OnClick([this] {
    UIManager::ChangePage(monopolyRewardPage, false);
  });
}

void MonopolyPage::BuildExchange() {
  // The rows are kept once built; later redemptions reach them through Exchange and Unlock, not by
  // building anew.
  if (!list.empty()) return;
  for (int row = 0; row < DiceBoard::kStages; ++row) {
    MonopolyExchangeItem& item = exChangeItem.Spawn(exChangePanel).Add<MonopolyExchangeItem>(*this);
    item.Init(row);
    list.push_back(&item);
  }
}

void MonopolyPage::OpenConfirm(int row, int column) {
  const Json e = ExchangeEntry(row * DiceBoard::kStageEntries + column);
  EnsureConfirm();
  UIManager::ChangePage(monopolyConfirmPage, true);
  if (e.Has("reward")) {
    const Json reward = e["reward"][0];
    monopolyConfirmTitle.SetText(RewardName(reward["id"].Int()));
    monopolyConfirmIcon.SetSprite(ui::RewardRow::CataloguePicture(reward["id"].Int()));
    monopolyConfirmNum.SetText(fmt::format("x{}", reward["count"].Int()));
    monopolyConfirmNum.SetActive(true);
  } else {
    const int decoration = e["renovate"].Int();
    monopolyConfirmTitle.SetText(GameConfig::FeatureTable("Monopoly")["Redeem"][decoration]["name"].String());
    monopolyConfirmIcon.SetSprite(DecorationLook(decoration));
    monopolyConfirmNum.SetActive(false);
  }
  const int price = e["price"].Int();
  // Too few points hide the button: at a price of 100, 99 points hide it and 100 show it. The
  // redemption checks the points again before it writes.
  monopolyConfirmBtn.SetActive(DiceBoard::Node()["point"].Int() >= price);
  // One panel serves all entries, so each opening sets the handler anew with its own row and
  // column.
  monopolyConfirmBtn.SetOnClick([this, row, column] {
    GetMonopolyReward(row, column);
    monopolyConfirmCloseBtn.Click();
  });
  monopolyConfirmPrice.SetText(price);
}

// Updates the page after GameData::GetMonopolyReward has checked and saved the redemption; a
// refusal leaves the page as it was. It works on the built rows: before the exchange is first
// opened the list is empty and the call does nothing.
void MonopolyPage::GetMonopolyReward(int row, int column) {
  if (row < 0 || row >= static_cast<int>(list.size())) return;
  if (!GameData::GetMonopolyReward(row * DiceBoard::kStageEntries + column)) return;
  // The label jumps without a count, and shownPoints follows it, so that the next FlyPoints starts
  // from the amount left.
  shownPoints = DiceBoard::Node()["point"].Int();
  monopolyPointNum.SetText(shownPoints);
  exchangePointNum.SetText(shownPoints);
  list[static_cast<size_t>(row)]->Exchange(column, true);
  // The next row opens once all entries of this one are taken; the last row has no successor,
  // hence the size test.
  if (row + 1 < static_cast<int>(list.size()) && DiceBoard::StageOpen(row + 1)) {
    list[static_cast<size_t>(row + 1)]->Unlock();
  }
}

void MonopolyPage::EnsureAlbum() {
  // Most openings of the board never show the album, so it waits for its first look.
  if (!collect.empty()) return;
  engine::Instantiate("MonopolyCollectPanel", monopolyCollectPage);
  // A picture's place in this list is its piece number: it selects the bit in the album's masks
  // and the picture that EndWalk shows.
  for (const engine::Node& piece : monopolyCollectPage.FindAll("collect")) collect.emplace_back(piece);
  monopolyCollectCloseBtn = monopolyCollectPage.Find("monopolyCollectCloseBtn");
  monopolyCollectReceiveBtn = monopolyCollectPage.Find("monopolyCollectReceiveBtn");
  monopolyCollectTip = monopolyCollectPage.Find("monopolyCollectTip");
  monopolyCollectCloseBtn.OnClick([this] { UIManager::ChangePage(monopolyCollectPage, false); });
  monopolyCollectReceiveBtn.OnClick([this] {
    // ClaimAlbum refuses an incomplete or already paid album, so the button gives way to the tip
    // only after a payment.
    if (!DiceBoard::ClaimAlbum()) return;
    monopolyCollectReceiveBtn.SetActive(false);
    monopolyCollectTip.SetText("奖励已领取");
    monopolyCollectTip.SetActive(true);
  });
}

void MonopolyPage::OpenAlbum() {
  EnsureAlbum();
  monopolyCollectNew.SetActive(false);
  UIManager::ChangePage(monopolyCollectPage, true);
  const Json node = DiceBoard::Node();
  // Both numbers are masks with one bit per piece. A state of 5 is binary 101 and shows pieces 0
  // and 2; with new at 4, only piece 2 carries the mark.
  const int state = node["collect"]["state"].Int();
  const int fresh = node["collect"]["new"].Int();
  int held = 0;
  for (int p = 0; p < static_cast<int>(collect.size()); ++p) {
    const engine::Image& piece = collect[static_cast<size_t>(p)];
    const bool has = (state >> p) & 1;
    piece.SetActive(has);
    if (!has) continue;
    piece.Find("new").SetActive((fresh >> p) & 1);
    ++held;
  }
  // The marks were drawn from the copy in fresh, so they stay visible for this opening and are
  // gone at the next. Without a "collect" object there is nothing to clear.
  if (node["collect"].IsObject()) node["collect"].Set("new", 0);
  GameData::SavePlayer();
  monopolyCollectReceiveBtn.SetActive(false);
  monopolyCollectTip.SetActive(true);
  monopolyCollectTip.SetText("集齐全部拼图可领取奖励");
  if (held < DiceBoard::kPieces) return;
  if (node["collect"]["receive"].Bool()) {
    monopolyCollectTip.SetText("奖励已领取");
  } else {
    monopolyCollectTip.SetActive(false);
    monopolyCollectReceiveBtn.SetActive(true);
  }
}

void MonopolyPage::OpenRules() {
  // Built the first time it opens: most openings of the board never show the rules.
  if (monopolyRulesPage.Children().empty()) {
    engine::Instantiate("MonopolyRulesPanel", monopolyRulesPage);
    engine::Button(monopolyRulesPage.Find("monopolyRulesCloseBtn")).OnClick([this] {
      MyExtensionMethod::ResetCanvasSort(monopolyRulesPage);
      if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 3, startBtn);
      UIManager::ChangePage(monopolyRulesPage, false);
    });
  }
  MyExtensionMethod::ResetCanvasSort(monopolyRulesBtn);
  UIManager::ChangePage(monopolyRulesPage, true);
  if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 2, {});
  // The steps come in one after the other: the first from above, an arrow, the second, an arrow, the last grows.
  const std::vector<engine::Node> steps = monopolyRulesPage.Find("steps").Children();
  // The indices below reach 5, so a panel with fewer children is shown without the reveal.
  if (steps.size() < 6) return;
  // A reopening can interrupt an earlier reveal. Its tweens are stopped, on the steps and on the
  // parent that the sequence is tied to, before the start values are written; otherwise the old
  // motion would overwrite them.
  for (const engine::Node& step : steps) engine::KillTweens(step);
  engine::KillTweens(monopolyRulesPage.Find("steps"));
  // Both cards start 124 units above their place: 440 down to 316, and 0 down to -124.
  steps[1].SetPosition({-255, 440});
  steps[3].SetPosition({255, 0});
  steps[1].SetOpacity(0);
  steps[3].SetOpacity(0);
  steps[2].SetActive(false);
  steps[4].SetActive(false);
  steps[5].SetScale(0);
  const engine::Sequence reveal(monopolyRulesPage.Find("steps"));
  // Six parts of 0.5 s follow one another, as the fades run beside the moves, so the whole reveal
  // takes 3 s.
  reveal.Wait(0.5f)
      .Then(engine::MoveYTo(steps[1], 316, 0.5f))
      .With(engine::FadeTo(steps[1], 1, 0.5f))
      .Call([arrow = steps[2]] { arrow.SetActive(true); })
      .Wait(0.5f)
      .Then(engine::MoveYTo(steps[3], -124, 0.5f))
      .With(engine::FadeTo(steps[3], 1, 0.5f))
      .Call([arrow = steps[4]] { arrow.SetActive(true); })
      .Wait(0.5f)
      .Then(engine::ScaleTo(steps[5], 1, 0.5f).Eased(engine::Ease::kOutBack));
}

// Reached from the shop button and from the third press without dice. The count and the end time
// are read afresh at that moment.
void MonopolyPage::OpenShop() {
  const Json node = DiceBoard::Node();
  PopManager::PopWindowImmediate("MonopolyShopPage", {GameConfig::FeatureTable("Monopoly")["Shop"],
                                                      node["payCount"].Int(), DiceBoard::Window().endT});
}
