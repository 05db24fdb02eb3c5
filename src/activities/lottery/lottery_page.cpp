/*
 * Runs the lottery page as a view over the save: BuildCard deals cells from the node's "slot" and
 * "round", and a tap goes from the cell through Scratch to LotteryCard, whose answer is then
 * animated. A won jackpot and the one-click both end by raising RefreshSlotEvent when the received
 * page closes, and Redeal answers it by drawing the curtain and building the next card behind it.
 * Block keeps input off while such an animation runs. The same page also serves as the ended view,
 * so the code that reads the node copes with an empty one.
 */
#include "activities/lottery/lottery_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "activities/lottery/lottery_card.h"
#include "activities/lottery/lottery_week.h"
#include "activities/week_slot.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/pool/object_pool.h"
#include "core/rewards/add_reward.h"
#include "core/shared/utility.h"
#include "engine/base/random.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/received_page.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

// Clip speed for an ordinary single scratch; the jackpot plays at 1 to take its time.
constexpr float kQuickScratch = 2;
constexpr float kOneClickScratch = 5;
// Seconds between the starts of neighbouring cells in a one-click.
constexpr float kOneClickStagger = 0.5f;
constexpr float kPointerDelay = 0.5f;
// A prize made of exactly this many rewards is the grand one, and each reward fills one frame.
constexpr int kGrandPrizeFrames = 3;
// Reward ids from here to kCurrencyLast, both included, get no detail button; the scratch token
// 3610 is one of them.
constexpr int kCurrencyFirst = 3600;
constexpr int kCurrencyLast = 3699;

const char* const kGuide = "lotteryActivity";

/// A reply's value as the row shows it: a text as it is, anything else written out.
std::string RecordText(const Json& value) { return value.IsString() ? value.String() : value.Dump(); }

// An empty `closed` leaves the received page's close event untouched, so callers pass one only
// when something must follow the close.
void ShowReceived(const Json& rewards, engine::Action closed) {
  if (closed) ui::ReceivedPage::SetCloseEvent(std::move(closed));
  PopManager::PopWindowImmediate("ReceivedPage", {rewards, std::string(GameData::kClaimedBanner)});
}

}  // namespace

// ---- A cell ----

LotteryActivityItem::LotteryActivityItem(engine::Node root) : Component(std::move(root)) {
  // Hooked up once per component. Setup only swaps `slotId` and `scratch`, so a cell reused from
  // the pool does not gather a second listener.
  button.OnClick([this] {
    if (scratch) scratch(slotId);
  });
}

// Brings a new or pooled cell to a known state, so whatever its last use left (a pending action, a
// running clip, a picture) is reset here. `slots[id]` holds -1 for a covered cell, else an index
// into `layout`: with slots [-1, 4], cell 0 is covered and cell 1 shows layout[4].
void LotteryActivityItem::Setup(int id, const Json& slots, const Json& layout, std::function<void(int)> onScratch) {
  slotId = id;
  scratch = std::move(onScratch);
  action = {};
  spine.Clear();
  spine.SetActive(false);
  // A missing or non-number entry reads as -1 and so counts as covered.
  const int shown = slots[id].Int(-1);
  const bool covered = shown == -1;
  button.SetInteractable(covered);
  mask.SetActive(covered);
  if (covered) {
    icon.SetActive(false);
    grandPrize.SetActive(false);
    num.SetActive(false);
  } else {
    ShowPrize(layout[shown]);
  }
}

// Also locks the button, so a cell whose prize is known takes no further tap. It leaves the mask
// alone: Scratch and OneClick call it first, and the prize stays hidden until Reveal lifts the
// mask.
void LotteryActivityItem::ShowPrize(const Json& prize) {
  button.SetInteractable(false);
  const bool jackpot = LotteryCard::IsJackpot(prize);
  grandPrize.SetActive(jackpot);
  icon.SetActive(!jackpot);
  num.SetActive(false);
  if (jackpot) return;
  const int count = prize[0]["count"].Int();
  icon.SetSprite(ui::RewardRow::CataloguePicture(prize[0]["id"].Int()));
  // A single piece shows no number; a count of 5 reads "x5".
  if (count > 1) {
    num.SetActive(true);
    num.SetText(fmt::format("x{}", count));
  }
}

