// What the fair player chooses on the board from what it sees: which two pieces meet, which producers it taps, and
// which piece it sells for room.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "screen_view.h"

namespace autoplay {

/// Cells by the piece they show.
using PiecesById = std::map<int, std::vector<int>>;

struct MergeChoice {
  int piece = -1;
  int from = -1;
  int to = -1;
};

/// Two equal free pieces, or a free one onto a locked one, those on the way to an order's goods first; the goods
/// themselves are kept, as many as the cards ask. Pieces in `tried` are passed over.
std::optional<MergeChoice> BestMerge(const ScreenView& view, const PiecesById& free, const PiecesById& locked,
                                     const std::set<int>& tried);
/// The chains of the goods that the order cards ask for and that the free pieces on the board cannot yet make: two
/// pieces make one of the next level, so a good of level n takes 2^n of the lowest, and the pieces of its chain up to
/// its level count for as many.
std::set<int> ChainsStillShort(const ScreenView& view, const PiecesById& free);
/// The cells of the producers worth a tap now, leaving out those in `resting`: what gives for nothing (a chest), else
/// the producers of a chain still short, else, while no producer of a short chain rests, the others.
std::vector<int> ProducersToTap(const ScreenView& view, const PiecesById& free, const std::set<int>& resting);
/// The cell of the piece least worth keeping on a full board, -1 for none: a finished piece that no order asks for
/// goes first, then a producer below the best of its chain, then the lowest piece of a chain that no order wants,
/// then the lowest at all, and tools last. Pieces in `unsellable` are passed over.
int LeastWorthKeeping(const ScreenView& view, const PiecesById& free, const std::set<int>& unsellable);
/// The cell of a chest to put into storage when the board is full and nothing on it can be sold: one of the chest
/// that lies there in the most copies, leaving out the cells in `refused`; -1 for none.
int PieceToPark(const PiecesById& free, const std::set<int>& refused);

}  // namespace autoplay
