/*
 * Fills the strip that describes the selected cell and carries out its buttons. UpdateDetailInfo
 * chooses the text and one operation from the cell's state, and RefreshOperation switches the
 * buttons to match. The buttons do not remember a cell: a click reads the board's selected slot
 * again, and work that must wait for a video or a confirmation holds a reference and tests the
 * cell once more when it resumes. Prices and remaining times come from the cell's timer, which
 * GameData::SpeedUp shortens by moving its start back.
 */
#include "board/selected_bar/selected_bar.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "board/board_document.h"
#include "board/chess_board.h"
#include "board/orders/taking_goods.h"
#include "board/slot.h"
#include "collections/season_pass/season_pass_calls.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/currency/currency_hooks.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/confirm_page.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace ChessBoard {
namespace {

// Also the mark of a free price: ShowPayCost compares the text with this constant, so a caller
// that passes "0" instead would still show the gem.
constexpr const char* kFree = "免费";

/// The bar's parts, found once when its layout is built into the board's detail panel.
struct BarParts : engine::Owner {
  bool built = false;
  engine::Node noDetailTip;
  engine::Node detailContainer;
  engine::Label detailTitle;
  engine::Label detailTip;
  engine::Button deleteBtn;
  engine::Button sellBtn;
  engine::Label sellPrice;
  engine::Button breakBtn;
  engine::Button videoBtn;
  engine::Label videoOperation;
  engine::Node videoBadge;
  engine::Button payBtn;
  engine::Label payOperation;
  engine::Label payCost;
  engine::Node payGem;
  engine::Button unlockBtn;
  engine::Label unlockTime;
  engine::Node countDown;
  engine::Label countDownText;
  engine::Button detailBtn;
};

BarParts& Bar() { return engine::RunState<BarParts>(); }

/// The pay button's price; a free one shows no gem.
void ShowPayCost(BarParts& bar, const std::string& cost) {
  bar.payCost.SetText(cost);
  bar.payGem.SetActive(cost != kFree);
}

// The action is kept by the button and runs after the click sound. Buttons whose handler must do
// without that sound are wired directly in Build.
void Clicked(const engine::Button& button, engine::Action action) {
  button.OnClick([action] {
    AudioManager::PlaySound("SfxButtonClick");
    action();
  });
}

void BreakSelectedBubble() {
  Slot* slot = Board().selectedSlot;
  if (!slot || !slot->isBubble()) return;
  const int id = slot->id();
  // The page is answered later, when the selection may have moved; the answer applies to the
  // bubble that was asked about.
  const engine::Ref<Slot> cell(slot);
  PopManager::PopWindow("ConfirmPage", {ui::ConfirmPage::Chess{true, id},
                                        std::string("你将打破泡泡，并获得1个体力。此操作不可撤销，确定要这么做吗？"),
                                        std::string("确定"), engine::Action([cell] {
                                          // The bubble may have run out while the page was open,
                                          // so its state is tested again.
                                          if (cell && cell->isBubble()) cell->EndCoolDown(false);
                                        })});
}

void OpenSelectedDetail() {
  Slot* slot = Board().selectedSlot;
  if (!slot || slot->isEmpty()) return;
  // During the tutorial this tap also completes a step, of the coffee guide for a coffee machine
  // and of the tool guide for any other piece.
  if (GuidePage::isGuiding()) {
    if (slot->id() / 100 == Chess::CoffeeMachine) {
      QVInterface::PushEvent("Step", 32, -1);
      GuidePage::CheckCoffeeGuide(slot, 2);
    } else {
      GuidePage::CheckToolGuide(slot, 2);
    }
  }
  UIManager::ShowDetail(slot->id(), false);
}

bool Build() {
  BarParts& bar = Bar();
  if (bar.built) return true;
  const engine::Node panel = Widgets().detailPanel;
  if (!panel) return false;
  const engine::Node root = engine::Instantiate("SelectedBar", panel);
  if (!root) return false;
  // Set only once the layout exists. While the panel is missing, Build returns false and the next
  // call tries again; afterwards it returns early, so the click handlers are attached a single
  // time.
  bar.built = true;
  bar.noDetailTip = root.Find("noDetailTip");
  bar.detailContainer = root.Find("detailContainer");
  bar.detailTitle = root.Find("detailTitle");
  bar.detailTip = root.Find("detailTip");
  bar.deleteBtn = root.Find("deleteBtn");
  bar.sellBtn = root.Find("sellBtn");
  bar.sellPrice = root.Find("sellPrice");
  bar.breakBtn = root.Find("breakBtn");
  bar.videoBtn = root.Find("videoBtn");
  bar.videoOperation = root.Find("videoOperation");
  bar.videoBadge = root.Find("videoBadge");
  bar.payBtn = root.Find("payBtn");
  bar.payOperation = root.Find("payOperation");
  bar.payCost = root.Find("payCost");
  bar.payGem = root.Find("payGem");
  bar.unlockBtn = root.Find("unlockBtn");
  bar.unlockTime = root.Find("unlockTime");
  bar.countDown = root.Find("countDown");
  bar.countDownText = root.Find("countDownText");
  bar.detailBtn = root.Find("detailBtn");

  Clicked(bar.deleteBtn, SellSelectedSlot);
  Clicked(bar.sellBtn, SellSelectedSlot);
  Clicked(bar.breakBtn, BreakSelectedBubble);
  Clicked(bar.videoBtn, [] { DoSpeedUp(false); });
  Clicked(bar.payBtn, [] { DoSpeedUp(true); });
  // The chest's own step plays the click.
  bar.unlockBtn.OnClick(UnlockSelectedChest);
  bar.detailBtn.OnClick(OpenSelectedDetail);
  return true;
}

/// Seconds as the chest's opening time reads: seconds below a minute, else whole minutes.
std::string OpeningTime(int seconds) {
  // Minutes are rounded down: 59 reads as 59 seconds, 60 as 1 minute and 150 as 2 minutes.
  if (seconds < 60) return fmt::format("{}秒", seconds);
  return fmt::format("{}分", seconds / 60);
}

std::string CurrencyUnit(int chain) {
  static const std::map<int, std::string> kUnits = {
      {Chess::Coin, "个金币"},     {Chess::Gem, "颗宝石"},         {Chess::EnergyBottle, "点体力"},
      {Chess::Energy, "点体力"},   {Chess::Lollipop, "根棒棒糖"},  {Chess::Balloon, "个气球"},
      {Chess::CatToy, "个猫玩具"}, {Chess::Hamburger, "个汉堡包"}, {Chess::Bubbly, "颗泡泡"}};
  const auto unit = kUnits.find(chain);
  // A chain without a unit yields an empty text, and the tip then shows the bare number.
  return unit == kUnits.end() ? std::string() : unit->second;
}

bool HasProducts(const Slot& slot) {
  const ItemDatabase::BoxInfo* box = slot.boxInfo();
  return box && !box->products.empty();
}

/// Delete for the first two levels, then sell for half the level in coins.
void SaleOperation(const Slot& slot) {
  // Levels count from 0 here, while the title shows them from 1. Levels 0 and 1 are deleted, level
  // 2 sells for 1 and level 5 for 2. SellSelectedSlot pays by the same halving, so the two must
  // change together.
  const int level = slot.chess->level();
  if (level <= 1) {
    RefreshOperation(Operation::Delete, "");
  } else {
    RefreshOperation(Operation::Sell, fmt::format("+{}", level / 2));
  }
}

void ShowSpeedUp(const Slot& slot) {
  BarParts& bar = Bar();
  // Goes first because it sets the buttons' visibility. The labels and the badge are shared with
  // bubbles, so they are written afresh each time.
  RefreshOperation(Operation::Speedup, std::to_string(SpeedUpPrice(slot)));
  bar.videoOperation.SetText("加速");
  bar.payOperation.SetText("加速");
  bar.videoBadge.SetActive(true);
}

bool HoldsAdCard() {
  const Json card = GameData::PlayerData()["AdCard"];
  // Either kind of card is enough; holding one lifts the daily limit on producers' videos.
  return card["free"].Int() > 0 || card["pay"].Int() > 0;
}

/// The most video speed-ups of producers a day, and of bubbles.
constexpr int kVideoSpeedUpsADay = 6;
constexpr int kBubbleVideosADay = 5;
/// Bubbles dearer than this offer no video.
constexpr int kBubbleVideoPrice = 7;
constexpr int kVideoSpeedUpMinutes = 30;
constexpr int kVideoSource = 5;
constexpr int kBubbleVideoSource = 0;
constexpr int kSpeedUpGemSource = 4;
constexpr int kBubbleGemSource = CurrencyHooks::kGemSourceBubble;
constexpr int kOtherChestTipSize = 43;

void ShowBubble(Slot& slot) {
  BarParts& bar = Bar();
  // Clears the buttons and the countdown left by the previous selection; the bubble's own buttons
  // are then switched on one by one.
  RefreshOperation(Operation::None, "");
  bar.videoOperation.SetText("解锁");
  bar.payOperation.SetText("解锁");
  bar.videoBadge.SetActive(false);
  bar.breakBtn.SetActive(true);
  const int price = slot.info()->gem;
  if (GuidePage::isGuiding()) {
    // The pay button acts on the board's selected slot, so the tutorial's bubble has to be that
    // slot before the player can tap.
    Board().selectedSlot = &slot;
    ShowPayCost(bar, kFree);
    bar.breakBtn.SetActive(false);
    bar.payBtn.SetActive(true);
    GuidePage::CheckBubbleGuide(&slot, 1);
    return;
  }
  ShowPayCost(bar, std::to_string(price));
  bar.payBtn.SetActive(true);
  // At a price of 7 with 4 videos used the video is offered; a price of 8, or 5 videos used,
  // leaves breaking and paying.
  bar.videoBtn.SetActive(GameConfig::Get().isVideo && price <= kBubbleVideoPrice &&
                         GameData::PlayerData()["BubbleVideoCount"].Int() < kBubbleVideosADay);
}

/// The operation under a producer: a speed-up while it charges; otherwise a sale only where the player has reached a
/// higher producer of the chain.
void ProducerOperation(const Slot& slot) {
  const Json player = GameData::PlayerData();
  if (slot.isCharge()) {
    ShowSpeedUp(slot);
    const int chain = slot.chess->group();
    // Orange trees have a daily count of their own, so their videos do not use up those of the
    // other producers. DoSpeedUp raises the same two counts.
    const int used = player[chain == Chess::OrangeTree ? "OrangeTreeSpeedUpCount" : "SpeedUpCount"].Int();
    // The sixth video is still offered at a count of 5. From 6 on the button goes, unless an ad
    // card is held; paying stays possible.
    if (!HoldsAdCard() && used >= kVideoSpeedUpsADay) Bar().videoBtn.SetActive(false);
    return;
  }
  const int chain = slot.chess->group();
  // With nothing recorded for the chain this is -1, which is below every level, so no sale is
  // offered.
  const int reached = player["Unlock"][chain][0].Int(-1);
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  // In chain 12 with level 6 reached, a level 3 producer may go only if piece 1206 exists and has
  // products itself. This keeps the player from selling the best producer reached.
  const int highest = chain * 100 + reached;
  const bool higherProducer = reached > slot.chess->level() && catalogue.Has(highest) &&
                              catalogue.GetInfo(highest).boxInfo &&
                              !catalogue.GetInfo(highest).boxInfo->products.empty();
  if (!higherProducer) {
    RefreshOperation(Operation::None, "");
    return;
  }
  if (chain == Chess::CardChest) {
    // Card chests are never sold for coins: levels 0 to 2 can be deleted, higher ones offer
    // nothing.
    RefreshOperation(slot.chess->level() < 3 ? Operation::Delete : Operation::None, "");
    return;
  }
  SaleOperation(slot);
}

void AfterSpeedUp(Slot& slot) {
  GameUtil::PlaySpeedUpTipsAni(slot.Position());
  // Redraws the current selection and not the cell that was sped up, since the player may have
  // selected another one while the video played.
  UpdateDetailInfo(Board().selectedSlot);
}

/// A video took half an hour off the window, if it is still running.
void VideoSpeedUp(Slot& slot) {
  GameData::SpeedUp(slot.slotId, kVideoSpeedUpMinutes);
  AfterSpeedUp(slot);
}

}  // namespace

