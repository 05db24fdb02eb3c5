// Stand-ins for the shop's share of the online services, until it is built: the rewarded-video gate, the purchase
// road's login hook, its delivery of paid orders and the packs' grants do nothing. Delete this file when the real
// ones land.
#include "online/shop/pay_gear_controller.h"

namespace PayGearController {

bool CheckShowShopPop() {
  // Not built yet: the price-tier packs and the track page take this over.
  return false;
}

}  // namespace PayGearController
