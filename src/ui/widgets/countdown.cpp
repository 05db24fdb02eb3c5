/*
 * Turns the time left into label text and a one-time end action.
 */
#include "ui/widgets/countdown.h"

#include "core/clock/time_helpers.h"

namespace ui {

bool Countdown::Refresh(int64_t now) {
  const int64_t left = endT - now;
  if (label) label.SetText(TimerManager::RefreshTimer(left));
  if (left > 0) return true;
  if (!ended) {
    // Set first, so a Refresh made by the action cannot run it again.
    ended = true;
    if (onEnd) onEnd();
  }
  return false;
}

}  // namespace ui
