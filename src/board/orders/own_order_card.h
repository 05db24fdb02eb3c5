// What the order cards of the features have in common (a card of their own on the bar, beside the customers'): the
// goods' places with their held ticks and shop badges, the serve button that swells while the board holds every
// good, the highlight, and the flower that plays when the card becomes servable. Each feature's card adds its own
// goods, price, countdown and serve.
#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace orders {

class OwnOrderCard : public engine::Component {
 public:
  /// The card at bar place `place`, with `slots` goods' places named "goods0", "goods1", ...
  OwnOrderCard(engine::Node root, int place, int slots);

  void OnOrderStateChange(bool isCompleted, bool firstLoad);
  void CustomerFinishAni();

  bool completed = false;

  Vec2 GoodsPosition() const { return goodss[0].icon.WorldPosition(); }

 protected:
  struct Goods {
    engine::Node holder;
    engine::Image icon;
    engine::Node sell;
    engine::Image sellIcon;
    engine::Node check;
  };

  /// Shows `goods` in the places (a place past them hides), each with its picture and level badge.
  void ShowGoods(const std::vector<int>& goods);
  /// Ticks the goods that the board holds, one piece for each good however often it is asked for, and whether it
  /// holds them all.
  bool MarkHeld(const std::vector<int>& goods);
  /// Badges the goods that the board does not hold and the shop's hot sale has in stock, from the shop's level.
  void MarkShopGoods(const std::vector<int>& goods);

  std::vector<Goods> goodss;
  engine::Button serveButton = Find("serveButton");
  engine::Node highLight = Find("highLight");
  engine::Skeleton flower = Find("flower");
  engine::Skeleton completeSpine = Find("completeSpine");
  bool serving = false;

 private:
  int place = 0;
};

}  // namespace orders
