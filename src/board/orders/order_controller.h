// The order bar, as the rest of the game reaches it.
#pragma once

class OrderController {
 public:
  /// The next starter order of the level into a free normal slot.
  static void IssueStarterOrder();
  /// A random order of the level's pool into a free normal slot.
  static void IssueRandomOrder();
};
