/*
 * Builds one snapshot of the screen from the engine's probe and answers questions about it, with
 * the catalogue telling which piece a picture shows. ReadScreen works in a fixed order: the
 * tappable controls come first and fill controlRects and cellRects, then the red dots and the
 * pictures are placed by those rectangles. The lookups on ScreenView read that snapshot alone, so
 * it must be read again after the screen changes. The functions on piece ids go to the catalogue
 * instead and need no screen.
 */
#include "screen_view.h"

#include <fmt/core.h>

#include <unordered_map>

#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "engine/platform/probe.h"
#include "support/game_probe.h"

namespace autoplay {
namespace {

/// Every piece picture of the catalogue and the piece it shows.
const std::unordered_map<std::string, int>& PieceOfPicture() {
  // Built on the first call that finds the catalogue filled and kept from then on; while it stays
  // empty, each call tries again.
  static std::unordered_map<std::string, int> pieces;
  if (pieces.empty()) {
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    for (int chain = 0; chain < catalogue.ChainCount(); ++chain) {
      const std::vector<ItemDatabase::ItemInfo>& items = catalogue.itemsDatabases[static_cast<size_t>(chain)].items;
      for (size_t level = 0; level < items.size(); ++level) {
        // Level 4 of chain 3 becomes 304. Items without a picture are left out, and emplace keeps
        // the first entry, so a picture shared by two pieces stands for the one in the lower
        // chain, or at the lower level of the same chain.
        if (!items[level].sprite.empty()) pieces.emplace(items[level].sprite, chain * 100 + static_cast<int>(level));
      }
    }
  }
  return pieces;
}

bool Inside(const engine::Rect& rect, engine::Vec2 point) {
  return point.x >= rect.min.x && point.x <= rect.max.x && point.y >= rect.min.y && point.y <= rect.max.y;
}

/// The tutorial's pointing hand.
constexpr std::string_view kHand = "Story/hand";
/// The half mask over a locked piece.
constexpr std::string_view kLockMask = "Board/half_mask";
/// A piece in a bubble: it moves, but merges with nothing until the bubble is broken or pops.
constexpr std::string_view kBubble = "Board/bubble";

}  // namespace

int ScreenView::CellAt(engine::Vec2 point) const {
  // Edges count as inside and the map runs by cell number, so a point on an edge shared by two
  // cells goes to the lower number.
  for (const auto& [cell, rect] : cellRects) {
    if (Inside(rect, point)) return cell;
  }
  return -1;
}

std::optional<Seen> ScreenView::PieceOn(const std::string& control) const {
  const auto rect = controlRects.find(control);
  if (rect == controlRects.end()) return std::nullopt;
  // The drawn piece's centre must lie in the control, not the other way round; with several
  // inside, the first in picture order is returned.
  for (const auto& [piece, drawn] : pieces) {
    if (Inside(rect->second, drawn.Center())) return piece;
  }
  return std::nullopt;
}

bool ScreenView::Has(std::string_view control) const { return Find(control).has_value(); }

std::optional<std::string> ScreenView::Find(std::string_view name) const {
  // "detailBtn#1" names the second one shown, so its place is compared with the target's; a bare name takes the first.
  const bool placed = name.find('#') != std::string_view::npos;
  for (const std::string& target : controls) {
    // For a bare name the number is cut off the target before comparing, but the target is
    // returned whole: if the first of two "claimBtn" is covered, a search for "claimBtn" returns
    // the path with "#1", which still names the right one.
    const std::string_view path =
        placed ? std::string_view(target) : std::string_view(target).substr(0, target.find('#'));
    // The slash makes the name match a whole last part of the path: "rewardBtn" does not find
    // "allRewardBtn".
    if (path == name || path.ends_with("/" + std::string(name))) return target;
  }
  return std::nullopt;
}

bool ScreenView::Dotted(std::string_view name) const {
  const std::optional<std::string> control = Find(name);
  // The numbered target is looked up, so a dot on a second control of the same path does not count
  // for the first.
  return control && dotted.contains(*control);
}

bool ScreenView::Shows(std::string_view text) const {
  for (const std::string& shown : texts) {
    if (shown.find(text) != std::string::npos) return true;
  }
  return false;
}

ScreenView ReadScreen() {
  ScreenView view;
  std::map<int, engine::Rect>& cellRects = view.cellRects;
  float gridTop = 1e9f;
  // A path that several shown controls share is told apart by its place among them, as a tap target says it.
  std::map<std::string, int> seenPaths;
  engine::probe::Shown shown = engine::probe::ShownScreen();
  for (const engine::probe::ShownControl& control : shown.controls) {
    // Counted before covered and disabled controls are skipped, so a control keeps its place among
    // all those shown: with the first of three covered, the others are still "#1" and "#2".
    const int index = seenPaths[control.path]++;
    if (control.covered || !control.interactable) continue;
    std::string target = index ? fmt::format("{}#{}", control.path, index) : control.path;
    view.controlRects[target] = control.rect;
    // The move empties target, so it has to come after the rectangle is stored under it.
    view.controls.push_back(std::move(target));
    if (control.name.starts_with("cell") && control.path.find("ChessBoard/") != std::string::npos) {
      const int cell = std::stoi(control.name.substr(4));
      cellRects[cell] = control.rect;
      // The cell is entered as empty here; the pictures below fill it in. A cell that cannot be
      // tapped gets no entry at all.
      view.cells[cell] = std::nullopt;
      gridTop = std::min(gridTop, control.rect.min.y);
    }
  }
  view.area = test::game::CurrentArea();
  view.windows = test::game::OpenWindows();
  view.texts = std::move(shown.texts);
  view.blocked = shown.blocked;
  // A dot sits on its button's top right corner, partly outside it: its middle is within a dot's width of the button.
  for (const engine::Rect& dot : shown.redDots) {
    const engine::Vec2 middle = dot.Center();
    // The dot's width widens the button to the right and upwards only. For a button at x 100 to
    // 200 and y 50 to 90 with a dot 20 wide, the dot's middle may lie at x 100 to 220 and y 30 to
    // 90. One dot can mark several controls that lie close together.
    const float reach = dot.max.x - dot.min.x;
    for (const auto& [control, rect] : view.controlRects) {
      if (middle.x >= rect.min.x && middle.x <= rect.max.x + reach && middle.y >= rect.min.y - reach &&
          middle.y <= rect.max.y) {
        view.dotted.insert(control);
      }
    }
  }
  const auto& pieces = PieceOfPicture();
  for (const engine::probe::ShownPicture& picture : shown.pictures) {
    if (picture.key == kHand) view.hand = picture.rect.Center();
    // The mask and the bubble are pictures of their own, matched to a cell by their centre, so
    // their order relative to the piece's picture does not matter.
    if (picture.key == kLockMask) {
      if (const int cell = view.CellAt(picture.rect.Center()); cell >= 0) view.locked.insert(cell);
    }
    if (picture.key == kBubble) {
      if (const int cell = view.CellAt(picture.rect.Center()); cell >= 0) view.bubbled.insert(cell);
    }
    const auto piece = pieces.find(picture.key);
    if (piece == pieces.end()) continue;
    view.pieces.emplace_back(Seen{piece->second}, picture.rect);
    const engine::Vec2 center = picture.rect.Center();
    // A piece outside the tappable cells and not above the grid, as on a window, stays in
    // view.pieces alone. Without tappable cells gridTop is still 1e9 and every piece would pass as
    // wanted, hence the test for empty cellRects.
    bool inCell = false;
    for (const auto& [cell, rect] : cellRects) {
      if (Inside(rect, center)) {
        view.cells[cell] = Seen{piece->second};
        inCell = true;
        break;
      }
    }
    // Above the grid, a piece picture is on an order card.
    if (!inCell && !cellRects.empty() && center.y < gridTop) view.wanted.push_back(Seen{piece->second});
  }
  return view;
}

PieceKind KindOf(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  const int chain = id / 100;
  if (chain < 0 || chain >= catalogue.ChainCount()) return PieceKind::kProduct;
  switch (catalogue.itemsDatabases[static_cast<size_t>(chain)].type) {
    case ItemDatabase::Type::Producer:
      return PieceKind::kProducer;
    case ItemDatabase::Type::Currency:
      return PieceKind::kCurrency;
    case ItemDatabase::Type::Tool:
      return PieceKind::kTool;
    case ItemDatabase::Type::Product:
      break;
  }
  return PieceKind::kProduct;
}

int ChainLength(int chain) { return GameConfig::Database().groupDatabase.ChainLength(chain); }

namespace {

// The box data of a piece, or null when the chain or level is not in the catalogue or the item has
// no box. Id 307 is looked up as chain 3, level 7. The pointer leads into the catalogue itself, so
// the caller must not free it.
const ItemDatabase::BoxInfo* BoxOf(int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  const int chain = id / 100;
  if (chain < 0 || chain >= catalogue.ChainCount()) return nullptr;
  const std::vector<ItemDatabase::ItemInfo>& items = catalogue.itemsDatabases[static_cast<size_t>(chain)].items;
  const size_t level = static_cast<size_t>(id % 100);
  if (level >= items.size() || !items[level].boxInfo) return nullptr;
  return &*items[level].boxInfo;
}

}  // namespace

std::set<int> ChainsMadeBy(int id) {
  std::set<int> chains;
  if (const ItemDatabase::BoxInfo* box = BoxOf(id)) {
    // A set counts a chain once: products 401 and 402 both add chain 4. A piece without a box
    // gives an empty set.
    for (const ItemDatabase::ProductId& product : box->products) chains.insert(product.id / 100);
  }
  return chains;
}

bool CostsNoEnergy(int id) {
  const ItemDatabase::BoxInfo* box = BoxOf(id);
  // A piece without a box gives false, so false does not mean that it is a producer that costs
  // energy.
  return box && (box->special || box->freeEnergy);
}

bool IsChest(int id) {
  const ItemDatabase::BoxInfo* box = BoxOf(id);
  return box && box->special;
}

}  // namespace autoplay