// ---- What the bar shows ----

std::string DetailTip(const Slot& slot) {
  // The piece and its info are read without a test, so the caller must have made sure of both, as
  // UpdateDetailInfo does.
  const Chess& piece = *slot.chess;
  const int chain = piece.group();
  const int level = piece.level();
  const ItemDatabase::ItemInfo& info = *slot.info();
  const bool last = slot.isMaxId();
  // The kinds are tested from special to general: tools, currencies, chests by state, bubbles, and
  // then ordinary pieces. An earlier match hides the later ones.
  if (slot.isTool()) {
    switch (chain) {
      case Chess::Scissors:
        // The limit grows by three per tool level: 5 at level 0, 8 at level 1. The camera and the
        // wand below grow by two, from 4 to 6.
        return fmt::format("拖动至一个物品上，使其分裂成2个低一级的物品\n（限2至{}级的物品）", 3 * level + 5);
      case Chess::Pliers:
        return fmt::format("拖动至一个物品上，使其分裂成2个低一级的物品\n（限2至{}级的生产型物品）", 3 * level + 5);
      case Chess::Camera:
        return fmt::format("拖动至一个物品上，复制出一个相同的物品\n（限1至{}级的物品）", 2 * level + 4);
      case Chess::Wand:
        return fmt::format("拖动至一个物品上，使其提升一个等级\n（限1至{}级的物品）", 2 * level + 4);
      case Chess::Hourglass:
        // For these tools the price field holds a time in seconds: 3600 reads as 60 minutes here,
        // while the stopwatch shows its seconds unchanged.
        return fmt::format("管理时间的有用道具。点击来使棋盘上所有物品的冷却时间加快{}分钟", info.price / 60);
      case Chess::Stopwatch:
        return fmt::format("拥有奇异能量让你精力充沛。点击使用在{}秒内不消耗体力!", info.price);
      default:
        return info.describe;
    }
  }
  if (slot.isCurrency()) {
    if (chain == Chess::Fish) {
      // One text for each of levels 0 to 2; a level beyond the table gives an empty tip instead of
      // reading past its end.
      static const std::array<const char*, 3> kBait = {"有概率获得1个鱼钩\n合成以达到下一级",
                                                       "有概率获得1-4个鱼钩\n合成以达到下一级",
                                                       "有概率获得3-8个鱼钩\n已经是最高级的渔具了"};
      return level < static_cast<int>(kBait.size()) ? kBait[level] : "";
    }
    // This chain can be collected at its last level only, so its lower levels are described
    // without an amount.
    if (last && chain == Chess::MusicFestival) return "点击收集3枚纪念币。该棋子处于最高等级。";
    if (last) return fmt::format("点击收集{}{}。该棋子处于最高等级。", info.price, CurrencyUnit(chain));
    if (chain == Chess::MusicFestival) return "合并以达到下一个级别。满级后可收集纪念币";
    return fmt::format("合并以达到下一个级别。点击收集{}{}", info.price, CurrencyUnit(chain));
  }
  switch (slot.specialBoxState()) {
    case Chess::SpecialBoxState::WaitOpen:
      return last ? "双击打开宝箱。\n这个棋子已达最高等级。" : "合成相同棋子，进行升级。\n双击打开宝箱。";
    case Chess::SpecialBoxState::Opening:
      return last ? "宝箱正在开启中。\n这个棋子已达最高等级。" : "合成相同棋子，进行升级。\n宝箱正在开启中。";
    case Chess::SpecialBoxState::Opened:
      return "点击以生成新的棋子。";
    case Chess::SpecialBoxState::NotSpecialBox:
      break;
  }
  if (slot.isBubble()) return "打破泡泡获得其中的棋子！您也可以等待泡泡消失或移除泡泡以获得免费体力！";
  if (!last) {
    if (chain == Chess::CardChest) return "一块碎片（向上合成似乎能获得未知的宝藏）";
    return HasProducts(slot) ? "合成相同棋子，进行升级。\n点击以生成新棋子。" : "合成相同棋子，进行升级。";
  }
  if (chain == Chess::CardChest) return "开启后可获得一张赛季卡牌，\n收集成套卡牌可获得大量奖励！";
  if (chain == Chess::SelectChest) return "一个物品箱，\n里面的物品能帮助你更快完成订单！";
  if (chain == Chess::AdvancedSelectChest) return "一个大号物品箱，\n里面的物品能帮助你更快完成订单！";
  return HasProducts(slot) ? "点击以生成新棋子。\n这个棋子已达到最高等级" : "这个棋子已达到最高等级";
}

