// Stand-ins for what the main screen asks of the shop and the packs, until they are built: no pack offers.
#include "online/shop/pay_gear_controller.h"

namespace PayGearController {
void BindComponent(const std::string&, const engine::Button&, const engine::Label&) {}
void Init() {}
bool UpdateRechareLevelByLevel(int, const std::string&) { return false; }
}  // namespace PayGearController