void LotteryActivityItem::Reveal(float speed, engine::Action done) {
  action = std::move(done);
  mask.SetActive(false);
  spine.SetActive(true);
  spine.SetSpeed(speed);
  spine.Play("gua", engine::Loop::kOnce, [this] {
    spine.SetActive(false);
    // The member is emptied before the call, so an action that sets this cell up again or stores a
    // new one is not overwritten afterwards.
    if (engine::Action next = std::exchange(action, {})) next();
  });
}

// ---- The page ----

LotteryActivityPage::LotteryActivityPage(engine::Node root) : BaseWindow(std::move(root)) {
  LotteryCard::RefreshSlotEvent().Add(Root(), [this] { Redeal(); });
  LotteryCard::RefreshPointerEvent().Add(Root(), [this](bool show) { ShowPointer(show); });
  lotteryActivityOneClickBtn.OnClick([this] { AskOneClick(); });
  lotteryActivityRefreshBtn.OnClick([this] {
    LotteryCard::Refresh([this] {
      lotteryActivityRefreshTxt.SetText(
          LotteryCard::RefreshLabel(WeekSlot::NodeOf(WeekSlot::kLottery)["refresh"].Int()));
    });
  });
  lotteryActivityShopBtn.OnClick([] { PopManager::PopWindowImmediate("LotteryActivityShopPage"); });
  lotteryActivityRulesBtn.OnClick([this] {
    MyExtensionMethod::ResetCanvasSort(lotteryActivityRulesBtn);
    // Tells the tutorial that the rules button, its last target, was tapped; step 2 has no target
    // of its own.
    if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 2, {});
    PopManager::PopWindowImmediate("LotteryActivityRulesPage");
  });
  lotteryActivityRecordBtn.OnClick([this] { ShowRecords(); });
  lotteryActivityRecordCloseBtn.OnClick([this] { UIManager::ChangePage(lotteryActivityRecordPage, false); });
  lotteryActivityRecordPage.SetActive(false);
  lotteryActivityPointer.SetActive(false);
  lotteryActivityCurtain.SetScale(0);
  // The hand, the curtain and the light only show; taps go through them to the cells and buttons.
  for (const engine::Node& shown : {lotteryActivityPointer, engine::Node(lotteryActivityCurtain), lotteryActivityLight})
    shown.SetTouchable(false);
  lotteryActivityRefreshBtn.SetActive(GameConfig::Get().isVideo);
  const Json node = WeekSlot::NodeOf(WeekSlot::kLottery);
  lotteryActivityRefreshTxt.SetText(LotteryCard::RefreshLabel(node["refresh"].Int()));
  // The card is built with the page and afterwards only by Redeal. Opening the window again does
  // not rebuild it, which is why the lottery's end drops the page.
  BuildCard();
}

void LotteryActivityPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("lotteryActivityBtn"));
  // Without a third argument the page opens as the ended view.
  const bool running = ui::Arg<bool>(args, 2, false);
  if (running && guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 1, lotteryActivityRulesBtn);
  lotteryActivityBegin.SetActive(running);
  // The ended view shows only what the end paid.
  lotteryActivityGrandPrize.SetActive(running);
  lotteryActivityCountDown.SetActive(running);
  lotteryActivityNotBegin.SetActive(!running);
  if (running) {
    RefreshWindow();
  } else {
    // The end paid the coins as energy when it emptied the node; the view only says so.
    const int coin = ui::Arg<int>(args, 1, 0);
    // With 4 coins left the text names 4 coins and 4 * 3 = 12 energy; with none it only says that
    // the event is over.
    lotteryActivityEndTxt.SetText(
        coin > 0 ? fmt::format("活动已结束\n剩余的{}枚代币已换成{}点体力", coin, coin * LotteryWeek::kEnergyPerCoin)
                 : std::string("活动已结束"));
  }
  AudioManager::PlayBgm("bgmMusicFestival");
  lotteryActivitySpine.Play("chuchang", engine::Loop::kOnce);
  lotteryActivitySpine.Queue("idle", engine::Loop::kForever);
}