void UpdateDetailInfo(Slot* slot) {
  if (!Build()) return;
  BarParts& bar = Bar();
  // A null slot, an empty cell and a piece without info are treated alike: the hint replaces the
  // details, and the code below may use the piece and its info freely.
  const bool shown = slot && !slot->isEmpty() && slot->info();
  bar.noDetailTip.SetActive(!shown);
  bar.detailContainer.SetActive(shown);
  if (!shown) return;

  const Chess& piece = *slot->chess;
  bar.detailTitle.SetText(fmt::format("{} (等级 {})", slot->info()->name, piece.level() + 1));
  // While the tutorial shows the way to open a chest (its own button), the bar does not give a second way.
  const bool guidedChest = GuidePage::isGuiding() && slot->specialBoxState() == Chess::SpecialBoxState::WaitOpen;
  bar.detailTip.SetText(guidedChest ? (slot->isMaxId() ? "这个棋子已达最高等级。" : "合成相同棋子，进行升级。")
                                    : DetailTip(*slot));

  // A locked cell is described like any other but can be neither sold nor sped up.
  if (slot->isLocked()) {
    RefreshOperation(Operation::None, "");
    return;
  }
  switch (slot->specialBoxState()) {
    case Chess::SpecialBoxState::WaitOpen:
      RefreshOperation(Operation::Unlock, OpeningTime(slot->boxInfo()->cd));
      return;
    case Chess::SpecialBoxState::Opening:
      ShowSpeedUp(*slot);
      return;
    case Chess::SpecialBoxState::Opened:
      RefreshOperation(Operation::None, "");
      return;
    case Chess::SpecialBoxState::NotSpecialBox:
      break;
  }
  // Tested before the product and producer cases, so that a piece inside a bubble offers its
  // release and not the sale of the piece.
  if (slot->isBubble()) {
    ShowBubble(*slot);
  } else if (slot->isProduct()) {
    SaleOperation(*slot);
  } else if (slot->isProducer()) {
    ProducerOperation(*slot);
  } else if (piece.group() == Chess::MusicFestival && !slot->isMaxId()) {
    SaleOperation(*slot);
  } else {
    RefreshOperation(Operation::None, "");
  }
}

