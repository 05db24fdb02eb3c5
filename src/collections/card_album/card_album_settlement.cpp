/*
 * Closes the album's season by turning what is left of it into currencies. ReceiveAllCardReward
 * sweeps the card boxes from the board, two storages and the reward queue into one array of counts
 * by level, then gives that array and the saved collection to Tally. PayoutRewards makes the
 * granted list from the result, and the end window gets the same figures. The sweeps must run
 * before Tally, because the coins come from their counts.
 */
#include "collections/card_album/card_album_settlement.h"

#include <array>
#include <string_view>

#include "board/board_document.h"
#include "board/chess_board.h"
#include "board/orders/order_save.h"
#include "board/slot.h"
#include "board/storage/inventory.h"
#include "collections/card_album/card_album_cards.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "ui/pop_manager.h"
#include "ui/window_registry.h"

namespace CardAlbum {
namespace {

/// The coins that one box of each level is worth.
constexpr std::array<int, kBoxLevels> kBoxCoins = {2, 6, 14, 30};
constexpr int kGroupEnergy = 200;
constexpr int kGroupGems = 50;
constexpr int kGroupChoosers = 2;
constexpr int kChooserBox = 6300;
/// The card order's slot in the order bar.
constexpr int kCardOrder = 7;

// Takes in the whole chain, wider than the four levels that pay, so the sweeps also remove pieces
// that CountBox leaves out of the counts.
bool IsBox(int id) { return id >= kFirstBox && id <= kLastBoxOfChain; }

/// Counts a box of the chain; a piece of it beyond the four levels is worth nothing.
void CountBox(int id, int count, int (&boxes)[kBoxLevels]) {
  // Id 6102 adds to boxes[2]; id 6104 would index past the array and is skipped.
  if (id - kFirstBox < kBoxLevels) boxes[id - kFirstBox] += count;
}

Json Reward(int id, int count) { return Json::Object({{"id", id}, {"count", count}}); }

void TakeBoxesOffBoard(int (&boxes)[kBoxLevels]) {
  const Json cells = GameData::ChessBoard()["Slot"];
  const std::vector<Slot*>& built = ChessBoard::Board().slots;
  for (int i = 0; i < cells.Size(); ++i) {
    const Json record = cells[i];
    if (!GameData::HasChess(record) || !IsBox(record["id"].Int())) continue;
    CountBox(record["id"].Int(), 1, boxes);
    // Where a slot object exists the piece is removed through it; a cell without one is removed
    // through GameData by its index.
    if (i < static_cast<int>(built.size()) && built[static_cast<size_t>(i)]) {
      built[static_cast<size_t>(i)]->RemoveChess(false);
    } else {
      GameData::RemoveChess(i);
    }
  }
}

void TakeBoxesOutOfStorage(std::string_view key, int (&boxes)[kBoxLevels]) {
  const Json places = GameData::ChessBoard()[key];
  for (int i = 0; i < places.Size(); ++i) {
    const int id = places[i]["id"].Int(-1);
    if (!places[i].Has("id") || !IsBox(id)) continue;
    CountBox(id, 1, boxes);
    GameData::RemoveInventoryItem(key, i);
  }
}

/// The queue holds plain ids in this game's saves, and records {id, count} in older ones: both are read.
void TakeBoxesOutOfQueue(int (&boxes)[kBoxLevels]) {
  const Json queue = GameData::ChessBoard()["Reward"];
  // Runs from the back, so that removing an entry does not shift those still to be visited.
  for (int i = queue.Size() - 1; i >= 0; --i) {
    const Json entry = queue[i];
    const int id = entry.IsObject() ? entry["id"].Int(-1) : entry.Int(-1);
    if (!IsBox(id)) continue;
    // An old record of id 6101 with count 3 adds 3 to boxes[1]; a plain id is one box.
    CountBox(id, entry.IsObject() ? entry["count"].Int() : 1, boxes);
    queue.RemoveAt(i);
  }
}

}  // namespace

Payout Tally(const Json& collect, const int (&boxes)[kBoxLevels]) {
  Payout payout;
  int fullGroups = 0;
  for (const Json& season : collect.Items()) {
    for (const Json& group : season.Items()) {
      const std::vector<int> counts = group["count"].Ints();
      for (int index = 0; index < static_cast<int>(counts.size()); ++index) {
        if (counts[static_cast<size_t>(index)] <= 0) continue;
        // A count of 3 pays 2 x SpareValue(index) here, and a count of 1 pays nothing. The first
        // copy is paid by the next line, if its reward was not taken.
        payout.spareEnergy += (counts[static_cast<size_t>(index)] - 1) * SpareValue(index);
        if (!RewardClaimed(group, index)) payout.unclaimedEnergy += FirstCopyReward(index);
      }
      if (GroupClaimable(group)) ++fullGroups;
    }
  }
  // Two claimable groups add 400 energy, 100 gems and 4 chooser boxes.
  payout.unclaimedEnergy += kGroupEnergy * fullGroups;
  payout.gems = kGroupGems * fullGroups;
  payout.choosers = kGroupChoosers * fullGroups;
  // Boxes {1, 0, 2, 1} give 2 + 0 + 28 + 30 = 60 coins.
  for (int level = 0; level < kBoxLevels; ++level) payout.coins += kBoxCoins[static_cast<size_t>(level)] * boxes[level];
  return payout;
}

Json PayoutRewards(const Payout& payout) {
  Json list = Json::Array();
  // Both energy sums are granted as one entry, though the end window lists them apart.
  if (payout.unclaimedEnergy + payout.spareEnergy >= 1) {
    list.Push(Reward(RewardId::kEnergy, payout.unclaimedEnergy + payout.spareEnergy));
  }
  if (payout.coins >= 1) list.Push(Reward(RewardId::kCoin, payout.coins));
  if (payout.gems >= 1) list.Push(Reward(RewardId::kGem, payout.gems));
  if (payout.choosers >= 1) list.Push(Reward(kChooserBox, payout.choosers));
  return list;
}

}  // namespace CardAlbum

namespace GameData {

void ReceiveAllCardReward() {
  const Json card = PlayerData().Ensure("Card");
  // CheckCardActive reads "none" as no album, so its next run inside a window starts one.
  card.Set("code", "none");
  // Zeroed here because the sweeps only add to it.
  int boxes[CardAlbum::kBoxLevels] = {};
  CardAlbum::TakeBoxesOffBoard(boxes);
  CardAlbum::TakeBoxesOutOfStorage(kVipInventory, boxes);
  CardAlbum::TakeBoxesOutOfStorage(kInventory, boxes);
  CardAlbum::TakeBoxesOutOfQueue(boxes);
  UIManager::RefreshWindow("InventoryPage");
  ChessBoard::RefreshRewardButton();
  RemoveOrder(CardAlbum::kCardOrder);

  // "collect" is read and left in place: the 2.6.2 save step builds its masks from it after this
  // call.
  const CardAlbum::Payout payout = CardAlbum::Tally(card["collect"], boxes);
  AddReward(CardAlbum::PayoutRewards(payout), "", kGrantSource);
  PopManager::PopWindow("CardEndWindow",
                        {payout.gems, payout.unclaimedEnergy, payout.choosers, payout.coins, payout.spareEnergy});
  // The boxes left the board's data and the code changed in the player's, so both are saved, after
  // the grant.
  SaveBoard();
  SavePlayer();
}

}  // namespace GameData
