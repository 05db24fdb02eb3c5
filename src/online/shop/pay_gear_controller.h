// The price-tier packs: the shopping, sweet and level packs, whose offered tier (contents and price) follows the
// player's total recharge and the answers to the latest offers. An offer runs for a while, pauses, and only so many
// start a day; the controller keeps the tiers, the offers and their countdowns, and its goods end in its purchase
// handler. Everything here is safe before the controller has loaded: it answers "nothing on offer".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config_tables/values.h"
#include "engine/base/scope.h"
#include "engine/scene/widgets.h"

namespace PayGearController {

/// The main-screen button and countdown of a pack, and the countdown of its open page.
struct BindComponentData {
  std::string key;
  engine::Button btn;
  engine::Label tmp_time;
  engine::Label tmp_pageTime;
  int lessTime = 0;  ///< The offer's end minus the second of the start-up refresh.
};

/// One goods row of a pack: what it grants and what it costs.
struct GearOffer {
  cfg::RewardItems rewards;
  cfg::GoodConfig goods;
  std::string discount;  ///< The level pack's figure, shown followed by "%".
};

// ---- Set-up, from the main screen ----

/// Registers a pack's entry button and countdown under its page's name; either may be null. A key binds once.
void BindComponent(const std::string& key, const engine::Button& button, const engine::Label& countDown);
/// Once per run: loads the packs and their save, registers their goods, joins the clock and runs the start-up refresh.
void Init();
/// The start-up refresh of every pack: the daily quota after 04:00, and (from level 5) a new offer where one may
/// start and the countdowns of the offers that still run.
void UpdateAllLoginData(bool levelReach);

// ---- Offers ----

/// Starts the pack's next offer at the tier that the recharge and the latest answers give; false when none started
/// (not loaded, or no offer left today).
bool UpdateRechareLevel(const std::string& key);
/// The level-up trigger: an offer of the pack, outside the daily quota, when `level` is one of its trigger levels and
/// the tier is below its top for triggers; whether it started.
bool UpdateRechareLevelByLevel(int level, const std::string& key);
/// Starts the pack's countdown (and shows its button) if its offer runs.
void UpdateHoverState(const std::string& key);
/// Whether the pack's offer runs and its countdown has a second left.
bool IsExistUpdateComponent(const std::string& key);
/// Whether to offer the shopping page now: at most once a run, while its offer runs and energy is below 20.
bool CheckShowShopPop();

// ---- Pages ----

/// An open page hands over its countdown and, if given, what it wants done after the next purchase of its pack.
void BindTimeComponent(const std::string& key, const engine::Label& timer, engine::Action successBuyEvent = {});
/// The page closes: its countdown and its after-purchase action are dropped.
void UnBindTimeComponent(const std::string& key);
int GetRechareLevel(const std::string& key);
/// The goods row of the pack's tier; none for a pack that the table lacks or that has no rows.
std::optional<GearOffer> GetRechareReward(const std::string& key);
/// The row of the day's tier and the purchases of the day, for a pack that moves on with each purchase.
std::optional<GearOffer> GetShopRechareReward(const std::string& key);
/// The row of the tier with its discount figure.
std::optional<GearOffer> GetRechareRewardDiscount(const std::string& key);
/// After a level-pack purchase: the tier moves up one; whether it is still below the top for triggers.
bool SuccessBuyLevel(const std::string& key);

// ---- Purchases ----

/// The goods action of goods row `index` of the pack: grants its rewards, closes the page with the reward window,
/// records the purchase and runs the page's after-purchase action once.
void OnBuy(int index, const std::string& key);

/// Marks the player as a new user for the packs and returns the flag, which is always 1.
int CheckNewUser();

}  // namespace PayGearController
