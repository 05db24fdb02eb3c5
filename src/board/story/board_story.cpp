/*
 * Keeps one shared set of story callbacks, replaced whole by SetCalls and run by the board's two
 * calls.
 */
#include "board/story/board_story.h"

namespace BoardStory {
namespace {

Calls& Filled() {
  // Built at first use, so a static in another source file can fill it during start-up, whatever
  // the initialisation order.
  static Calls calls;
  return calls;
}

}  // namespace

bool SetCalls(Calls calls) {
  Filled() = std::move(calls);
  return true;
}

void BoardStarted() {
  if (Filled().boardStarted) Filled().boardStarted();
}

void ShowSpecialStory() {
  if (Filled().showSpecialStory) Filled().showSpecialStory();
}

}  // namespace BoardStory
