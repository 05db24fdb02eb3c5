// Stands in for the shop's side of the goods until the shop is built: every player counts as new for the price-tier
// packs.
#include "online/shop/pay_gear_controller.h"

namespace PayGearController {

int CheckNewUser() {
  // Not built yet: the price-tier packs take this over.
  return 1;
}

}  // namespace PayGearController