void LotteryActivityPage::ActionWhenCloseWindow() {
  AudioManager::PlayBgm("bgm");
  PopManager::Resume();
}

void LotteryActivityPage::RefreshWindow() {
  const Json node = WeekSlot::NodeOf(WeekSlot::kLottery);
  // The shop is offered only while payment is enabled, a lottery exists and its one pack has not
  // been bought.
  lotteryActivityShopBtn.SetActive(GameConfig::Get().isPay && !node.Empty() && !node["isPay"].Bool());
  lotteryActivityPoint.SetText(node["coin"].Int());
  // Kept in the field because OneClick hands this same number to LotteryCard, so the label and the
  // charge stay together.
  oneClickPrice = node.Empty() ? 0 : LotteryCard::OneClickPrice(node);
  lotteryActivityOneClickPrice.SetText(oneClickPrice);
}

void LotteryActivityPage::RefreshTime() {
  // An end time of 0 means there is nothing to count down to; the label keeps its text.
  if (WeekSlot::EndT() == 0) return;
  lotteryActivityCountDown.SetText(TimerManager::RefreshTimer(WeekSlot::EndT() - TimerManager::NowT()));
}

void LotteryActivityPage::OnFrame() {
  if (lotteryActivityLight) lotteryActivityLight.SetRotation(lotteryActivityLight.Rotation() - 1);
}

void LotteryActivityPage::OnDestroy() {
  // The page can go in the middle of a reveal or a redeal, whose callback would have lifted the
  // block. Lifting it here keeps the overlay from outliving the page.
  Block(false);
  BaseWindow::OnDestroy();
}

// Passes on changes only, so each show is matched by one hide and the call in OnDestroy does
// nothing when this page holds no block.
void LotteryActivityPage::Block(bool on) {
  if (blocking == on) return;
  blocking = on;
  LoadingPage::ShowBlock(on);
}

// Returns the old cells to the pool and deals one cell per entry that both the layout and the save
// have. `slots` is cleared along with them, since its pointers lead into the pooled cells. An
// empty node leaves the page without a card.
void LotteryActivityPage::BuildCard() {
  // The card of this lottery only: the ended view may open while the slot already holds the next event.
  const Json node = WeekSlot::NodeOf(WeekSlot::kLottery);
  if (node.Empty()) return;
  for (const engine::Node& child : lotteryActivityPanel.Children()) ObjectPool::PushToPoll(child);
  slots.clear();
  const Json layout = LotteryCard::Layout(node["round"].Int());
  const Json cells = node["slot"];
  for (int id = 0; id < layout.Size() && id < cells.Size(); ++id) {
    const engine::Node cell = ObjectPool::GetFromPool(lotteryActivityItem, lotteryActivityPanel);
    LotteryActivityItem* item = cell.Get<LotteryActivityItem>();
    // A cell from the pool may already carry the component; adding another would double its
    // listeners.
    if (!item) item = &cell.Add<LotteryActivityItem>();
    item->Setup(id, cells, layout, [this](int at) { Scratch(at); });
    slots.push_back(item);
    // Here `id` is a prize index, not a cell: the loop also walks the layout in search of the
    // grand prize. It says nothing about what lies under cell `id`.
    const Json prize = layout[id];
    if (prize.Size() != kGrandPrizeFrames) continue;
    const std::vector<engine::Node> frames = lotteryActivityGrandPrize.FindAll("grandPrizeFrame");
    for (int i = 0; i < kGrandPrizeFrames && i < static_cast<int>(frames.size()); ++i) {
      const int rewardId = prize[i]["id"].Int();
      engine::Image(frames[i].Find("icon")).SetSprite(ui::RewardRow::CataloguePicture(rewardId));
      engine::Label(frames[i].Find("count")).SetText(fmt::format("x{}", prize[i]["count"].Int()));
      const engine::Button detail = frames[i].Find("detailBtn");
      // The frames belong to the page and outlast a deal, so the previous card's listener has to
      // go before the new one is added.
      detail.RemoveListeners();
      detail.SetActive(rewardId < kCurrencyFirst || rewardId > kCurrencyLast);
      detail.OnClick([rewardId] { UIManager::ShowDetail(rewardId, false); });
    }
  }
  // The page hears this event itself and answers with ShowPointer.
  engine::After(Root(), kPointerDelay, [] { LotteryCard::RefreshPointerEvent().Raise(true); });
}

