// Sample state for the shop's and the packs' windows.
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/cycle_pack.h"
#include "core/save/game_data.h"
#include "engine/base/scope.h"
#include "online/shop/pack_goods.h"
#include "online/shop/pay_gear_controller.h"
#include "samples.h"

GALLERY_SAMPLE(AdCardPage, {}, [] { return ui::WindowArgs{engine::Action{}}; });
GALLERY_SAMPLE(VipPage, {}, [] { return ui::WindowArgs{engine::Action{}}; });
GALLERY_SAMPLE(
    StarterRewardPage, [] { GameData::PlayerData().Set("StarterReward", TimerManager::NowT() + 5 * 3600); },
    [] { return ui::WindowArgs{engine::Action{}}; });
GALLERY_SAMPLE(ShopPage, {}, [] { return ui::WindowArgs{1}; });
GALLERY_SAMPLE(MailPage, {}, [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(GroupWindow, {}, [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(GameClubPage, {}, [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(SideBarRewardWindow, {}, [] { return ui::WindowArgs{}; });
// One area subscribed, so that both states of a row show.
GALLERY_SAMPLE(
    SubscribePage, [] { GameData::PlayerData().Set("Subscribe", Json::Parse(R"({"Box":true})")); },
    [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(
    OneFromThreeGiftWindow, [] { GameData::PlayerData().Set("OneFromThree", TimerManager::NowT() + 7200); },
    [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(TripleGiftPage, {}, [] {
  return ui::WindowArgs{GameConfig::Table().shopTable["TripleGift"], 2, TimerManager::NowT() + 2 * 86400};
});
GALLERY_SAMPLE(
    DailyPage, [] { GameData::PlayerData().Set("DailyPack", Json::Parse(R"({"state":1,"count":4,"receive":0})")); },
    [] { return ui::WindowArgs{}; });
// The bank's bar fills first; its coins and its button pop up after.
GALLERY_SAMPLE(
    PiggyBankPage,
    [] {
      const Json bank =
          Json::Parse(R"({"step":0,"coin":450,"endT":0,"receive":0,"unlock":false,"buy":false,"popUp":0,"tip":true})");
      // Its week has three days left, as the start-up check would have set it.
      bank.Set("endT", TimerManager::NowT() + 3 * 86400 + 5 * 3600);
      GameData::PlayerData().Set("PiggyBank", bank);
    },
    [] { return ui::WindowArgs{}; }, 2.5);
GALLERY_SAMPLE(
    MonthlyCardPage, [] { GameData::BuyWeeklyPack(); }, [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(
    TrackPage,
    [] {
      GameData::PlayerData().Set("CyclePack", Json::Parse(R"({"round":1,"free":1,"step":0})"));
      GameConfig::GenerateCyclePackList();
    },
    [] { return ui::WindowArgs{}; });
// The fund as most players first see it: not bought, the first threshold reached. (Past level 7 the decoration
// event's notice would come over it.)
GALLERY_SAMPLE(
    GrowthFundPage, [] { GameData::PlayerData().Set("Level", 6); }, [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(BenefitPage, {}, [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(TreasureHousePackPage, {}, [] { return ui::WindowArgs{}; });

namespace {

/// Starts an offer of the tier pack, as the energy page does.
void StartTierOffer(const std::string& key) {
  PayGearController::UpdateRechareLevel(key);
  PayGearController::UpdateHoverState(key);
}

}  // namespace

GALLERY_SAMPLE(
    ShoppingPage, [] { StartTierOffer("ShoppingPage"); }, [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(
    SweetPackPage, [] { StartTierOffer("SweetPackPage"); }, [] { return ui::WindowArgs{}; });
GALLERY_SAMPLE(
    LevelPackPage, [] { PayGearController::UpdateRechareLevelByLevel(6, "LevelPackPage"); },
    [] { return ui::WindowArgs{}; });