void RefreshOperation(Operation opera, const std::string& num) {
  if (!Build()) return;
  BarParts& bar = Bar();
  // Every button is set on each call, on or off, so nothing of the last selection remains. The
  // texts are written only for the operation that shows them.
  bar.deleteBtn.SetActive(opera == Operation::Delete);
  bar.sellBtn.SetActive(opera == Operation::Sell);
  // Hidden for all operations; ShowBubble switches it on after this call.
  bar.breakBtn.SetActive(false);
  bar.videoBtn.SetActive(opera == Operation::Speedup && GameConfig::Get().isVideo);
  bar.payBtn.SetActive(opera == Operation::Speedup);
  bar.countDown.SetActive(opera == Operation::Speedup);
  bar.unlockBtn.SetActive(opera == Operation::Unlock);
  if (opera == Operation::Sell) bar.sellPrice.SetText(num);
  if (opera == Operation::Speedup) ShowPayCost(bar, num);
  if (opera == Operation::Unlock) bar.unlockTime.SetText(num);
}

// The seconds of waiting that one gem buys off, by chain. With 1800 seconds left, 60 makes the
// price 30 gems, 120 makes it 15 and 180 makes it 10.
int CalChessGroupNum(const Slot& slot) {
  switch (slot.id() / 100) {
    case Chess::GroceryBag:
    case Chess::CoffeeMachine:
      return 60;
    case Chess::Fishing:
    case Chess::DogHouse:
    case Chess::Coral:
      return 120;
    case Chess::OrangeTree:
      return 75;
    case Chess::PoolStorage:
      return 180;
    case Chess::ToyBox:
    case Chess::Oven:
      return 100;
    default:
      return 60;
  }
}

