// An event's extra shop, a panel inside its page: the packs of the player's recharge band, each a card of catalogue
// rewards (board pieces with a button to their detail), its price and its buy button, which greys once the pack's
// purchase limit is reached. The layout names each card "goods0", "goods1", ..., with its reward cells "cell0", ...
// (each "icon", "count" and "info") in "goodsPanel", its "price" and its "payBtn".
#pragma once

#include <vector>

#include "config_tables/rewards.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace events {

struct ExtraShopRow {
  std::vector<NetApis::Reward> rewards;
  int goodsId = 0;
  int price = 0;
  /// How often it may be bought in the event; 0 or less for no limit.
  int limit = 0;
};

class ExtraShopPanel final : public engine::Component {
 public:
  using Component::Component;

  /// Fills the cards once; those past the rows hide. The buy buttons start the purchase of their goods.
  void Fill(const std::vector<ExtraShopRow>& rows);
  bool Filled() const { return filled; }
  /// Each limited card's button takes purchases only while its count (by shown row) is below its limit.
  void UpdateBuyState(const std::vector<int>& bought);
  engine::Button PayButton(int row) const;

 private:
  std::vector<ExtraShopRow> shown;
  bool filled = false;
};

/// Whether a reward id is a board piece, whose detail can be shown, rather than a currency, pack or pass.
bool IsBoardPiece(int id);

}  // namespace events
