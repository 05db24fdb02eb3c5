// The bake event: a 5 x 5 board of its own whose pieces come from a stack that paid productions on the main board
// fill. The controller keeps the board's rules: the drop roll, the stack, where a product lands (a square spiral
// around its producer), what each kind of producer gives and when, the sprites, the gift shop's tier and packs, and
// the settlement at the end (the currency pieces left on the board go to the main board's reward queue).
//
// A product is written into its cell here, then announced (`BakeProductPlaced`) so that an open page builds its view.
#pragma once

#include <string>
#include <vector>

#include "config_tables/bake.h"
#include "engine/art/picture.h"
#include "engine/base/geometry.h"
#include "events/bake/bake_save.h"
#include "events/framework/base_activity_controller.h"

/// A product written into `target`, given by the piece in `source`.
struct BakeProductPlaced {
  int id = kBakeEmpty;
  int target = -1;
  int source = -1;
};
/// The gain stack changed (a pack pushed pieces onto it).
struct BakeGainChanged {};
/// A purchase or a claim of the gift shop was counted.
struct BakeGiftBought {};

class BakeController final : public BaseActivityController<BakeController, BakeSaveData> {
 public:
  /// The producer kinds of a piece's row.
  enum Kind { kChance = 1, kStock = 2, kTap = 3 };

  // ---- The board drop ----

  /// A bake piece for a paid production: -1 for none, else 0 (85 %) or 1 (15 %). The board adds 1 for a boosted one.
  int RandomGetPoint();
  /// Pushes a piece onto the gain stack and saves.
  void AddGainSlot(int id);
  /// Pops the top of the gain stack without saving; -1 when it is empty.
  int GetGainSlot();
  /// The waiting pieces; 0 without a save.
  int GainCount() const;

  // ---- Cells ----

  /// Cell `index` holds `id` with nothing handed out yet; saves.
  void AddChess(int index, int id);
  /// Swaps two cells' whole records; saves.
  void ExchangeChess(int orign, int target);
  /// The nearest free cell around `index` in spiral order, or -1.
  int GetNearSlot(int index) const;
  /// Up to `count` free cells in the same order.
  std::vector<int> GetNearSlots(int index, int count) const;

  // ---- Production; a piece is named by its cell ----

  /// A piece just made by a merge.
  void CheckUpgradeChess(int cell);
  /// A piece moved onto another cell.
  void CheckMoveChess(int cell);
  /// A tap on a piece that is no currency; false once the piece is used up and leaves the board. A full board shows
  /// its tip at `tipAt`.
  bool CheckClickChess(int cell, Vec2 tipAt = {});
  /// Stock producers fill cells that a cash-in freed.
  void TryUseChessTime();

  // ---- Pieces ----

  /// The pieces' sprites by id, handed over by the page; before that, chain 67 of the catalogue stands in.
  void SetChessSprite(std::vector<engine::Sprite> list) { chessSprites = std::move(list); }
  engine::Sprite GetChessSprite(int id) const;
  /// The top of its chain: bake piece 10, or a catalogue piece at its chain's last level.
  static bool IsMaxId(int id);
  /// A catalogue piece of a currency chain.
  static bool IsCurrency(int id);
  /// The row of a bake piece, or null.
  const cfg::Bake_ChessListItem* Row(int id) const;

  // ---- The gift shop ----

  /// The tier row followed by its free pack.
  std::vector<const cfg::Bake_GiftShopItem*> GetGiftShops();
  void InitRechargeLevel();
  /// A counted purchase (`saveIndex` 0) or claim (1) of the row at `index`, and its contents.
  void GainGiftShopAward(int index, int saveIndex);
  /// Bake pieces go onto the stack, the rest is granted; the received window shows all of it.
  void AddBakeRewards(const std::vector<NetApis::Reward>& rewards);
  /// Whether the gift shop is offered: the base's hours, milestone 7 and the free pack not taken yet.
  bool CheckGiftTimeOpen() const override;

  const std::vector<cfg::Bake_GiftShopItem>& GiftRows() const { return bakeGiftShops; }
  /// Plays by these piece rows instead of the packaged ones, for the rules' tests.
  void UsePieceRows(std::vector<cfg::Bake_ChessListItem> rows) { bakeChessLists = std::move(rows); }

 protected:
  void LoadTable() override;
  void ResetSave() override;
  void PlayGuide() override;
  void RessiueAward() override;
  void SuccessBuyExtraShop(int index) override;
  void GrantLatePack(int index) override;
  /// The tier is the shop's own, computed once a save: the base's daily refresh keeps it.
  int CheckRechareLevel() override { return saveData ? saveData->rechargeLevel : -1; }

 private:
  /// Writes the product into its cell and announces it.
  void Place(int product, int target, int source);
  /// A stock producer hands out what it still holds into the free cells around it.
  void GiveStock(int cell);
  bool CellFree(int index) const;

  std::vector<cfg::Bake_ChessListItem> bakeChessLists;
  std::vector<cfg::Bake_GiftShopItem> bakeGiftShops;
  /// The table position of each registered pack, by its place among the registered goods.
  std::vector<int> packRows;
  std::vector<engine::Sprite> chessSprites;
};

namespace UIManager {

/// The bake button's badge of waiting pieces and the board widget's count.
void RefreshBakeRedPoint();

}  // namespace UIManager
