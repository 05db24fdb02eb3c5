// The piggy bank: a weekly offer that fills as orders are served, pays its first milestone when bought and the rest
// when it breaks full.
#include "online/shop/piggy_bank.h"

#include <algorithm>

#include "board/chess_board.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "engine/motion/tween.h"
#include "events/board_widgets/board_event_widgets.h"
#include "online/shop/pack_goods.h"
#include "online/shop/piggy_bank_extension.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr int64_t kPeriod = 7 * 86400;
/// While full, every tenth drop shows the page again.
constexpr int kFullDropsPerShow = 10;
constexpr int kMaxDrop = 100;

struct Bank {
  bool isOpen = false;
  int fullDrops = 0;
};

Bank& State() { return engine::RunState<Bank>(); }

Json Node() { return GameData::PlayerData().Ensure("PiggyBank"); }

struct Milestones {
  int m0 = 0;
  int m1 = 0;
};

Milestones TierMilestones(int tier) {
  const Json table = GameConfig::Table().bankTable;
  if (!table.IsArray() || table.Empty()) return {};
  const Json milestone = table[std::clamp(tier, 0, table.Size() - 1)]["milestone"];
  return {milestone[0].Int(), milestone[1].Int()};
}

Milestones Current() { return TierMilestones(Node()["step"].Int()); }

void GrantGems(int gems) {
  if (gems <= 0) return;
  GameData::AddReward(Json::Array({Json::Object({{"id", RewardId::kGem}, {"count", gems}})}), GameData::kBoughtBanner,
                      GameData::kGrantSource);
}

void ShowFullTip(bool shown) {
  if (ui::SceneBuilt()) ui::Scene().piggyBankTip.SetActive(shown);
}

/// Counts the board's coin label and slider up, linearly, from what the bank held before the drop.
void ShowOnBoard(int before, int coin, int m1) {
  const ChessBoard::Parts& parts = ChessBoard::Widgets();
  if (!parts.piggyAmount) return;
  engine::KillTweens(parts.piggyAmount);
  const engine::Label label = parts.piggyAmount;
  const engine::Slider slider = parts.piggySlider;
  engine::TweenInt(label, before, coin, 1.5f,
                   [label, slider, m1](int64_t shown) {
                     label.SetText(shown);
                     if (slider && m1 > 0) slider.SetValue(static_cast<float>(shown) / static_cast<float>(m1));
                   })
      .Eased(engine::Ease::kLinear)
      .Delayed(1.0f);
}

}  // namespace

namespace PiggyBankExtension {

bool CheckRefreshData() {
  const Json bank = Node();
  const int64_t now = TimerManager::NowT();
  if (bank["endT"].Long() < now) {
    // A bank bought and filled but never broken by hand is the player's: it pays out before the new period.
    if (bank["unlock"].Bool() && bank["receive"].Int() < 2 && bank["coin"].Int() >= Current().m1 && Current().m1 > 0) {
      GameData::UpdatePiggyStep();
    }
    bank.Set("endT", now + kPeriod);
    bank.Set("popUp", 0);
    bank.Set("coin", 0);
    bank.Set("receive", 0);
    bank.Set("unlock", false);
    if (!bank.Has("tip")) {
      bank.Set("step", 0);
      bank.Set("tip", true);
    } else if (bank["buy"].Bool()) {
      const int last = std::max(0, GameConfig::Table().bankTable.Size() - 1);
      bank.Set("step", std::min(bank["step"].Int() + 1, last));
    }
    bank.Set("buy", false);
    GameData::SavePlayer();
    State().isOpen = true;
    return true;
  }
  if (bank["receive"].Int() == 2) return false;
  State().isOpen = true;
  return false;
}

bool CheckAddPigBankCollect() { return State().isOpen; }
bool IsOpen() { return State().isOpen; }

void AchieveTheGear() {
  State().isOpen = false;
  if (ui::SceneBuilt()) ui::Scene().piggyBank.button.SetActive(false);
  UIManager::CloseIfOpen("PiggyBankPage");
}

void PigBankTest() {
  if (!State().isOpen) return;
  // The same coins flying to the bank as a served order's, from nowhere in particular.
  if (Node()["coin"].Int() < Current().m1) ChessBoard::PiggyBankCollect({});
  const int piggySwitch = GameConfig::CloudInt("piggySwitch");
  GameData::ChangeBankProgress(std::max(1, piggySwitch > 0 ? kMaxDrop / piggySwitch : 0));
}

}  // namespace PiggyBankExtension

namespace GameData {

void ChangeBankProgress(int value) {
  const Json bank = Node();
  const auto [m0, m1] = Current();
  ShowFullTip(false);
  const int coin = bank["coin"].Int();
  if (coin < m0) {
    bank.Set("coin", coin + value);
    if (coin + value >= m0) PopManager::PopWindow("PiggyBankPage");
  } else if (coin < m1) {
    const int next = std::clamp(coin + value, 0, m1);
    bank.Set("coin", next);
    if (next >= m1) {
      PopManager::PopWindow("PiggyBankPage");
      ShowFullTip(true);
    }
  } else {
    bank.Set("coin", m1);
    ShowFullTip(true);
    if (++State().fullDrops >= kFullDropsPerShow) {
      State().fullDrops = 0;
      PopManager::PopWindow("PiggyBankPage");
    }
  }
  ShowOnBoard(coin, bank["coin"].Int(), m1);
  SavePlayer();
}

void BuyBankPack(int tier) {
  const Json bank = Node();
  const auto [m0, m1] = Current();
  const int coin = bank["coin"].Int();
  if (coin < m0 || bank["receive"].Int() >= 2) {
    // Paid for a bank that has since rolled over or broken: the player still gets what the bank offered first.
    GrantGems(TierMilestones(tier).m0);
    return;
  }
  if (coin < m1) {
    UIManager::CloseIfOpen("PiggyBankPage");
    bank.Set("receive", 1);
    GrantGems(m0);
    bank.Set("unlock", true);
  } else if (UIManager::FindWindow("PiggyBankPage")) {
    bank.Set("unlock", true);
    PopManager::PopWindowImmediate("PiggyBankPage");
  } else {
    UpdatePiggyStep();
  }
  bank.Set("buy", true);
  SavePlayer();
}

void UpdatePiggyStep() {
  const Json bank = Node();
  if (bank["receive"].Int() >= 2) return;
  const auto [m0, m1] = Current();
  const int gems = bank["receive"].Int() == 1 ? m1 - m0 : m1;
  bank.Set("receive", 2);
  GrantGems(gems);
  ShowFullTip(false);
  PiggyBankExtension::AchieveTheGear();
}

}  // namespace GameData
