// The monthly decoration event's page: its twelve decorations, the collection gifts, the instructions and the shop.
#pragma once

namespace MonthEventPage {

/// Marks the redeemed decorations on the running cycle's page and, with `checkReward`, pays what the new count
/// reaches. The redeem plot calls it after every redemption; without a loaded page the gift is still paid.
void RefreshRedeemList(bool checkReward);

}  // namespace MonthEventPage
