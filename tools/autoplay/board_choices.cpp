#include "board_choices.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace autoplay {
namespace {

bool MakesAny(int producer, const std::set<int>& chains) {
  const std::set<int> made = ChainsMadeBy(producer);
  return std::any_of(made.begin(), made.end(), [&](int chain) { return chains.contains(chain); });
}

}  // namespace

std::optional<MergeChoice> BestMerge(const ScreenView& view, const PiecesById& free, const PiecesById& locked,
                                     const std::set<int>& tried) {
  std::map<int, size_t> wantedCount;
  std::map<int, int> wantedLevel;
  for (const Seen& goods : view.wanted) {
    ++wantedCount[goods.id];
    wantedLevel[goods.Chain()] = std::max(wantedLevel[goods.Chain()], goods.Level());
  }
  std::optional<MergeChoice> best;
  int bestScore = -1;
  for (const auto& [id, cells] : free) {
    const auto lockedCells = locked.find(id);
    const bool intoLocked = lockedCells != locked.end();
    // The goods an order asks for are kept, as many as it asks.
    const size_t keep = wantedCount.contains(id) ? wantedCount[id] : 0;
    if (cells.size() < keep + (intoLocked ? 1 : 2) || tried.contains(id)) continue;
    if (id % 100 + 1 >= ChainLength(id / 100)) continue;
    int score = 1;
    if (const auto want = wantedLevel.find(id / 100); want != wantedLevel.end() && id % 100 < want->second) score = 3;
    if (KindOf(id) == PieceKind::kProducer) score = 2;
    // Freeing a locked piece gains a piece: it goes before a plain merge of the same worth.
    if (intoLocked) score += 1;
    if (score > bestScore) {
      best = MergeChoice{id, cells[0], intoLocked ? lockedCells->second.front() : cells[1]};
      bestScore = score;
    }
  }
  return best;
}

std::set<int> ChainsStillShort(const ScreenView& view, const PiecesById& free) {
  std::map<int, int64_t> needed;
  std::map<int, int> highest;
  for (const Seen& goods : view.wanted) {
    needed[goods.Chain()] += int64_t{1} << goods.Level();
    highest[goods.Chain()] = std::max(highest[goods.Chain()], goods.Level());
  }
  std::set<int> shortChains;
  for (const auto& [chain, units] : needed) {
    int64_t held = 0;
    for (const auto& [id, cells] : free) {
      if (id / 100 == chain && id % 100 <= highest[chain]) held += static_cast<int64_t>(cells.size()) << (id % 100);
    }
    if (held < units) shortChains.insert(chain);
  }
  return shortChains;
}

std::vector<int> ProducersToTap(const ScreenView& view, const PiecesById& free, const std::set<int>& resting) {
  // A person taps first what gives for nothing, then the producers whose pieces the orders still lack, and the
  // others only when none of those rest: energy spent on a chain that no order wants is mostly sold again.
  const std::set<int> shortChains = ChainsStillShort(view, free);
  std::map<int, std::vector<int>, std::greater<>> byWorth;
  bool shortOneRests = false;
  for (const auto& [id, cells] : free) {
    if (KindOf(id) != PieceKind::kProducer) continue;
    const bool makesShort = MakesAny(id, shortChains);
    const int worth = CostsNoEnergy(id) ? 2 : makesShort ? 1 : 0;
    std::vector<int>& group = byWorth[worth];
    for (const int cell : cells) {
      if (!resting.contains(cell)) {
        group.push_back(cell);
      } else if (makesShort) {
        shortOneRests = true;
      }
    }
  }
  if (!byWorth[2].empty()) return byWorth[2];
  if (!byWorth[1].empty()) return byWorth[1];
  // While a producer of the wanted goods rests, the player waits for it rather than make what nobody asks for.
  if (shortChains.empty() || !shortOneRests) return byWorth[0];
  return {};
}

int LeastWorthKeeping(const ScreenView& view, const PiecesById& free, const std::set<int>& unsellable) {
  std::map<int, size_t> wantedCount;
  std::set<int> wantedChains;
  for (const Seen& goods : view.wanted) {
    ++wantedCount[goods.id];
    wantedChains.insert(goods.Chain());
  }
  // The best producer of each chain on the board; a lower one of the same chain only takes up a cell.
  std::map<int, int> topProducer;
  for (const auto& [id, cells] : free) {
    if (KindOf(id) == PieceKind::kProducer) topProducer[id / 100] = std::max(topProducer[id / 100], id % 100);
  }
  int best = -1;
  int bestScore = 0;
  for (const auto& [id, cells] : free) {
    const PieceKind kind = KindOf(id);
    const int level = id % 100;
    if (kind == PieceKind::kProducer) {
      if (unsellable.contains(id)) continue;
      // A person keeps the best producer of a chain and sells the lower ones before any piece an order may need.
      int score = level < topProducer[id / 100] ? 320 - level : 0;
      // Copies of the best one that stand idle side by side (chests that need a free cell to open, say) are spare:
      // one goes when the board has no room, rather than the board standing still.
      if (score == 0 && cells.size() > 1) score = 250 - level;
      if (score > bestScore) {
        best = cells.front();
        bestScore = score;
      }
      continue;
    }
    // The cards' goods are kept, as many as they ask: the copies beyond are spare, or a finished good that orders keep
    // asking for would pile up on the board for good.
    const auto asked = wantedCount.find(id);
    if ((kind != PieceKind::kProduct && kind != PieceKind::kTool) ||
        (asked != wantedCount.end() && cells.size() <= asked->second) || unsellable.contains(id)) {
      continue;
    }
    // A tool goes only when no product can: the player does not know when it would have used it.
    int score = kind == PieceKind::kTool ? 50 - level : 100 - level;
    if (level + 1 >= ChainLength(id / 100)) score += 300;
    if (!wantedChains.contains(id / 100)) score += 150;
    if (score > bestScore) {
      best = cells.front();
      bestScore = score;
    }
  }
  return best;
}

int PieceToPark(const PiecesById& free, const std::set<int>& refused) {
  int best = -1;
  size_t most = 0;
  for (const auto& [id, cells] : free) {
    if (!IsChest(id) || cells.size() <= most) continue;
    const auto cell = std::find_if(cells.begin(), cells.end(), [&](int at) { return !refused.contains(at); });
    if (cell == cells.end()) continue;
    best = *cell;
    most = cells.size();
  }
  return best;
}

}  // namespace autoplay
