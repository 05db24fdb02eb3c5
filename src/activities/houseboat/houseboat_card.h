// The houseboat race's order card: one more card on the bar while a race runs, in the bar's last fixed place. Its
// goods come from the race, serving it pays coins and moves the player's boat on, and the next goods follow at once.
#pragma once

#include <vector>

#include "board/orders/own_order_card.h"
#include "engine/scene/widgets.h"

class HouseboatCard final : public orders::OwnOrderCard {
 public:
  static constexpr int kGoodsPositions = 3;
  /// The card's fixed place in the order bar, and its node's name there.
  static constexpr int kPlace = 9;
  static constexpr const char* kName = "specialOrder";

  explicit HouseboatCard(engine::Node root);

  /// The card while a race runs; null before the bar is built and while no race has run this run.
  static HouseboatCard* Running();
  /// Asks the race for its card once the bar stands: a race that began after the bar was built shows its card.
  static void Refresh();

  /// Fills the card from the race's goods.
  void Init();
  bool CheckOrderComplete();
  void OrderServeBegin();
  /// The last good has arrived: the next goods list.
  void OrderServeFinish();
  void RefreshTime();
  void RefreshReward();
  void CheckOrderInShop();

  std::vector<int> orderGoods;
  int price = 0;

 protected:
  void OnTick() override { RefreshTime(); }

 private:
  /// Shows or hides the card with its place in the bar.
  void Show(bool shown);

  engine::Label tmp_time = Find("tmp_time");
  engine::Label tmp_coin = Find("tmp_coin");
  engine::Label tmp_specialCoin = Find("tmp_specialCoin");
  engine::Button orderBtn = Find("orderBtn");
};
