// What every pack page shares: its price buttons, its rows of rewards and its countdowns. A page shows a price only
// from the goods catalogue, so what the player is told is what the order charges.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/json/json.h"
#include "engine/scene/widgets.h"

namespace PackOffer {

// ---- Prices ----

/// "￥" and the goods' price in yuan; empty for goods that are not for sale.
std::string PriceText(int goodsId);
/// Shows the goods' price on the button and buys them on a tap. The purchase outlives the page.
void BindPriceButton(const engine::Button& button, int goodsId);
/// Starts the purchase of the goods.
void Buy(int goodsId);

// ---- Rewards ----

/// Fills the reward slots that are children of `row` ("icon" and "count" in each) with the reward list
/// [{"id", "count"}], hides the slots left over, and skips ids without a picture. How many it showed.
int ShowRewards(const engine::Node& row, const Json& rewards);
/// The same, and `dress` is called with every slot that shows a reward and its {"id", "count"}, for what a page
/// draws beside the picture and the count.
int ShowRewards(const engine::Node& row, const Json& rewards,
                const std::function<void(const engine::Node& slot, const Json& reward)>& dress);

// ---- Countdowns ----

/// Writes the time left until `endT` (game seconds) on the label; false, and nothing written, once it has passed.
bool ShowCountdown(const engine::Label& label, int64_t endT);

}  // namespace PackOffer