// The division rounds down and the price never falls below 1: at 60 seconds a gem, 150 seconds
// cost 2, and 20 seconds cost 1 instead of 0.
int SpeedUpPrice(const Slot& slot) {
  // From the record and the clock, so that a window that has only just begun is priced in full.
  return std::max<int64_t>(1, slot.TimeLeft() / CalChessGroupNum(slot));
}

void RefreshCountDown(Slot& slot, bool isBubble) {
  if (!Build()) return;
  BarParts& bar = Bar();
  // A speed-up gets cheaper as time passes, so its price is redrawn with the clock. A bubble's
  // price is fixed and was set by ShowBubble.
  if (!isBubble) ShowPayCost(bar, GuidePage::isGuiding() ? kFree : std::to_string(SpeedUpPrice(slot)));
  bar.countDownText.SetText(TimerManager::RefreshTimer(slot.TimeLeft()));
}

// ---- Operations ----

void DoSpeedUp(bool isPay) {
  Slot* selected = Board().selectedSlot;
  if (!selected || selected->isEmpty()) return;
  Slot& slot = *selected;
  // A video ends long after this call, so its callback holds this reference and not the plain
  // pointer or the selection.
  const engine::Ref<Slot> cell(&slot);

  if (slot.specialBoxState() == Chess::SpecialBoxState::Opening) {
    if (!isPay) {
      SDKController::CheckAllowVideo(
          [cell] {
            // By now the chest may have opened, merged or gone; then the video changes nothing.
            if (cell && cell->specialBoxState() == Chess::SpecialBoxState::Opening) VideoSpeedUp(*cell);
          },
          kVideoSource);
      return;
    }
    // The tutorial opens the chest through the pay button without taking gems.
    if (GuidePage::isGuiding()) {
      QVInterface::PushEvent("Step", 23, -1);
      slot.EndCoolDown(false);
      AfterSpeedUp(slot);
      return;
    }
    // The price is worked out anew at the click. If the payment fails, the timer and the strip
    // stay as they are.
    if (GameData::TryPayGem(SpeedUpPrice(slot), kSpeedUpGemSource)) {
      slot.EndCoolDown(false);
      AfterSpeedUp(slot);
    }
    return;
  }

  if (slot.isBubble()) {
    // Shared by payment and video. It captures nothing, so the video's callback can keep a copy.
    // The orders are checked again because the freed piece changes what the board holds.
    const auto release = [](Slot& bubble) {
      bubble.EndCoolDown(true);
      RefreshTaskList();
      UpdateDetailInfo(Board().selectedSlot);
    };
    if (isPay) {
      const int price = GuidePage::isGuiding() ? 0 : slot.info()->gem;
      if (GameData::TryPayGem(price, kBubbleGemSource, slot.Position())) release(slot);
      return;
    }
    SDKController::CheckAllowVideo(
        [cell, release] {
          // A bubble whose time ran out during the video is not released any more, and the day's
          // count is not used.
          if (!cell || !cell->isBubble() || cell->TimeLeft() <= 0) return;
          // Read before the release, which changes the cell.
          const int id = cell->id();
          release(*cell);
          QVInterface::PushEvent("BubbleUnlock", id, -1);
          GameData::AddCount("BubbleVideoCount");
        },
        kBubbleVideoSource);
    return;
  }

  if (slot.isProducer() && slot.isCharge()) {
    if (!isPay) {
      // Decided at the click, so the count raised later belongs to the producer the video was
      // started for.
      const bool orangeTree = slot.chess->group() == Chess::OrangeTree;
      SDKController::CheckAllowVideo(
          [cell, orangeTree] {
            // The charge may have ended while the video played. The day's count rises only when
            // time was really taken off.
            if (!cell || !cell->isProducer() || !cell->isCharge()) return;
            VideoSpeedUp(*cell);
            GameData::AddCount(orangeTree ? "OrangeTreeSpeedUpCount" : "SpeedUpCount");
          },
          kVideoSource);
      return;
    }
    if (GameData::TryPayGem(SpeedUpPrice(slot), kSpeedUpGemSource)) {
      slot.EndCoolDown(false);
      AfterSpeedUp(slot);
    }
  }
}