// The hand invites the first scratch: it appears on a random cell only while the whole card is
// covered. One value other than -1 in the save keeps it hidden.
void LotteryActivityPage::ShowPointer(bool show) {
  lotteryActivityPointer.SetActive(false);
  if (!show || slots.empty()) return;
  const Json cells = WeekSlot::NodeOf(WeekSlot::kLottery)["slot"];
  for (const Json& cell : cells.Items()) {
    if (cell.Int() != -1) return;
  }
  const LotteryActivityItem* chosen = slots[static_cast<size_t>(engine::RandomInt(0, static_cast<int>(slots.size())))];
  lotteryActivityPointer.SetActive(true);
  lotteryActivityPointer.SetWorldPosition(chosen->Root().WorldPosition());
}

void LotteryActivityPage::Scratch(int cell) {
  if (cell < 0 || cell >= static_cast<int>(slots.size())) return;
  // The card on show: the jackpot deals the next one in the save at once.
  const std::optional<LotteryCard::Scratched> drawn = LotteryCard::Scratch(cell);
  // No draw, nothing to show: the page stays as it was and no block is taken.
  if (!drawn) return;
  Block(true);
  LotteryActivityItem* item = slots[static_cast<size_t>(cell)];
  item->ShowPrize(drawn->rewards);
  const Json prize = drawn->rewards;
  const bool jackpot = drawn->jackpot;
  AudioManager::PlaySound("SfxScratching");
  // The block lifts when the clip ends, just before the rewards appear. After a jackpot, closing
  // them raises the event that leads to Redeal; until then the old card stays on show although the
  // save has moved on.
  item->Reveal(jackpot ? 1 : kQuickScratch, [this, prize, jackpot] {
    Block(false);
    ShowReceived(prize, jackpot ? engine::Action([] { LotteryCard::RefreshSlotEvent().Raise(); }) : engine::Action());
  });
}

void LotteryActivityPage::AskOneClick() {
  const int price = oneClickPrice;
  const engine::Node root = Root();
  // Holds the node rather than `this`, because the page may be gone by the time the player
  // confirms.
  engine::Action confirmed = [root] {
    if (!root) return;
    if (LotteryActivityPage* page = root.Get<LotteryActivityPage>()) page->OneClick();
  };
  PopManager::PopWindowImmediate("ConfirmPage", {nullptr, std::string("请确认是否需要消耗活动代币？"),
                                                 fmt::format("<sprite=1>{}\n确定", price), confirmed});
}

void LotteryActivityPage::OneClick() {
  const std::optional<LotteryCard::Opened> opened = LotteryCard::OneClick(oneClickPrice);
  if (!opened) return;
  Block(true);
  const Json total = opened->total;
  // By now the save stands at the next round, so the card on show belongs to the one before: a
  // saved round of 3 means Layout(2).
  const Json layout = LotteryCard::Layout(WeekSlot::NodeOf(WeekSlot::kLottery)["round"].Int() - 1);
  for (const auto& [cell, prize] : opened->cells) {
    if (cell >= static_cast<int>(slots.size())) continue;
    LotteryActivityItem* item = slots[static_cast<size_t>(cell)];
    item->ShowPrize(layout[prize]);
    // Cell 0 starts at once and cell 4 after 2 seconds. No action is passed, as the timer below
    // ends the whole run.
    engine::After(Root(), static_cast<float>(cell) * kOneClickStagger, [item] { item->Reveal(kOneClickScratch, {}); });
  }
  // Half a second past the last cell's start: nine cells start between 0 and 4 s, and the total
  // appears at 4.5 s.
  const float seconds = static_cast<float>(slots.size()) * kOneClickStagger;
  engine::After(Root(), seconds, [this, total] {
    Block(false);
    ShowReceived(total, [] { LotteryCard::RefreshSlotEvent().Raise(); });
  });
}

