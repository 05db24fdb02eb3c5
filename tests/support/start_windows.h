// What the start shows before the town is free: the notices and offers that the main load queues, and the tutorial
// that an event's notice starts as it closes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

class Harness;

/// Closes the windows that a start has queued, the top one first, as a player would, and ends any tutorial step that
/// they lead to, until the town is free. Stops early at a window that has no close button to tap. With `seen`, each
/// window that it closes is added there as its name, then what the screen read, each text after a "|".
void CloseStartWindows(Harness& harness, std::vector<std::string>* seen = nullptr);

/// Of the windows that `CloseStartWindows` saw, those named `window`, in order, each read as "end" when it showed
/// `endText` and as "start" otherwise: how a notice shared by an ended edition and the next one told both.
std::vector<std::string> NoticesSeen(const std::vector<std::string>& seen, std::string_view window,
                                     std::string_view endText);

/// Closes every open window at once, from the game's side, a few rounds over, for what their closing queues.
void CloseOpenWindows(Harness& harness);

}  // namespace test
