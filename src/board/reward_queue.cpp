/*
 * Shows the waiting rewards on one button and moves a chosen one onto the board. The button has
 * two faces: the top card pack while packs wait, otherwise the newest queued piece, and it is
 * hidden when neither is left. CollectReward takes an entry out of the queue, places it and then
 * saves the board, so the queue and the cells are stored together.
 */
#include "board/reward_queue.h"

#include <fmt/format.h>

#include "board/board_art.h"
#include "board/board_drops.h"
#include "board/board_packs.h"
#include "board/chess_board.h"
#include "board/orders/taking_goods.h"
#include "board/production.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/feedback/game_util.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "core/shared/utility.h"
#include "online/backend/qv_interface.h"
#include "ui/tutorial/guide_page.h"

namespace ChessBoard {
namespace {

constexpr float kFullTipOffset = 10;

Json Queue() { return GameData::ChessBoard()["Reward"]; }

void CloseQueueList() {
  // The list is closed by clicking its mask from code, which runs whatever a player's tap beside
  // the list would run.
  const Parts& parts = Widgets();
  if (parts.rewardScrollMask) parts.rewardScrollMask.Click();
}

}  // namespace

void RefreshRewardButton() {
  // A producer's tap whose drop found no room stores it in the queue first and shows the button after its commit.
  ShowAfterCommit(ShowRewardButton);
}

void ShowRewardButton() {
  const Parts& parts = Widgets();
  if (!parts.rewardBtn) return;
  if (board_packs::Waiting() >= 1) {
    RefreshCardRewardButton();
    return;
  }
  const Json queue = Queue();
  if (queue.Empty()) {
    CloseQueueList();
    parts.rewardBtn.SetActive(false);
    return;
  }
  // New pieces stand at the end, so the icon shows the last entry while the badge counts the whole
  // queue.
  parts.rewardIcon.SetSprite(BoardArt::PieceSprite(queue[queue.Size() - 1].Int()));
  parts.rewardNum.SetActive(false);
  parts.rewardRedPoinNum.SetText(queue.Size());
  parts.rewardBtn.SetActive(true);
}

void RefreshCardRewardButton() {
  const Parts& parts = Widgets();
  if (!parts.rewardBtn) return;
  parts.rewardBtn.SetActive(true);
  const int packs = board_packs::Waiting();
  board_packs::ShowPicture(fmt::format("CardBag/{}", board_packs::TopId()), parts.rewardIcon);
  parts.rewardNum.SetActive(false);
  // The badge adds both kinds: 2 packs and 3 queued pieces show 5.
  parts.rewardRedPoinNum.SetText(packs + Queue().Size());
}

void CollectReward(int index) {
  const Json queue = Queue();
  if (queue.Empty() || index < 0 || index >= queue.Size()) return;
  const Parts& parts = Widgets();
  // Found before the queue is touched, so a full board leaves the reward waiting.
  Slot* target = GetEmptySlot();
  if (!target) {
    AudioManager::PlaySound("SfxButtonClick");
    GameUtil::ShowTip("棋盘已满", parts.rewardBtn.WorldPosition() + Vec2{kFullTipOffset, 0}, kTipSize);
    return;
  }
  AudioManager::PlaySound("SfxMergeSpawnManual");
  // The id must be read before the removal: taking entry 1 out of three moves the third entry to
  // index 1.
  const int id = queue[index].Int();
  queue.RemoveAt(index);
  QVInterface::PushEvent("CollectReward", id, -1);
  RefreshRewardButton();
  target->AddElement(id, parts.rewardBtn.WorldPosition());
  RefreshTaskList();
  GameData::SaveBoard();
  if (GuidePage::isGuiding()) {
    // The tutorial lifted the button above its mask for this tap.
    MyExtensionMethod::ResetCanvasSort(parts.rewardBtn);
    GuidePage::CheckShowGuide(true, -1);
  }
  const int group = id / 100;
  // A range test, so it relies on the tool chains from Scissors to Wand having consecutive
  // numbers. The guide is marked as started before it is shown, which keeps it to the first tool
  // collected here.
  if (group >= Chess::Scissors && group <= Chess::Wand && !GameData::GuideStarted(GuideType::Tool)) {
    GameData::GuideStart(GuideType::Tool);
    GuidePage::CheckToolGuide(target, 0);
    CloseQueueList();
  }
}

}  // namespace ChessBoard
