// The board shop's lists: the daily sale that every day resets, and the hot sale drawn from the unlocked goods.
#include "online/shop/shop_goods.h"

#include <vector>

#include "board/chess.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "engine/base/random.h"
#include "online/shop/pack_goods.h"

namespace GameData {
namespace {

/// Hot-sale pieces cost at least this many gems.
constexpr int kHotSaleMinGems = 4;
constexpr int kHotSaleStock = 5;
constexpr int kDailySale[] = {2700, 2500, 4800};

}  // namespace

void RefreshGoods(int group, int index, int id, int count) {
  const Json entry = ChessBoard()["Shop"][group][index];
  if (!entry.IsObject()) return;
  entry.Set("id", id);
  entry.Set("count", count);
}

void RefreshFreeGood() {
  for (int i = 0; i < 3; ++i) RefreshGoods(0, i, kDailySale[i], 1);
}

void RefreshHotSale() {
  const Json hot = ChessBoard()["Shop"][1];
  const Json unlock = PlayerData()["Unlock"];
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  std::vector<int> candidates;
  for (int chain = 0; chain < unlock.Size(); ++chain) {
    if (!Chess::isGoods(chain)) continue;
    // Levels strictly below the highest one unlocked.
    for (int level = 0; level < unlock[chain][0].Int(); ++level) {
      const int id = chain * 100 + level;
      if (catalogue.Has(id) && catalogue.GetInfo(id).gem >= kHotSaleMinGems) candidates.push_back(id);
    }
  }
  for (int index = 0; index < hot.Size() && !candidates.empty(); ++index) {
    const int pick = engine::RandomInt(0, static_cast<int>(candidates.size()));
    RefreshGoods(1, index, candidates[pick], kHotSaleStock);
    candidates.erase(candidates.begin() + pick);
  }
  SaveBoard();
}

}  // namespace GameData