// Serves both the delete and the sell button; the level alone decides whether coins are paid.
void SellSelectedSlot() {
  Slot* selected = Board().selectedSlot;
  if (!selected || selected->isEmpty()) return;
  const engine::Ref<Slot> cell(selected);
  const int level = selected->chess->level();
  // Runs at once or after the confirmation. The level is the one at the click, so the coins match
  // the price the strip showed.
  const engine::Action removal = [cell, level] {
    if (!cell || cell->isEmpty()) return;
    if (level >= 2) {
      AudioManager::PlaySound("SfxCoinHud");
      GameData::ChangeCoin(level / 2, {}, false, GameData::kGrantSource);
    }
    // The record's mark is read before RemoveChess empties the cell.
    if (SeasonPointsRun() && cell->Record()["pt"].Bool()) {
      GameData::GetSeasonPoint(1, true);
      cell->PlayPassportPtAni();
    }
    cell->RemoveChess(true);
    // The selection is dropped after the removal, so the strip's buttons no longer point at the
    // emptied cell.
    UpdateSelectedSeat(nullptr, false);
    RefreshTaskList();
    StopFindMergeTipsAni();
  };
  // The first two levels go at once and pay nothing; from there the player is asked first.
  if (level < 2) {
    removal();
    return;
  }
  PopManager::PopWindow("ConfirmPage",
                        {ui::ConfirmPage::Chess{false, selected->id()},
                         std::string("你正在出售的物品比较难获得，确定要这么做吗？"), std::string("确定"), removal});
}

}  // namespace ChessBoard

namespace GameData {

void SpeedUp(int slotId, int minute) {
  const Json record = SlotRecord(slotId);
  if (!record.IsObject()) return;
  // Moving the start back shortens the wait without touching its length. A start of 10000 with 30
  // minutes becomes 8200; a start of 1200 would become -600 and is held at 1, so the stored time
  // stays positive.
  const int64_t start = std::max<int64_t>(TimerStart(record) - static_cast<int64_t>(minute) * 60, 1);
  record.Set("cdT", start);
  SaveBoard();
}

}  // namespace GameData
