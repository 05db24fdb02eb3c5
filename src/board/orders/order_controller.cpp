// The order bar's start, its parts and its cards.
#include "board/orders/order_controller.h"

#include "board/chess_board.h"
#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/order_save.h"
#include "board/orders/taking_goods.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/pool/object_pool.h"
#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "ui/widgets/scroll_view_nevigation.h"

namespace {

/// Runs the reserve's refill on the tick, while the bar is shown.
class OrderBarTick final : public engine::Component {
 public:
  explicit OrderBarTick(engine::Node root) : Component(std::move(root)) {}

 protected:
  void OnTick() override { OrderController::TickRefill(); }
};

}  // namespace

void OrderController::Init() {
  orders::BarState& bar = orders::Bar();
  if (bar.loadFinished) return;
  const engine::Node panel = ChessBoard::Widgets().orderPanel;
  if (!panel) {
    engine::LogError("The order bar has no panel to build into");
    return;
  }
  bar.bar = engine::Instantiate("OrderBar", panel);
  if (!bar.bar) return;
  bar.scroll = bar.bar.Find("scroll");
  bar.content = bar.scroll.Content();
  bar.emptyTip = bar.bar.Find("emptyTip");
  bar.orderPre = bar.bar.Find("orderPre");
  bar.nav = &bar.scroll.Add<ui::ScrollViewNevigation>();
  bar.bar.Add<OrderBarTick>();
  bar.emptyTip.SetActive(false);

  // The fixed places that the layout puts in the list before any card keep their places ahead of the cards.
  bar.childCount = bar.content.ChildCount();
  bar.loadFinished = true;
  for (engine::Ref<Order>& card : bar.orders) card = {};

  const Json player = GameData::PlayerData();
  const int level = player["Level"].Int();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // A refill earlier in this pass may have issued into a slot it had not reached yet: that order came with its card.
    if (bar.orders[slot]) continue;
    if (GameData::OrderActive(slot)) {
      bar.emptyTip.SetActive(false);
      Order& card = ObjectPool::GetFromPool(bar.orderPre, bar.content).Ensure<Order>();
      bar.orders[slot] = &card;
      card.Init(slot);
    } else if (slot == kSpecialSlot) {
      if (level >= GameConfig::Get().specialUnlockLevel && GameData::ChessBoard()["Special"]["stage"].Int() == 0) {
        IssueSpecialOrder();
      }
    } else if (slot == kCommunitySlot) {
      if (level >= GameConfig::Get().communityUnlockLevel) IssueCommunityOrder();
    } else if (slot <= kLastNormalSlot) {
      if (level < kRandomOrderLevel) {
        IssueStarterOrder();
      } else {
        IssueRandomOrder();
      }
    }
  }

  ChessBoard::RefreshTaskList();
  // Last, so that a running feature draws its widget over cards that stand.
  OrderBarSlots::Build(bar.content);
}

bool OrderController::LoadFinished() { return orders::Bar().loadFinished; }

Order* OrderController::CardOf(int index) {
  if (index < 0 || index >= kSlotCount) return nullptr;
  return orders::Bar().orders[index].Get();
}

ui::ScrollViewNevigation* OrderController::Scroll() { return orders::Bar().nav.Get(); }

engine::Node OrderController::CardPanel() { return orders::Bar().content; }

int OrderController::ChildCount() { return orders::Bar().childCount; }

void OrderController::ForgetCard(const Order& card) {
  if (card.index < 0 || card.index >= kSlotCount) return;
  engine::Ref<Order>& entry = orders::Bar().orders[card.index];
  if (entry.Get() == &card) entry = {};
}
