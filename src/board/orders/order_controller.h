// The order bar, as the rest of the game reaches it.
#pragma once

class Order;

namespace ui {
class ScrollViewNevigation;
}

class OrderController {
 public:
  /// Builds the bar into the board's `orderPanel` and shows the saved orders; once, at the board's start.
  static void Init();
  /// The next starter order of the level into a free normal slot.
  static void IssueStarterOrder();
  /// A random order of the level's pool into a free normal slot.
  static void IssueRandomOrder();

  // ---- What the board asks of the orders ----

  /// Re-checks every order against the board and sorts the cards.
  static void RefreshTaskList();
  /// The first order card that can be served; null when none.
  static Order* FindCompleteOrder();
  /// Some order asks for that piece.
  static bool CheckChessExistOrderList(int id);
  /// Some order that can be served now asks for that piece.
  static bool CheckChessExistCompletedOrder(int id);
  /// Adds (true) or removes (false) an event token on the normal orders; saves the board document.
  static void RefreshReward(bool show, int id);
  /// Queues the push orders of a piece just made by a merge.
  static void CheckPushOrder(int id);

  // ---- What the main screen asks of the orders ----

  /// true: the customers of the order cards walk in one after another; false: they leave.
  static void RefreshAllOrderAni(bool enter);
  static void StopAllOrderAni();
  /// Fills the community's order slot when it is empty.
  static void IssueCommunityOrder();
  /// Whether every good of the first order card is on the board.
  static bool FirstOrderCompleted();
  /// The order bar's scroller; null until the board is built.
  static ui::ScrollViewNevigation* Scroll();
};
