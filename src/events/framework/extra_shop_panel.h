// An event's extra shop, a panel inside its page: the packs of the player's recharge band, each a card of catalogue
// rewards (board pieces with a button to their detail), its price and its buy button, which greys once the pack's
// purchase limit is reached; a free pack's button claims it instead. The layout names each card "goods0", "goods1",
// ..., with its reward cells "cell0", ... (each "icon", "count" and "info") in "goodsPanel", its "price" and its
// "payBtn".
#pragma once

#include <functional>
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
  /// A free pack: its button runs this instead of a purchase, and its price reads "免费".
  std::function<void()> claim;
};

class ExtraShopPanel final : public engine::Component {
 public:
  using Component::Component;

  /// How the cards draw a reward and whether it gets a detail button, for an event whose packs hold its own pieces;
  /// by default the catalogue's picture, and the detail of a board piece. Before `Fill`.
  void SetRewardLook(std::function<engine::Sprite(int id)> sprite, std::function<bool(int id)> detail);
  /// Fills the cards once; those past the rows hide. The buy buttons start the purchase of their goods.
  void Fill(const std::vector<ExtraShopRow>& rows);
  bool Filled() const { return filled; }
  /// Each limited card's button takes purchases only while its count (by shown row) is below its limit.
  void UpdateBuyState(const std::vector<int>& bought);
  engine::Button PayButton(int row) const;

 private:
  std::vector<ExtraShopRow> shown;
  std::function<engine::Sprite(int id)> spriteOf;
  std::function<bool(int id)> hasDetail;
  bool filled = false;
};

/// Whether a reward id is a board piece, whose detail can be shown, rather than a currency, pack or pass.
bool IsBoardPiece(int id);

}  // namespace events
