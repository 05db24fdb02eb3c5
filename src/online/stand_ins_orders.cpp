// Stand-ins for what the board's orders and pages ask of the shop and the packs, until they are built: the piggy
// bank is closed and no pack is on offer. Delete this file when the real ones land.
#include "online/shop/pay_gear.h"
#include "online/shop/piggy_bank.h"

namespace PiggyBankExtension {

bool IsOpen() {
  // TODO(unbuilt)
  return false;
}

}  // namespace PiggyBankExtension

namespace GameData {

void ChangeBankProgress(int) {
  // TODO(unbuilt)
}

}  // namespace GameData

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
