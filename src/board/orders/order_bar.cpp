/*
 * Gives the order cards what they share: prices and pictures of goods, the list of active cards,
 * scrolling of the bar and the pulse of a servable card. Running features supply their badges and
 * points through the Register functions, and the cards ask for them through the getters, which
 * fall back to empty or zero values when nothing was registered. That way the cards need no
 * knowledge of the features. The bar's own nodes are kept in run state, apart from the registry,
 * which lasts for the whole program.
 */
#include "board/orders/order_bar.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "board/orders/order.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util_scene.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/base/run_state.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "ui/widgets/scroll_view_nevigation.h"

namespace orders {
namespace {

/// A servable card's button swells this much, back and forth.
constexpr float kServeSwell = 1.15f;
constexpr float kServeSwellSeconds = 0.4f;
constexpr float kServeSwellDelay = 0.1f;

// Each part has its own flag, because a registered value may leave its functions empty and so
// cannot show by itself that it was set.
struct Registered {
  CardPoints points;
  bool set = false;
  LadderBadge ladder;
  bool ladderSet = false;
  PriceBadge price;
  bool priceSet = false;
};

// Registered at static initialisation, before any run, and never changed afterwards: not run state.
Registered& Registry() {
  // Created on the first call, so a feature in another source file can register during static
  // initialisation whatever the order in which the files are initialised.
  static Registered registered;
  return registered;
}

}  // namespace

BarState& Bar() { return engine::RunState<BarState>(); }

// Follows the order of the children in the bar. Before the bar's content exists the list is empty.
std::vector<Order*> ActiveCards() {
  std::vector<Order*> cards;
  if (!Bar().content) return cards;
  for (const engine::Node& child : Bar().content.Children()) {
    if (!child.Active()) continue;
    if (Order* card = child.Get<Order>()) cards.push_back(card);
  }
  return cards;
}

int PriceOf(const std::vector<int>& goods) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  int price = 0;
  for (const int id : goods) {
    // An id that the catalogue does not know adds nothing to the price.
    if (catalogue.Has(id)) price += catalogue.GetInfo(id).price;
  }
  return price;
}

int PriceOf(const Json& goods) { return PriceOf(goods.Ints()); }

std::string PieceSprite(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  if (catalogue.Has(id) && !catalogue.GetInfo(id).sprite.empty()) return catalogue.GetInfo(id).sprite;
  return fmt::format("Piece/{}", id);
}

void ShowLevelBadge(const engine::Node& goodsIcon, int id) {
  // An icon without a badge node is left alone, so this can be called for any goods icon.
  const engine::Image badge = goodsIcon ? goodsIcon.TryFind("levelBadge") : engine::Node{};
  if (!badge) return;
  const std::string key = fmt::format("PieceBadge/{}", id);
  // Only the shared pictures carry a badge to cover; a catalogue picture of its own has none.
  const bool shown = PieceSprite(id) == fmt::format("Piece/{}", id) && engine::HasPicture(key);
  if (shown) badge.SetSprite(key);
  badge.SetActive(shown);
}

std::string EventIcon() {
  const std::string& icon = GameUtil::Values().eventIcon;
  return icon.empty() ? "Icon/token" : icon;
}

// Returns true so that a registration can initialise a static variable. A second one throws
// instead of silently replacing the first.
bool RegisterCardPoints(CardPoints points) {
  Registered& registered = Registry();
  if (registered.set) throw std::logic_error("the order cards' points are registered twice");
  registered.points = std::move(points);
  registered.set = true;
  return true;
}

EventPoints CurrentEventPoints() {
  const CardPoints& points = Registry().points;
  return points.now ? points.now() : EventPoints();
}

int EventPointFlights() {
  const CardPoints& points = Registry().points;
  return points.flights ? points.flights() : 0;
}

bool RegisterLadderBadge(LadderBadge badge) {
  Registered& registered = Registry();
  if (registered.ladderSet) throw std::logic_error("the order cards' ladder badge is registered twice");
  registered.ladder = std::move(badge);
  registered.ladderSet = true;
  return true;
}

int LadderPoints(int price) {
  const LadderBadge& badge = Registry().ladder;
  return badge.points ? badge.points(price) : 0;
}

std::string LadderIcon() { return Registry().ladder.icon; }

bool RegisterPriceBadge(PriceBadge badge) {
  Registered& registered = Registry();
  if (registered.priceSet) throw std::logic_error("the order cards' price badge is registered twice");
  registered.price = std::move(badge);
  registered.priceSet = true;
  return true;
}

// Null means that no feature registered a badge. Otherwise the pointer leads into the static
// registry and stays valid.
const PriceBadge* RegisteredPriceBadge() { return Registry().priceSet ? &Registry().price : nullptr; }

engine::Node EventPointTarget() {
  const CardPoints& points = Registry().points;
  return points.target ? points.target() : engine::Node{};
}

std::optional<std::string> RunningActivity() {
  const Json activity = GameData::PlayerData()["Activity"];
  const std::string type = activity["type"].String();
  const int step = activity["step"].Int(-1);
  // A missing step reads as -1 and counts as not running. With a table of 5 steps, 0 to 4 are
  // running and 5 means the activity has been completed.
  if (step < 0 || step >= GameConfig::Table().activityTable[type].Size()) return std::nullopt;
  return type;
}

void Navigate(int index, float seconds, engine::Action then) {
  ui::ScrollViewNevigation* nav = Bar().nav.Get();
  const int rows = Bar().content ? Bar().content.ChildCount() : 0;
  // Without a bar to scroll, `then` still runs at once, so a caller that continues its work there
  // is not left waiting.
  if (!nav || rows == 0) {
    if (then) then();
    return;
  }
  // Callers may pass an index beyond the end: with 6 rows, 7 becomes 5.
  nav->Navigate(std::clamp(index, 0, rows - 1), seconds, then);
  // A jump has no tween to wait for.
  if (seconds <= 0 && then) then();
}

// Does not stop a pulse that is already running. Order::OnOrderStateChange kills the button's
// tweens before it calls this, which keeps two pulses from working on one button.
void ShowServable(const engine::Button& serveButton, const engine::Node& highLight, bool servable) {
  if (servable) {
    // The swell starts from the present scale, so a button stopped halfway through a pulse is
    // first put back to 1.
    serveButton.SetScale(1);
    engine::ScaleTo(serveButton, kServeSwell, kServeSwellSeconds)
        .Eased(engine::Ease::kOutQuad)
        .Delayed(kServeSwellDelay)
        .Yoyo();
  }
  serveButton.SetActive(servable);
  highLight.SetActive(servable);
}

}  // namespace orders
