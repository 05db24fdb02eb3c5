/*
 * Shows the two daily packs and the three rewards for the number of packs bought in all.
 * Everything is drawn from the "DailyPack" record in the player data: "state" has a bit for each
 * pack bought, "count" the total and "receive" a bit for each reward claimed. Buying goes through
 * the buttons bound by PackOffer; this page itself writes only "receive", in Claim, and redraws
 * afterwards.
 */
#include "online/shop/daily_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/databases/piece_ids.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"
#include "online/shop/pack_offer.h"

namespace {

constexpr int kDailyPageShown = 118;
/// Packs bought in all for each reward row.
constexpr int kTargets[] = {3, 5, 7};
// The position here ties a pack to its button, its bit in "state" and its entry in PackRewards, so
// the order must stay the same in all of them.
constexpr int kPacks[] = {GoodsId::kDailyPackSmall, GoodsId::kDailyPackLarge};

Json Reward(int id, int count) { return Json::Object({{"id", id}, {"count", count}}); }

Json RowRewards(int index) {
  switch (index) {
    case 0:
      return Json::Array({Reward(RewardId::kEnergy, 100)});
    case 1:
      return Json::Array({Reward(RewardId::kEnergy, 200)});
    default:
      return Json::Array({Reward(RewardId::kGem, 20), Reward(PieceId::kEnergyChest, 4)});
  }
}

/// What each pack holds, as its goods grant it.
Json PackRewards(size_t pack) {
  // Used for display only: a change here alters what the page shows, not what a purchase grants.
  return pack == 0 ? Json::Array({Reward(RewardId::kEnergy, 100), Reward(RewardId::kGem, 90)})
                   : Json::Array({Reward(RewardId::kGem, 200), Reward(PieceId::kEnergyChest, 2),
                                  Reward(PieceId::kCoinChest, 1)});
}

// Gives the record, first creating one with zeros if it is missing or not an object. It is read
// back from the player after Set, because Claim writes through the result and then saves the
// player.
Json Node() {
  Json player = GameData::PlayerData();
  if (!player["DailyPack"].IsObject()) player.Set("DailyPack", Json::Parse(R"({"state":0,"count":0,"receive":0})"));
  return player["DailyPack"];
}

}  // namespace

DailyPage::DailyPage(engine::Node root) : BaseWindow(std::move(root)) {
  for (size_t i = 0; i < payBtn.size() && i < std::size(kPacks); ++i) {
    PackOffer::BindPriceButton(payBtn[i], kPacks[i]);
    payBtn[i].OnPress([] { AudioManager::PlaySound("SfxButtonClick"); });
  }
  const std::vector<engine::Node> packRows = Root().FindAll("packRewards");
  for (size_t i = 0; i < packRows.size(); ++i) PackOffer::ShowRewards(packRows[i], PackRewards(i));
  for (size_t k = 0; k < rewardRows.size(); ++k) {
    engine::Button(rewardRows[k].Find("claimBtn")).OnClick([this, k] { Claim(static_cast<int>(k)); });
    PackOffer::ShowRewards(rewardRows[k].Find("rewards"), RowRewards(static_cast<int>(k)));
  }
}

void DailyPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kDailyPageShown, -1);
  RefreshWindow();
}

void DailyPage::RefreshWindow() {
  const Json daily = Node();
  const int state = daily["state"].Int();
  for (size_t i = 0; i < payBtn.size(); ++i) {
    // Bit i stands for pack i: a state of 2 means that the second pack is bought and the first
    // still on sale.
    const bool bought = (state >> i) & 1;
    payBtn[i].SetActive(!bought);
    if (i < boughtNote.size()) boughtNote[i].SetActive(bought);
  }
  const int count = std::max(daily["count"].Int(), 0);
  const int received = daily["receive"].Int();
  for (size_t k = 0; k < rewardRows.size() && k < std::size(kTargets); ++k) {
    // The shown progress stops at the target, so a count of 4 reads 3/3, 4/5 and 4/7.
    const int target = kTargets[k];
    engine::Label(rewardRows[k].Find("title"))
        .SetText(fmt::format("累计购买每日特价<color=#00993E>{}/{}</color>次", std::min(count, target), target));
    // Exactly one of the three marks shows in a row. With a count of 5 and "receive" at 1, row 0
    // is received, row 1 can be claimed and row 2 is locked.
    rewardRows[k].Find("lock").SetActive(count < target);
    rewardRows[k].Find("claimBtn").SetActive(count >= target && !((received >> k) & 1));
    rewardRows[k].Find("receivedMark").SetActive(count >= target && ((received >> k) & 1));
  }
}

void DailyPage::RefreshTime() { countDown.SetText(TimerManager::Clock().dayCountDown); }

void DailyPage::Claim(int index) {
  const Json daily = Node();
  // Must come before the next line, which uses the index to read kTargets and to shift.
  if (index < 0 || index >= static_cast<int>(std::size(kTargets))) return;
  if (daily["count"].Int() < kTargets[index] || ((daily["receive"].Int() >> index) & 1)) return;
  // The claim is marked before the reward is added, and the save follows both. Claiming row 1
  // after row 0 makes 1 | 2 = 3, which keeps the earlier claim.
  daily.Set("receive", daily["receive"].Int() | (1 << index));
  GameData::AddReward(RowRewards(index), GameData::kClaimedBanner, GameData::kGrantSource);
  GameData::SavePlayer();
  RefreshWindow();
}

SHELLBAY_WINDOW(DailyPage);
