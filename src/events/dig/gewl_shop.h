// The dig's extra shop, a panel of its page: the three packs of the player's recharge band, built the first time it
// shows. A delivered pack closes it, and its close lifts the page's dimmer.
#pragma once

#include "core/bus/event_manager.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "events/framework/extra_shop_panel.h"

namespace dig {

/// The dig's own messages on the bus: its page's dimmer, and a pack of its extra shop delivered.
inline constexpr NetApis::EventId kChangeMask{0};
inline constexpr NetApis::EventId kExtraShopBuy{1};

class GewlExtraShop final : public engine::Component, public VelFramework::IMsgRegister {
 public:
  explicit GewlExtraShop(engine::Node root);

  void OnShown() override;
  void OnHidden() override;
  void OnCloseClick();
  /// What runs when the shop closes; none unless given.
  void Init(engine::Action onClose) { action = std::move(onClose); }

 private:
  void UpdateBuyState(const VelFramework::EventManager::Params& param);

  events::ExtraShopPanel* panel = nullptr;
  engine::Button btn_close = Find("btn_close");
  engine::Label tmp_time = Find("tmp_time");
  engine::Action action;
  engine::Subscription timeSubscription = 0;
};

}  // namespace dig
