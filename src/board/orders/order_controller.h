// The order bar above the board: which customer's order goes into which of its eight slots and when, the timed
// refill of the order reserve, the queue of orders that merges send, and the upkeep that keeps the cards ticked,
// sorted and badged. Every operation is safe before the bar has been built: issuing then writes the save only, and
// the bar's start shows what the save holds.
//
// Slots 0-4 hold normal orders, 5 the story's special order, 6 the community order and 7 the card order; a feature's
// order is a card of its own beside them, in one of the bar's fixed places (order_bar_slots.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/scene/node.h"

class Order;

namespace ui {
class ScrollViewNevigation;
}

class OrderController {
 public:
  /// The slots of the "Order" node.
  static constexpr int kSlotCount = 8;
  static constexpr int kLastNormalSlot = 4;
  static constexpr int kSpecialSlot = 5;
  static constexpr int kCommunitySlot = 6;
  static constexpr int kCardSlot = 7;
  /// From this level normal orders come from the level's pools, below it from its starter sequence.
  static constexpr int kRandomOrderLevel = 11;
  /// Up to this level a merge may queue push orders.
  static constexpr int kPushOrderLevel = 22;
  /// From this level the card order draws from "Order", below it from "Order2".
  static constexpr int kCardOrderLevel = 20;

  // ---- The bar ----

  /// Builds the bar into the board's order panel and shows the saved orders, filling free slots; once, at the
  /// board's start.
  static void Init();
  static bool LoadFinished();
  /// The card of a slot; null where the slot has none.
  static Order* CardOf(int index);
  /// The bar's scroller; null until the bar is built.
  static ui::ScrollViewNevigation* Scroll();
  /// The cards' parent, and the number of its children that stand ahead of the cards.
  static engine::Node CardPanel();
  static int ChildCount();
  /// A served card has gone: its slot has no card from now on.
  static void ForgetCard(const Order& card);

  // ---- Issuing ----

  /// The next starter order of the level into a free normal slot, if the level's cap allows.
  static void IssueStarterOrder();
  /// One order from the push queue, a pair of top pieces or the level's pools into a free normal slot, if the caps
  /// and the reserve allow; whether one was issued.
  static bool IssueRandomOrder();
  static void IssueSpecialOrder();
  static void IssueCommunityOrder();
  static void IssueCardOrder();
  /// Writes one order record and, once the bar is built, shows its card.
  static void IssueOrder(int index, const std::optional<std::string>& name, const Json& goods, const Json& reward);
  /// Decides the card pack that a new order carries.
  static void DealCardData(int index, const Json& goods);
  /// The reserve's timed refill and the orders issued with it; the bar's tick runs it when due.
  static void SpendTimeIssueOrder();
  /// The refill check of one second.
  static void TickRefill();
  /// Queues the push orders of a piece just made by a merge.
  static void CheckPushOrder(int id);
  /// Active normal orders.
  static int GetOrderCount();
  /// A customer of the pool whom no normal order has now; none when all are busy.
  static std::optional<std::string> FindIdleCustomer();
  /// Some open order asks for exactly these goods, in this order.
  static bool CheckRepeatOrder(const Json& goods);
  /// Fewer of the goods than there are goods have a producer on the board that could make them now.
  static bool CheckProducerCdOrder(const Json& goods);
  /// The names that normal orders draw their customers from.
  static const std::vector<std::string>& CustomerPool();

  // ---- Upkeep ----

  /// Re-checks every card against the board and sorts complete ones first.
  static void RefreshTaskList();
  static void SortOrder();
  /// The first complete card in bar order; null when none.
  static Order* FindCompleteOrder();
  /// Whether the first card in bar order is complete.
  static bool FirstOrderCompleted();
  /// Some order asks for that piece.
  static bool CheckChessExistOrderList(int id);
  /// Some order that can be served now asks for that piece.
  static bool CheckChessExistCompletedOrder(int id);
  /// Adds (true) or removes (false) an event token on the normal orders; saves the board document.
  static void RefreshReward(bool show, int id);
  /// The event badges of every card but the card order's.
  static void ShowHideEventPoint(bool show);
  static void ShowHideEventMultiple(bool show);
  /// The ladder badges of those cards, from the registered feature.
  static void RefreshLadderBadges();
  /// Their price badges, from the registered feature, on the cards of its price.
  static void ShowPriceBadges(bool show);
  /// The customers walk in one after another (true), or leave (false).
  static void RefreshAllOrderAni(bool enter);
  static void StopAllOrderAni();
  /// The shop badges of the goods.
  static void RefreshOrderInShop();
  /// The card season has become usable: the first open order gets a pack.
  static void TryCreateCardOrder();
  /// The card season has ended: no order carries a pack any more, in the stored board as on the cards.
  static void ClearCardPacks();
};
