/*
 * Carries a tap on a producer through to a new piece on the board, and does the same for producers
 * that work by themselves. RandomChess first settles whether anything can be made (chest state, a
 * free cell, energy), then changes the save, and shows the result after that. GetNearSlot picks
 * the cell, so a product lands as close to its producer as the board allows. Automatic production
 * goes through RandomChess too: a request raises a flag on the board state, and
 * RunRequestedAutoProduce later lowers it and lets the producers fill their neighbours. While the
 * tutorial runs, it can force the product, and it counts the productions.
 */
#include "board/production.h"

#include <algorithm>
#include <cmath>

#include "board/board_drops.h"
#include "board/board_hooks.h"
#include "board/board_input.h"
#include "board/chess_board.h"
#include "board/orders/taking_goods.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "engine/base/random.h"
#include "online/backend/qv_interface.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"

namespace ChessBoard {
namespace {

// The tutorial's marks of a production.
constexpr int kGuideAfterFirstProducts = 5;
constexpr int kGuideAfterCoffee = 13;

bool IsSelectChest(int group) {
  return (group >= Chess::MotherSelectChest1 && group <= Chess::NormalSelectChest2) || group == Chess::SelectChest ||
         group == Chess::AdvancedSelectChest;
}

/// The product raised by the boost, but never beyond its chain's last level.
int Boosted(int product, int costMultiple) {
  // A piece id is chain * 100 + level, with levels from 0. With a chain length of 8, product 1206
  // and a boost of 3 give min(1209, 1207) = 1207, the last piece of chain 12, instead of an id
  // outside the chain.
  const int chain = product / 100;
  const int last = chain * 100 + GameConfig::Database().groupDatabase.ChainLength(chain) - 1;
  return std::min(product + costMultiple, last);
}

}  // namespace

void RandomChess(Slot& source, bool autoProduce) {
  const Chess::SpecialBoxState box = source.specialBoxState();
  // A chest still waiting or opening produces nothing, so the tap ends here at no cost.
  if (box == Chess::SpecialBoxState::WaitOpen || box == Chess::SpecialBoxState::Opening) return;
  const int group = source.chess->group();
  if (IsSelectChest(group)) {
    // These two chests need their offers drawn before the page opens. The draw is skipped when
    // offers exist, so reopening the page does not reroll them.
    if (group == Chess::SelectChest || group == Chess::AdvancedSelectChest) CheckOrderChess(source.id());
    PopManager::PopWindow("SelectPage", {&source});
    return;
  }
  // The cell is sought before energy is looked at, so a full board costs the player nothing.
  Slot* target = GetNearSlot(&source);
  if (!target) {
    GameUtil::ShowTip("棋盘已满", source.Position(), kTipSize);
    return;
  }
  const Json board = GameData::ChessBoard();
  const bool free = source.isFreeBox() || TimerManager::NowT() < board["Stopwatch"].Long();
  const int costMultiple = source.chess->costMultiple;
  // The price doubles with each boost step: 0, 1 and 2 cost 1, 2 and 4 energy. A free production
  // costs 0 and so passes the energy test on an empty balance, yet keeps its boost.
  const int cost = free ? 0 : 1 << costMultiple;
  if (GameData::PlayerData()["Energy"].Int() < cost) {
    QVInterface::PushEvent("EnergyNotEngouh", 0, -1);
    if (GameConfig::Get().isPay) PopManager::PopWindow("BuyEnergyPage", {std::string("SweetPackPage")});
    return;
  }
  // Counted before the draw, because the draw may use up the producer and empty its cell.
  const int pieces = PieceCount();
  const int product = source.RandomChess();
  // A negative id means nothing was drawn; leaving here keeps the energy unspent.
  if (product < 0) return;
  const bool guiding = GuidePage::isGuiding();
  const int forced = GuidePage::guideProductId();
  // A product forced by the tutorial is taken as it is, without the boost.
  const int piece = guiding && forced != -1 ? forced : Boosted(product, costMultiple);
  GameData::SpendEnergy(cost);
  target->PlaceElement(piece);
  // The events' drops change the save now; what they show waits for the commit below.
  HeldShows dropShows;
  if (cost >= 1) BoardHooks::OnPaidProduction().Raise({source, costMultiple, piece});
  const Json player = GameData::PlayerData();
  if (player["EnergyT"].Long() == 0) GameData::UpdateEnergyResumeTime();
  const bool energyGuide = player["Energy"].Int() == 0 && !GameData::GuideStarted(GuideType::Energy);
  if (energyGuide) GameData::GuideStart(GuideType::Energy);
  // A tap's product and its price are stored before the board answers it with the selection, the strip and the
  // orders' ticks. The tutorial's steps still change the save after this, so its taps keep the frame's own commit.
  if (!autoProduce && !guiding) GameData::CommitNow();
  dropShows.Release();

  GameData::ShowEnergy();
  target->ShowPlacedElement(source.Position());
  source.ShowProduced(autoProduce);
  AudioManager::PlaySound("SfxMergeSpawnManual");
  // Unless an event dropped pieces too, only the product's cell and its producer's changed.
  if (PieceCount() == pieces + 1 - (source.isEmpty() ? 1 : 0)) {
    // With 20 pieces before, a lasting producer leaves 21 and a used-up one 20. Another total
    // means that other cells changed too, and the whole board is marked again.
    RefreshTaskList({target, &source});
  } else {
    RefreshTaskList();
  }
  if (energyGuide) {
    GuidePage::CheckEnergyGuide(0);
    return;
  }
  CheckRandomToolGuide();
}

Slot* GetNearSlot(const Slot* source) {
  if (!source) return GetEmptySlot();
  const int row = source->slotId / kMaxColumn;
  const int column = source->slotId % kMaxColumn;
  // Ring d around the source is closed in round 2d + 1, since its last side is walked at the start
  // of the next round. For a farthest distance of 4 rows upwards this gives 2 * (4 - 1) + 3 = 9
  // rounds, just enough to reach the edge.
  const int legs = 2 * std::max({row - 1, kMaxRow - row, column - 1, kMaxColumn - column}) + 3;
  int r = row;
  int c = column;
  int direction = -1;  // Up along the rows and right along the columns first, then both reverse.
  for (int length = 1; length <= legs; ++length) {
    for (int axis = 0; axis < 2; ++axis) {
      for (int step = 0; step < length; ++step) {
        if (axis == 0) {
          r += direction;
        } else {
          c -= direction;
        }
        // The walk goes on outside the board and merely skips those steps, so that the spiral
        // keeps its shape and comes back in on the other sides.
        if (!BorderCheck(r, c)) continue;
        Slot* cell = SlotAt(c + r * kMaxColumn);
        if (cell && cell->isEmpty()) return cell;
      }
    }
    direction = -direction;
  }
  return nullptr;
}

Slot* GetEmptySlot() {
  for (Slot* slot : Board().slots) {
    if (slot->isEmpty()) return slot;
  }
  return nullptr;
}

// The number of turns is fixed before the first one. As the spiral tests the eight neighbours
// before anything farther out, that many products fill the free ones, unless other drops take them
// first.
void AutoProduce(Slot& producer) {
  int empty = 0;
  const int row = producer.slotId / kMaxColumn;
  const int column = producer.slotId % kMaxColumn;
  for (int r = row - 1; r <= row + 1; ++r) {
    for (int c = column - 1; c <= column + 1; ++c) {
      if (!BorderCheck(r, c)) continue;
      const Slot* cell = SlotAt(c + r * kMaxColumn);
      if (cell && cell->isEmpty()) ++empty;
    }
  }
  for (int turn = 0; turn < empty; ++turn) {
    // A one-shot producer may have used itself up on the last turn.
    if (!producer.isCanProduce()) break;
    RandomChess(producer, true);
  }
}

void GetAutoProducer() {
  for (Slot* slot : Board().slots) {
    if (!slot->isEmpty() && slot->isAuto() && slot->isUnlock()) AutoProduce(*slot);
  }
}

void RequestAutoProduce() { Board().autoProduceRequested = true; }

void RunRequestedAutoProduce() {
  State& board = Board();
  if (!board.autoProduceRequested) return;
  // Lowered before the run, so that a request raised while the producers work is kept for the next
  // call.
  board.autoProduceRequested = false;
  GetAutoProducer();
}

void CheckRandomToolGuide() {
  if (!GuidePage::isGuiding()) return;
  const int left = GuidePage::allowClickCount() - 1;
  GuidePage::SetAllowClickCount(left);
  // The step goes on when the allowed taps are used up, or earlier when the board is full. An
  // allowance of 2 drops to 1 and waits; the next tap makes it 0 and continues.
  if (left != 0 && GetEmptySlot()) return;
  if (GuidePage::sideGuiding()) {
    const Slot* selected = Board().selectedSlot;
    if (selected && !selected->isEmpty() && selected->chess->group() == Chess::CoffeeMachine) {
      QVInterface::PushEvent("Step", 31, -1);
      GuidePage::CheckCoffeeGuide(nullptr, 1);
    }
    return;
  }
  GuidePage::CheckShowGuide(true, -1);
  // Read after CheckShowGuide, so the progress reported is what that call left behind.
  const int guide = GameData::PlayerData()["Guide"].Int();
  if (guide == kGuideAfterFirstProducts && GuidePage::allowClickCount() == 2) {
    QVInterface::PushEvent("Step", 6, -1);
  } else if (guide == kGuideAfterCoffee) {
    QVInterface::PushEvent("Step", 19, -1);
  }
}

}  // namespace ChessBoard
