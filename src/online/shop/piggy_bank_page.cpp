#include "online/shop/piggy_bank_page.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pack_goods.h"
#include "online/shop/pack_offer.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"

namespace {

constexpr int kPiggyPageShown = 134;

Json Bank() { return GameData::PlayerData().Ensure("PiggyBank"); }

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
  if (!args.empty()) {
    Bank().Set("popUp", ui::Arg<int>(args, 0));
    GameData::SavePlayer();
  }
  RefreshWindow();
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
  coinText.SetText(fmt::format("<sprite=0>{}", coin));
  if (m1 > 0) bar.SetValue(static_cast<float>(coin) / static_cast<float>(m1));
  bankArt.SetSprite(coin < m0 ? "Offer/piggy_0" : coin < m1 ? "Offer/piggy_1" : "Offer/piggy_2");
  const int goods = GoodsId::kPiggyBankFirst + step;
  const bool full = coin >= m1;
  buyPanel.SetActive(!(full && bought));
  breakBtn.SetActive(full && bought && bank["receive"].Int() < 2);
  if (coin < m0 || (bought && !full)) {
    buyBtn.SetText("前往收集");
    buyBtn.SetOnClick([this] {
      GoToBoard();
      if (closeBtn) closeBtn.Click();
    });
    infoText.SetText(coin < m0 ? fmt::format("达到<color=#F75AB5>{}</color><sprite=0>后可打开存钱罐", m0)
                               : fmt::format("收集金币领取剩余<color=#FBE251>{}钻</color>", m1 - m0));
    return;
  }
  PackOffer::BindPriceButton(buyBtn, goods);
  infoText.SetText(fmt::format("打开存钱罐立刻获得<color=#FBE251>{}钻</color>", full ? m1 : m0));
}

void PiggyBankPage::RefreshTime() {
  const int64_t end = Bank()["endT"].Long();
  if (end > TimerManager::NowT()) countDown.SetText(TimerManager::RefreshTimer(end - TimerManager::NowT()));
}

void PiggyBankPage::Break() {
  AudioManager::PlaySound("SfxPiggyBaokai");
  breakBtn.SetActive(false);
  GameData::UpdatePiggyStep();
  if (closeBtn) closeBtn.Click();
}

SHELLBAY_WINDOW(PiggyBankPage);
