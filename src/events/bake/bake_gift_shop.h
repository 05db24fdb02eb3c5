// The bake page's gift shop: the pack of the player's recharge tier and the free pack that buying it unlocks. Bake
// pieces in a pack go onto the gain stack, the rest is granted at once; once the free pack is taken the panel closes
// and the shop is gone for the rest of the event.
#pragma once

#include <array>
#include <functional>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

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

  engine::Label tmp_time = Find("tmp_time");
  engine::Button btn_close = Find("btn_close");
  engine::Node tran_rewards = Find("tran_rewards");
  engine::Button btn_pay1 = Find("btn_pay1");
  engine::Button btn_pay2 = Find("btn_pay2");
  engine::Node go_lock = Find("go_lock");
  std::function<void()> hidden;
  engine::Subscription timeSubscription = 0;
  bool filled = false;
};
