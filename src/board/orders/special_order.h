// The houseboat race's order card: one more card on the bar while a race runs. Its goods come from the race, serving
// it pays coins and moves the player's boat on, and the next goods follow at once.
#pragma once

#include <array>
#include <vector>

#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class SpecialOrder final : public engine::Component {
 public:
  static constexpr int kGoodsPositions = 3;

  explicit SpecialOrder(engine::Node root);

  /// Fills the card from the race's goods.
  void Init();
  bool CheckOrderComplete();
  void OnOrderStateChange(bool isCompleted, bool firstLoad);
  void OrderServeBegin();
  /// The last good has arrived: the next goods list.
  void OrderServeFinish();
  void RefreshTime();
  void RefreshReward();
  void CustomerFinishAni();
  void CheckOrderInShop();

  bool completed = false;
  std::vector<int> orderGoods;
  int price = 0;

  Vec2 GoodsPosition() const { return goodss[0].icon.WorldPosition(); }

 protected:
  void OnTick() override { RefreshTime(); }

 private:
  struct Goods {
    engine::Node holder;
    engine::Image icon;
    engine::Node sell;
    engine::Image sellIcon;
    engine::Node check;
  };

  std::array<Goods, kGoodsPositions> goodss;
  engine::Node highLight = Find("highLight");
  engine::Skeleton flower = Find("flower");
  engine::Button serveButton = Find("serveButton");
  engine::Skeleton completeSpine = Find("completeSpine");
  engine::Label tmp_time = Find("tmp_time");
  engine::Label tmp_coin = Find("tmp_coin");
  engine::Label tmp_specialCoin = Find("tmp_specialCoin");
  engine::Button orderBtn = Find("orderBtn");
  bool serving = false;
};
