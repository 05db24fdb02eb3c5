// Stand-ins for what the board's orders and pages ask of the shop and the packs, until they are built: no pack is
// on offer. Delete this file when the real ones land.
#include "online/shop/pay_gear.h"

namespace PayGearController {

bool IsExistUpdateComponent(const std::string&) {
  // TODO(unbuilt)
  return false;
}

void UpdateRechareLevel(const std::string&) {
  // TODO(unbuilt)
}

void UpdateHoverState(const std::string&) {
  // TODO(unbuilt)
}

}  // namespace PayGearController
