// What the board asks of the town's story. The story fills these in from its own folder at start-up, so that the
// board names no part of the town; a call that nobody has filled in does nothing.
#pragma once

#include <functional>

namespace BoardStory {

struct Calls {
  /// At the board's start (the main tutorial's first board step).
  std::function<void()> boardStarted;
  /// The story of the special order's step: from the step's introduction, and once its customer has left.
  std::function<void()> showSpecialStory;
};

/// Returns true, for a static.
bool SetCalls(Calls calls);

void BoardStarted();
void ShowSpecialStory();

}  // namespace BoardStory
