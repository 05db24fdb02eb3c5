// One order card of the bar: the customer, the goods with a tick on each that the board holds, the coins it pays,
// its reward and the badges of the running events. When every good is on the board the card turns complete and its
// serve button pulses; serving pays out and sends the goods flying to the card (order_serve.cpp).
#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/base/scope.h"
#include "engine/json/json.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

class Order final : public engine::Component {
 public:
  /// The energy a community gift gives, one of them at random.
  static constexpr std::array<int, 3> kEnergyGift = {15, 20, 30};
  static constexpr int kGoodsPositions = 3;

  explicit Order(engine::Node root);

  // ---- What the bar calls ----

  /// Shows the saved order of the slot; may add an activity token to its reward and decide its card pack.
  void Init(int slot);
  /// Ticks each good that the board holds; true when every good is ticked.
  bool CheckOrderComplete();
  /// Switches between waiting and complete.
  void OnOrderStateChange(bool isCompleted, bool firstLoad);
  /// The shop badge on the missing goods that the board shop sells.
  void CheckOrderInShop();
  void ShowHideReward();
  void ShowHideEventPoint(bool show);
  void ShowHideEventMultiple(bool show);
  /// The registered price badge, on a card of its price.
  void ShowHidePriceBadge(bool show);
  /// The ladder badge: the points that serving the card pays the registered feature, hidden at none.
  void RefreshLadderBadge();
  void CheckCardPack();
  /// The decoration-event points of an order's price.
  static int CalculateEventPoint(int coin);

  // ---- The customer ----

  void PlayCustomerIn();
  void PlayCustomerLeave();
  void CustomerAppearAni(bool appear);
  void CustomerFinishAni();
  void StopOrderAni();

  // ---- Serving ----

  void OrderServeBegin();
  /// The last good has arrived: the customer leaves, the card goes back to the pool and the slot is refilled.
  void OrderServeFinish();

  int index = -1;
  bool completed = false;
  int price = 0;
  int cardRare = -1;
  std::string customer;
  /// Served: the card takes no more checks, taps or animations until it is back in the pool.
  bool served = false;

  /// Shown and pulsing while the order is complete.
  engine::Button serveButton = Find("serveButton");

  /// The goods whose tick shows, and the goods the order asks for.
  std::pair<int, int> Progress() const;

  /// Where the goods and the payouts fly from and to.
  Vec2 GoodsPosition() const;
  engine::Node FirstGoodsIcon() const { return goodss[0].icon; }
  engine::Node RewardIcon() const { return rewardIcon; }
  engine::Node ServeButton() const { return serveButton; }

 private:
  struct Goods {
    engine::Node holder;
    engine::Image icon;  ///< A button showing the piece; a tap opens its detail.
    engine::Node sell;   ///< The shop badge; its picture is switched apart.
    engine::Image sellIcon;
    engine::Node check;
  };

  void AddActivityToken();
  void RefreshButtonVisible();
  void RefreshByVideo();
  /// The community or card order's new wish, once its video has been watched.
  void RefreshAfterVideo(int slot);
  void ShowEventBadge();
  void FinishServe();
  Goods GoodsAt(int position) const;
  Json Record() const;

  engine::Button refreshButton = Find("refreshButton");
  engine::Image tray = Find("tray");
  std::array<Goods, kGoodsPositions> goodss;
  engine::Skeleton spine = Find("spine");
  engine::Skeleton completeSpine = Find("completeSpine");
  engine::Node rewardPanel = Find("rewardPanel");
  engine::Image rewardIcon = Find("rewardIcon");
  engine::Label rewardNum = Find("rewardNum");
  engine::Node eventPanel = Find("eventPanel");
  engine::Image eventIcon = Find("eventIcon");
  engine::Label eventPoint = Find("eventPoint");
  engine::Node eventMultiple = Find("eventMultiple");
  engine::Node pricePanel = Find("pricePanel");
  engine::Label priceTxt = Find("priceTxt");
  engine::Image priceBadge = Find("priceBadge");
  engine::Node specialPanel = Find("specialPanel");
  engine::Button specialRewardBtn = Find("specialRewardBtn");
  engine::Node highLight = Find("highLight");
  engine::Skeleton flower = Find("flower");
  engine::Label ladderBadge = Find("ladderBadge");
  engine::Image ladderBadgeIcon = Find("ladderBadgeIcon");
  engine::Button btn_cardBag = Find("btn_cardBag");
  engine::Image cardBagIcon = Find("cardBagIcon");

  /// The customer's animations: the customer's name followed by these.
  const std::string appearAnimation = "_appear";
  const std::string finishAnimation = "_finish";
  const std::string leaveAnimation = "_leave";
  const std::string repeatAnimation = "_loop";

  bool loadFinished = false;
  engine::Tween servePulse;
  /// Whether the customer's rig is the current order's (a later `Init` starts a new load).
  int loadTicket = 0;
};
