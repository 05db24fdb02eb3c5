// The order bar's run state and the parts of its layout, shared by the files of the orders. Not for other features:
// they go through order_controller.h.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/scope.h"
#include "engine/json/json.h"
#include "engine/scene/widgets.h"

class Order;

namespace ui {
class ScrollViewNevigation;
}

namespace orders {

/// The lollipop activity's token is a board piece of its own.
inline constexpr int kLollipopPiece = 3500;
/// From this level the board shop sells the goods that orders miss.
inline constexpr int kShopBadgeLevel = 7;

struct BarState : engine::Owner {
  engine::Node bar;           ///< The "OrderBar" layout in the board's order panel.
  engine::ScrollView scroll;  ///< The bar's horizontal list.
  engine::Node content;       ///< The cards, after the fixed places.
  engine::Node emptyTip;      ///< When the level's starter orders are used up and no card is left.
  engine::Template orderPre;  ///< The pooled order card.
  engine::Ref<ui::ScrollViewNevigation> nav;
  std::array<engine::Ref<Order>, 8> orders;  ///< One card per slot, none where the slot has none.
  bool loadFinished = false;
  int childCount = 0;
};

BarState& Bar();

/// The cards that stand on the bar now, in bar order.
std::vector<Order*> ActiveCards();

/// The sum of the catalogue prices of a goods list.
int PriceOf(const Json& goods);
int PriceOf(const std::vector<int>& goods);
/// The catalogue picture of a piece.
std::string PieceSprite(int id);
/// Shows the piece's level in the goods icon's readable badge, over the one drawn on its picture; hides the badge for
/// a piece that has no level to show.
void ShowLevelBadge(const engine::Node& goodsIcon, int id);
/// The picture of the badge's points.
std::string EventIcon();

/// What the cards' points badge shows now: whether a card shows it, whether a serve adds points, and whether they count
/// double.
struct EventPoints {
  bool shown = false;
  bool counts = false;
  bool doubled = false;
};
/// The feature whose points the cards' badge shows, registered from its folder with `SHELLBAY_CARD_POINTS`; adding
/// the points at a serve is its own, through the order-served hook.
struct CardPoints {
  std::function<EventPoints()> now;
  /// How many tokens a serve flies to the feature's counter.
  std::function<int()> flights;
  /// The counter on the board that the tokens fly to; a null node flies none.
  std::function<engine::Node()> target;
};
/// Sets the badge's feature; a second one is a programming error and throws. True, for a static.
bool RegisterCardPoints(CardPoints points);
/// Nothing shows or counts while no feature is registered.
EventPoints CurrentEventPoints();
int EventPointFlights();
/// Where the served order's tokens fly: the registered feature's counter, or a null node.
engine::Node EventPointTarget();

/// The cards' ladder badge: the feature that pays points for each order of the bar served, registered from its folder
/// with `SHELLBAY_LADDER_BADGE`, shows them on the cards; paying them is its own, through the order-served hook.
struct LadderBadge {
  /// The points that an order of `price` coins pays now; 0 hides the badge.
  std::function<int(int price)> points;
  /// The badge's picture.
  std::string icon;
};
/// Sets the badge's feature; a second one is a programming error and throws. True, for a static.
bool RegisterLadderBadge(LadderBadge badge);
/// The registered feature's points for an order of `price` coins; 0 while none is registered.
int LadderPoints(int price);
/// The registered badge's picture; empty while none is registered.
std::string LadderIcon();

/// The cards' price badge: the feature whose reward comes with every order from a price on, registered from its
/// folder with `SHELLBAY_PRICE_BADGE`, marks those cards with its picture; paying is its own, through the order-served
/// hook.
struct PriceBadge {
  /// The least price of a card that shows the badge.
  int minPrice = 0;
  /// The badge's picture.
  std::string icon;
  /// Whether a card that is set up now shows it (its window runs, the player's level reaches it).
  std::function<bool()> runs;
};
/// Sets the badge's feature; a second one is a programming error and throws. True, for a static.
bool RegisterPriceBadge(PriceBadge badge);
/// The registered badge, or null.
const PriceBadge* RegisteredPriceBadge();

/// Whether the board activity runs a stage now, and its type.
std::optional<std::string> RunningActivity();

/// Scrolls the bar so that its child `index` (the last one, when there are fewer) comes to the middle, after 0.1 s
/// and over `seconds`, then runs `then`.
void Navigate(int index, float seconds, engine::Action then = {});

/// A card's serve button and highlight show while its order can be served, the button swelling back and forth.
void ShowServable(const engine::Button& serveButton, const engine::Node& highLight, bool servable);

}  // namespace orders

#define SHELLBAY_CARD_POINTS(...)                                                              \
  [[maybe_unused]] static const bool kCardPointsRegistered = ::orders::RegisterCardPoints([] { \
    ::orders::CardPoints points __VA_ARGS__;                                                   \
    return points;                                                                             \
  }())

#define SHELLBAY_LADDER_BADGE(...)                                                               \
  [[maybe_unused]] static const bool kLadderBadgeRegistered = ::orders::RegisterLadderBadge([] { \
    ::orders::LadderBadge badge __VA_ARGS__;                                                     \
    return badge;                                                                                \
  }())

#define SHELLBAY_PRICE_BADGE(...)                                                              \
  [[maybe_unused]] static const bool kPriceBadgeRegistered = ::orders::RegisterPriceBadge([] { \
    ::orders::PriceBadge badge __VA_ARGS__;                                                    \
    return badge;                                                                              \
  }())