void LotteryActivityPage::Redeal() {
  Block(true);
  AudioManager::PlaySound("SfxScenesSwitch");
  const engine::Image curtain = lotteryActivityCurtain;
  // Tweens left from an earlier deal would pull against the starting pose set below.
  engine::KillTweens(curtain);
  curtain.SetPosition({-500, 0});
  curtain.SetOpacity(0);
  curtain.SetScale(0);
  curtain.SetRotation(0);
  engine::FadeTo(curtain, 1, 0.7f);
  engine::ScaleTo(curtain, 1.2f, 0.2f);
  engine::MoveXTo(curtain, -130, 0.7f);
  // The cells are swapped at 0.7 s, when the curtain has arrived and hides the change.
  engine::RotateTo(curtain, -10, 0.7f).OnDone([this, curtain] {
    BuildCard();
    // A fresh card costs the cap of its round, while RefreshWindow asks for the price of the card
    // as it stands.
    oneClickPrice = LotteryCard::OneClickCap(WeekSlot::NodeOf(WeekSlot::kLottery)["round"].Int());
    lotteryActivityOneClickPrice.SetText(oneClickPrice);
    engine::MoveXTo(curtain, -50, 1.5f).OnDone([this, curtain] {
      engine::FadeTo(curtain, 0, 0.3f);
      engine::ScaleTo(curtain, 0, 0.3f);
      engine::MoveXTo(curtain, 700, 0.3f);
      // Input returns as the curtain starts to leave, about 2.2 s after the start, without waiting
      // for its last 0.3 s.
      Block(false);
    });
  });
}

void LotteryActivityPage::ShowRecords() {
  UIManager::ChangePage(lotteryActivityRecordPage, true);
  LoadingPage::ShowLoading(true);
  const engine::Node root = Root();
  // The overlay goes on every outcome, also when the page went meanwhile.
  QVInterface::Reply answered = [root](const Json& records) {
    LoadingPage::ShowLoading(false);
    if (!root) return;
    if (LotteryActivityPage* page = root.Get<LotteryActivityPage>()) page->FillRecords(records);
  };
  engine::Action failed = [root] {
    LoadingPage::ShowLoading(false);
    if (!root) return;
    // A failure is shown like an empty reply: old rows are cleared and the empty note appears.
    if (LotteryActivityPage* page = root.Get<LotteryActivityPage>()) page->FillRecords(Json::Array());
  };
  // Started on the timer manager's scope, not the page's, so the answer can arrive after the page
  // has gone; hence the `root` checks above.
  engine::Start(TimerManager::Scope(), QVInterface::GetRewardRecord(std::move(answered), std::move(failed)));
}

void LotteryActivityPage::FillRecords(const Json& records) {
  for (const engine::Node& row : lotteryActivityRecordPanel.Children()) ObjectPool::PushToPoll(row);
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  int shown = 0;
  for (const Json& record : records.Items()) {
    // The backend's word is not trusted to name a piece: a record of another id is left out.
    const Json id = record["rewardId"];
    if (!id.IsInt() || !catalogue.Has(id.Int())) continue;
    const engine::Node row = ObjectPool::GetFromPool(lotteryActivityRecordItem, lotteryActivityRecordPanel);
    engine::Image(row.Find("icon")).SetSprite(catalogue.GetInfo(id.Int()).sprite);
    engine::Label(row.Find("count")).SetPlainText("x" + RecordText(record["rewardNum"]));
    engine::Label(row.Find("time")).SetPlainText(RecordText(record["rewardTime"]));
    ++shown;
  }
  // Counts the rows kept, not the records received, so a reply with only unknown ids also shows
  // the note.
  lotteryActivityRecordEmpty.SetActive(shown == 0);
}

SHELLBAY_WINDOW(LotteryActivityPage);
