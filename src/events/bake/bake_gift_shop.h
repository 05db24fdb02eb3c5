// The bake page's gift shop: the pack of the player's recharge tier and the free pack that buying it unlocks, on the
// events' shared shop panel. Bake
// pieces in a pack go onto the gain stack, the rest is granted at once; once the free pack is taken the panel closes
// and the shop is gone for the rest of the event.
#pragma once

#include <array>
#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace events {
class ExtraShopPanel;
}  // namespace events

class BakeGiftShop final : public engine::Component {
 public:
  explicit BakeGiftShop(engine::Node root);

  /// Shows the panel; `onHidden` runs whenever it hides (its close, the free pack taken, the page closing).
  void Show(std::function<void()> onHidden);
  void Hide();
  bool IsShown() const { return Root().Active(); }

 protected:
  void OnDestroy() override;

 private:
  void Fill();
  void OnExtraShopBuyEvent();
  void OnCloseClick();

  /// The packs' cards, on the events' shared shop panel.
  events::ExtraShopPanel& panel;
  engine::Label tmp_giftTime = Find("tmp_giftTime");
  engine::Button btn_closeGift = Find("btn_closeGift");
  engine::Node go_lock = Find("go_lock");
  std::function<void()> hidden;
  engine::Subscription timeSubscription = 0;
  bool filled = false;
};
