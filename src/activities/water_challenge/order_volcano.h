// The water challenge's order on the board: a card at its own place of the order bar with a start button before the
// match, and during a round the round's goods, their coins, the round and its countdown, and a serve button once the
// board holds every good.
#pragma once

#include <vector>

#include "board/orders/own_order_card.h"
#include "engine/scene/widgets.h"

namespace OrderVolcano {

inline constexpr int kOrderBarPlace = 8;
inline constexpr const char* kName = "volcanoOrder";

/// Whether its widget is on the board now.
bool Active();
/// Whether the board holds every good of its order.
bool Completed();
/// Whether its order asks for that piece.
bool CheckChessExistOrderList(int id);
/// Re-checks the board and switches the widget between waiting and ready to serve.
void CheckOrderVolcanoState();
/// The round's order, from the save.
void UpdateOrderGoods();
/// The start button alone.
void BeforeStart();
/// The widget hides.
void OrderEnd();

}  // namespace OrderVolcano

class OrderVolcanoWidget final : public orders::OwnOrderCard {
 public:
  static constexpr int kGoodsSlots = 2;

  explicit OrderVolcanoWidget(engine::Node root);

  bool CheckOrderComplete();
  void UpdateOrderGoods();
  void BeforeStart();
  /// The serve button: only for a round that runs before its deadline and whose goods are all on the board.
  void OrderServeBegin();
  /// The last good has arrived.
  void OrderServeFinish();
  void OrderEnd();
  void RefreshTime();

  int price = 0;
  /// The goods of the order being served, kept while the next round's are already drawn.
  std::vector<int> servedGoods;

 protected:
  void OnTick() override { RefreshTime(); }

 private:
  engine::Button startButton = Find("startButton");
  engine::Label cdText = Find("cdText");
  engine::Label progress = Find("progress");
  engine::Node beginPanel = Find("beginPanel");
  engine::Label priceTxt = Find("priceTxt");
};

namespace ChessBoard {

/// Shows the challenge's widget and its main-screen button inside the day's window and draws the state of "step".
void CheckVolcanoOrderState();
/// The board gives up the served order's goods; the last flight finishes the hand-in.
void CollectChess(OrderVolcanoWidget& order);

}  // namespace ChessBoard
