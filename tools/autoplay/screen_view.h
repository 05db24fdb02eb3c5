// What the player reads off the screen: the controls it may tap, and on the board which piece each cell shows and
// which goods the order cards ask for. Pieces are known by their pictures, as a person knows them by their look.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace autoplay {

/// A piece as its picture tells it: chain x 100 + level.
struct Seen {
  int id = -1;
  int Chain() const { return id / 100; }
  int Level() const { return id % 100; }
  bool operator==(const Seen&) const = default;
};

enum class PieceKind { kProduct, kProducer, kCurrency, kTool };

struct ScreenView {
  std::string area;
  std::vector<std::string> windows;
  std::vector<std::string> controls;  ///< Paths of what can be tapped now.
  std::vector<std::string> texts;
  bool blocked = false;
  /// Cells that can be tapped, by cell number, with the piece drawn in them (none for an empty or sanded cell).
  std::map<int, std::optional<Seen>> cells;
  std::map<int, engine::Rect> cellRects;
  /// Cells whose piece lies under a web: it can be merged into, not moved or used.
  std::set<int> locked;
  /// Cells whose piece floats in a bubble: it merges with nothing.
  std::set<int> bubbled;
  /// Where the tutorial's hand points, when it shows.
  std::optional<engine::Vec2> hand;
  /// The goods on the order cards, in card order.
  std::vector<Seen> wanted;
  /// Where each control that can be tapped stands, by its tap target.
  std::map<std::string, engine::Rect> controlRects;
  /// Controls that carry a red dot: something new lies behind them.
  std::set<std::string> dotted;
  /// Every piece picture on the screen, on the board, the cards or a window, with where it is drawn.
  std::vector<std::pair<Seen, engine::Rect>> pieces;

  bool Has(std::string_view control) const;
  /// The first control whose path ends in `name`, as a tap target.
  std::optional<std::string> Find(std::string_view name) const;
  bool Shows(std::string_view text) const;
  /// Whether the first control whose path ends in `name` shows a red dot.
  bool Dotted(std::string_view name) const;
  /// The tappable cell under a point; -1 for none.
  int CellAt(engine::Vec2 point) const;
  /// The piece drawn at the centre of a control; none when no piece picture is there.
  std::optional<Seen> PieceOn(const std::string& control) const;
};

ScreenView ReadScreen();
/// The piece's kind by its chain; a piece the catalogue lacks counts as a product.
PieceKind KindOf(int id);
/// The catalogue's length of a chain.
int ChainLength(int chain);
/// The chains whose pieces a producer gives, as a player learns them from what comes out of it.
std::set<int> ChainsMadeBy(int id);
/// Whether a producer gives without energy: a chest, or one that needs none.
bool CostsNoEnergy(int id);
/// Whether it is a chest: it gives its pieces for nothing, a set number of them, and is gone.
bool IsChest(int id);

}  // namespace autoplay
