// Stands in for the shop's side of the goods until the shop is built: no pack page is ever loaded, the piggy bank
// pays nothing, and every player counts as new for the price-tier packs.
#include "online/shop/pack_goods.h"
#include "online/shop/pay_gear_controller.h"
#include "online/shop/track_page.h"

TrackPage::TrackPage(engine::Node root) : BaseWindow(std::move(root)) {}

void TrackPage::BuyGoods() {
  // Not built yet: the price-tier packs and the track page take this over.
}

namespace PayGearController {

int CheckNewUser() {
  // Not built yet: the price-tier packs and the track page take this over.
  return 1;
}

}  // namespace PayGearController
