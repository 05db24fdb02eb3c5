/*
 * Shows the piggy bank's fill against its two milestones and offers the one action that fits:
 * collect more, buy or break. The state lives in the player document's "PiggyBank" node, which is
 * read afresh on each refresh. An opening first sets texts and buttons through RefreshWindow, then
 * PlayEntry hides some of them and animates them in. Payment for a broken bank goes through
 * GameData::UpdatePiggyStep.
 */
#include "online/shop/piggy_bank_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "board/chess_board.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "core/save/game_data.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pack_goods.h"
#include "online/shop/pack_offer.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"

namespace {

constexpr int kPiggyPageShown = 134;
constexpr float kFillSeconds = 1.0f;
constexpr float kPopSeconds = 0.3f;

/// The pig's picture and its loop for how full the bank is.
struct PigState {
  const char* picture;
  const char* loop;
};

// The checks run upwards and rely on m0 <= m1. With milestones 300 and 900, 299 coins give the
// first state, 300 the second and 900 the last.
PigState PigFor(int coin, int m0, int m1) {
  if (coin < m0) return {"Offer/piggy_0", "idle"};
  if (coin < m1) return {"Offer/piggy_1", "idle_yiban"};
  return {"Offer/piggy_2", "idle_man"};
}

Json Bank() { return GameData::PlayerData().Ensure("PiggyBank"); }

// Clicks the main screen's own button, so the board opens the same way as by hand. Before the main
// screen is built no click is made.
void GoToBoard() {
  PopManager::RemovePopWindow("GrowthFundPage");
  if (ui::SceneBuilt()) ui::Scene().enterCookBtn.Click();
}

}  // namespace

PiggyBankPage::PiggyBankPage(engine::Node root) : BaseWindow(std::move(root)) {
  breakBtn.OnClick([this] { Break(); });
}

void PiggyBankPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  QVInterface::PushEvent("ShowPage", kPiggyPageShown, -1);
  AudioManager::PlaySound("SfxPiggyOnshow");
  // Without an argument "popUp" keeps its earlier value.
  if (!args.empty()) {
    Bank().Set("popUp", ui::Arg<int>(args, 0));
    GameData::SavePlayer();
  }
  RefreshWindow();
  const Json bank = Bank();
  const Json milestone = GameConfig::Table().bankTable[bank["step"].Int()]["milestone"];
  PlayEntry(bank["coin"].Int(), milestone[0].Int(), milestone[1].Int());
}

void PiggyBankPage::PlayEntry(int coin, int m0, int m1) {
  const PigState pig = PigFor(coin, m0, m1);
  bankArt.SetSprite(pig.picture);
  bankSpine.Play("chuchang");
  bankSpine.Queue(pig.loop, engine::Loop::kForever);
  // Each milestone stands on the bar at its share of the full bank.
  const float width = bar.Size().x;
  // An empty milestone would divide by zero, so the markers then stay where they are. On a bar 600
  // wide with milestones 300 and 900, the markers go to x = -100 and x = 300, measured from the
  // bar's centre.
  if (m1 > 0) {
    for (const auto& [marker, coins] : {std::pair{marker0, m0}, std::pair{marker1, m1}}) {
      marker.SetPosition({width * static_cast<float>(coins) / static_cast<float>(m1) - width / 2, marker.Position().y});
    }
  }
  // The coin count and the button stay at scale 0 until the bar has filled. Tweens left from an
  // earlier showing are stopped first, as they would scale them up too soon.
  const engine::Node shown[] = {coinText, buyBtn};
  for (const engine::Node& node : shown) {
    engine::KillTweens(node);
    node.SetScale(0.0f);
  }
  engine::KillTweens(bar);
  bar.SetValue(0);
  const float fill = m1 > 0 ? std::min(1.0f, static_cast<float>(coin) / static_cast<float>(m1)) : 0.0f;
  engine::SlideTo(bar, fill, kFillSeconds).OnDone([shown] {
    for (const engine::Node& node : shown) engine::ScaleTo(node, 1.0f, kPopSeconds);
  });
}

void PiggyBankPage::RefreshWindow() {
  const Json bank = Bank();
  const int step = bank["step"].Int();
  const Json milestone = GameConfig::Table().bankTable[step]["milestone"];
  const int m0 = milestone[0].Int();
  const int m1 = milestone[1].Int();
  const int coin = bank["coin"].Int();
  const bool bought = bank["unlock"].Bool();
  milestone0.SetText(m0);
  milestone1.SetText(m1);
  // The bank collects coins, so its counts carry the coin's picture.
  coinText.SetText(fmt::format("<sprite=4>{}", coin));
  // The tiers' goods ids follow one another, so the bank's step picks the product.
  const int goods = GoodsId::kPiggyBankFirst + step;
  const bool full = coin >= m1;
  buyPanel.SetActive(!(full && bought));
  breakBtn.SetActive(full && bought && bank["receive"].Int() < 2);
  // Two cases lead to the board instead of a purchase: the first milestone is not reached, or the
  // bank is bought but not full. In the second, BuyBankPack has already paid m0, so the text
  // promises m1 - m0.
  if (coin < m0 || (bought && !full)) {
    buyBtn.SetText("前往收集");
    buyBtn.SetOnClick([this] {
      GoToBoard();
      if (closeBtn) closeBtn.Click();
    });
    infoText.SetText(coin < m0 ? fmt::format("达到<color=#F75AB5>{}</color><sprite=4>后可打开存钱罐", m0)
                               : fmt::format("收集金币领取剩余<color=#FBE251>{}钻</color>", m1 - m0));
    return;
  }
  // Here the bank can be bought, or it is full and bought, with buyPanel hidden. Buying pays m1
  // for a full bank and m0 otherwise.
  PackOffer::BindPriceButton(buyBtn, goods);
  infoText.SetText(fmt::format("打开存钱罐立刻获得<color=#FBE251>{}钻</color>", full ? m1 : m0));
}

void PiggyBankPage::RefreshTime() {
  const int64_t end = Bank()["endT"].Long();
  if (end > TimerManager::NowT()) countDown.SetText(TimerManager::RefreshTimer(end - TimerManager::NowT()));
}

// The button is hidden first, so a second tap cannot restart the clip. Until the clip ends
// "receive" is unchanged and the bank still counts as unpaid.
void PiggyBankPage::Break() {
  AudioManager::PlaySound("SfxPiggyBaokai");
  breakBtn.SetActive(false);
  // The bank pays when the pig has burst; the clip always completes, shown or not.
  bankSpine.Play("baokai", engine::Loop::kOnce, [this] {
    GameData::UpdatePiggyStep();
    const ChessBoard::Parts& board = ChessBoard::Widgets();
    if (board.piggySlider) board.piggySlider.SetValue(0);
    if (board.piggyAmount) {
      // A count-up started by the last drop may still be running and would write over the zero.
      engine::KillTweens(board.piggyAmount);
      board.piggyAmount.SetText("0");
    }
    if (closeBtn) closeBtn.Click();
  });
}

SHELLBAY_WINDOW(PiggyBankPage);
