// Stand-ins for what the main screen asks of the shop, the packs and the backend's profile, until they are built:
// no pack offers, no piggy-bank period, no account picture.
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "online/shop/pay_gear_controller.h"
#include "online/shop/piggy_bank_extension.h"
#include "online/shop/vorsk_interface.h"

namespace QVInterface {
engine::Routine GetProfileInfo(std::function<void(Json)>, engine::Action) { co_return; }
engine::Routine SaveUserInfoLocal(int) { co_return; }
}  // namespace QVInterface

namespace HttpManager {
engine::Routine DownloadImage(std::string, std::function<void(engine::Sprite)> callback) {
  if (callback) callback({});
  co_return;
}
}  // namespace HttpManager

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
