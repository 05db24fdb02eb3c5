// Bingo's card: which cells can be handed in, what a hand-in pays, the hand-in itself with its lines, its full card
// and, after the last card, the town's decoration. The page shows the card and forwards the taps.
#pragma once

#include <array>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/json/json.h"

namespace BingoCard {

inline constexpr int kSide = 5;
inline constexpr int kCells = kSide * kSide;
/// A select chest for each line that a hand-in completes, two advanced ones for the full card.
inline constexpr int kLineReward = 6200;
inline constexpr int kCardReward = 6300;
inline constexpr int kCardRewardCount = 2;
/// The town's decoration spot of bingo.
inline constexpr int kRenovateSlot = 3;
/// From a full card to the curtain (or the story).
inline constexpr float kCurtainDelay = 2;

/// The filled count of each line through a cell, with the cell itself counted: row, column, main diagonal,
/// anti-diagonal, and the whole card. A line through the cell is complete at 5, the card at 25.
using LineCounts = std::array<int, 5>;

struct Preview {
  int index = -1;
  int id = 0;     ///< The piece that the cell wants.
  int price = 0;  ///< Its coins.
  Json rewards;   ///< The chests of the lines and of the card that the hand-in completes.
  LineCounts count{};
  bool enough = false;  ///< A matching piece is on the board.
};

/// The cards of the table; an empty array while no bingo has started.
Json Cards();
/// The piece that cell `index` of the current card wants; 0 outside the card.
int WantedPiece(const Json& node, int index);
/// The filled cells of the card.
int FilledCount(const Json& state);
/// The line counts of handing in `index` on `state`.
LineCounts CountLines(const Json& state, int index);
/// What handing in cell `index` would pay.
Preview PreviewCell(int index, bool enough);
/// Whether the board holds that piece unlocked and without a running cooldown.
bool CheckSubmit(int pieceId);
/// The first such cell of the board, in cell order.
std::optional<int> FindPiece(int pieceId);

enum class Outcome { kNothing, kFilled, kCardFull, kAllCards };
/// Hands the cell in: the piece is found first, and without one (or with the cell already filled) nothing is paid
/// and nothing changes. Then it pays the coins and the chests, takes the piece off the board, fills the cell and its
/// lines and, on a full card, deals the next card behind the curtain; after the last card the town gets bingo's
/// decoration and its story. Saves.
Outcome Submit(const Preview& preview, Vec2 from = {});
/// The player opens the card behind the curtain.
void OpenNextCard();

}  // namespace BingoCard
