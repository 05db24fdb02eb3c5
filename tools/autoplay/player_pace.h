// How the fair player paces itself: how long it waits, how often it tries, and when it leaves the game for a while.
#pragma once

#include <cstddef>
#include <cstdint>

namespace autoplay {

inline constexpr int64_t kDay = 86400;
/// How long a person stays away when nothing can be done: energy and cooldowns come back meanwhile.
inline constexpr int64_t kAway = 2 * 3600;
/// Longer than any fade or flight: input held for longer than this is a fault.
inline constexpr double kLongestBlock = 30;
inline constexpr size_t kMostBlocks = 5;  ///< Blocks after which the player stops coming back.
/// Long enough for a merge's and a product's flight to end, so that the screen shows where the pieces came to rest.
inline constexpr double kMergeWait = 0.3;
inline constexpr double kProduceWait = 0.4;
/// The energy cap: a player who finds it full after a break had nothing to spend it on.
inline constexpr int kFullEnergy = 100;
inline constexpr int kIdleBreaks = 3;
/// A short wait at the board for resting producers, and how many in a row before the player leaves.
inline constexpr double kShortWait = 60;
inline constexpr int kShortWaits = 5;
/// Free cells that a board with chests still to open keeps for them before it takes rewards from the queue.
inline constexpr int kRoomForChests = 3;
/// The longest rest that a player with energy left waits out at the board, rather than leaving for a break.
inline constexpr int64_t kLongestRestWait = 25 * 60;
/// Serves and sales after which the player walks to the town to look at the task, while the board shows no task button.
inline constexpr int kPaymentsBetweenWalks = 4;
/// How long the screen may show nothing to tap, with input free, before the player leaves.
inline constexpr double kNothingToTap = 60;
/// Steps in a row that change nothing the player can see before it gives up.
inline constexpr int kPatience = 600;
/// More mails than the box shows at once are left for the next look.
inline constexpr int kMostMails = 12;

/// Steps in a row on windows, with nothing done on the board or in the town, after which the player leaves the game.
inline constexpr int kMostWindowTaps = 400;
/// Taps on one feature page before the player has seen enough of it and closes it.
inline constexpr int kPageTaps = 30;

}  // namespace autoplay
