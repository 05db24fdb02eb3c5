// Stand-ins for what the main screen asks of the shop and the packs, until they are built: no pack offers, no
// piggy-bank period.
#include "online/sdk/sdk_controller.h"
#include "online/shop/pay_gear_controller.h"
#include "online/shop/piggy_bank_extension.h"
#include "online/shop/vorsk_interface.h"

namespace SDKController {
void Share(const std::string&) {}
void PlayBannerAd(bool) {}
void ShowHideUserInfoBtn(bool) {}
}  // namespace SDKController

namespace VorskInterface {
engine::Routine GenerateOrder(int) { co_return; }
void CustomerService() {}
}  // namespace VorskInterface

namespace PayGearController {
void BindComponent(const std::string&, const engine::Button&, const engine::Label&) {}
void Init() {}
bool UpdateRechareLevelByLevel(int, const std::string&) { return false; }
}  // namespace PayGearController

namespace PiggyBankExtension {
void CheckRefreshData() {}
void PigBankTest() {}
}  // namespace PiggyBankExtension
