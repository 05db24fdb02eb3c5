// The houseboat race's order card: one more card on the bar while a race runs. Its goods come from the race, serving
// it pays coins and moves the player's boat on, and the next goods follow at once.
#pragma once

#include <vector>

#include "board/orders/own_order_card.h"
#include "engine/scene/widgets.h"

class SpecialOrder final : public orders::OwnOrderCard {
 public:
  static constexpr int kGoodsPositions = 3;

  explicit SpecialOrder(engine::Node root);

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
  engine::Label tmp_time = Find("tmp_time");
  engine::Label tmp_coin = Find("tmp_coin");
  engine::Label tmp_specialCoin = Find("tmp_specialCoin");
  engine::Button orderBtn = Find("orderBtn");
};
