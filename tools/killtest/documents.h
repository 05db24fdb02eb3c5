// The save's two stored documents as killtest compares them: whole, for the check that a kill left one frame, and as
// leaves, for the check that a claim, a draw, a settlement or a purchase was paid once or not at all.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "killtest/game_process.h"
#include "killtest/kill_outcome.h"

namespace killtest {

/// The two documents of one moment, with the paid orders' ids (random for every run) left out.
struct Pair {
  std::string player;
  std::string board;
  bool operator==(const Pair&) const = default;
};

/// The stored documents, read while the game is stopped or between commands.
Pair Documents(Game& game);

/// Throws unless `left` is one of the pairs that the run held around the cut command; names which document strays.
void CheckOneFrame(const Pair& left, const std::vector<Pair>& allowed);

/// Every leaf of both documents by its pointer ("player/Gem", "board/Slot/24/id"). Stored texts that hold JSON are
/// opened, and times (whole seconds or milliseconds of this century) are left out unless `times`: a restart stamps its
/// own.
std::map<std::string, std::string> Leaves(const Pair& pair, bool times = false);

/// What a stretch of play changed, between the restart of the save before it and the restart of the save after it:
/// the restart of a killed save must agree with one of the two on every leaf that the stretch changed, and on the rest
/// with both. Throws a fault that names the leaves otherwise; says which of the two it agrees with.
Side CheckPaidOnce(const std::map<std::string, std::string>& killed, const std::map<std::string, std::string>& before,
                   const std::map<std::string, std::string>& after);

}  // namespace killtest

namespace killtest {

/// Which of two saves `killed` agrees with on every leaf in which they differ; unchanged when with neither wholly.
Side SideOf(const std::map<std::string, std::string>& killed, const std::map<std::string, std::string>& before,
            const std::map<std::string, std::string>& after);

}  // namespace killtest
