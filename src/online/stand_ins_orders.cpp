// Stand-ins for what the board's orders and pages ask of the shop and the packs, until they are built: no pack is
// on offer. Delete this file when the real ones land.
#include "online/shop/pay_gear.h"

namespace PayGearController {

bool IsExistUpdateComponent(const std::string&) {
  // Not built yet: the price-tier packs and the track page take this over.
  return false;
}

void UpdateRechareLevel(const std::string&) {
  // Not built yet: the price-tier packs and the track page take this over.
}

void UpdateHoverState(const std::string&) {
  // Not built yet: the price-tier packs and the track page take this over.
}

}  // namespace PayGearController
