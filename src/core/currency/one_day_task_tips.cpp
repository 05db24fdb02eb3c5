/*
 * Spreads the tips of one grant over time by delaying each on the game's timer.
 */
#include "core/currency/one_day_task_tips.h"

#include "board/chess_board.h"
#include "core/clock/timer_manager.h"

namespace GameData {
namespace {

constexpr float kTipSeconds = 2.7f;

}  // namespace

void ShowOneDayTaskStepTip(int step, int paidBefore) {
  // With paidBefore 2 the wait is 5.4 s.
  TimerManager::Delay(kTipSeconds * static_cast<float>(paidBefore), [step] { ChessBoard::ShowOneDayTaskTip(step); });
}

}  // namespace GameData
