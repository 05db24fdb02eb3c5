// The dice board's page, as the town reaches it: which of the board's decorations was exchanged last, so that its
// scene builds that one on the map.
#pragma once

class MonopolyPage {
 public:
  /// The decoration slot of the dice board exchanged last; its exchange sets it before the scene starts.
  static int& index();
};
