// Kills inside a road's play: in each stretch of it that changes the save (a claim, a draw, a settlement or a purchase
// made and shown), the kill falls on one of its commands, on a frame of a wait. The save it leaves must be one frame of
// the same play not killed, and its next start must hold, on every leaf that the stretch changed, the save from before
// the stretch or the one from after it, never some of each, nor anything else.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "killtest/documents.h"
#include "killtest/kill_outcome.h"
#include "killtest/road.h"

namespace killtest {

class RoadKills {
 public:
  /// The restarts before and after each stretch are kept in `cache`, which runs side by side may share.
  RoadKills(std::string program, std::filesystem::path work, std::filesystem::path cache)
      : program(std::move(program)), work(std::move(work)), cache(std::move(cache)) {}

  /// One kill, placed by `seed`, inside this road's play: inside a stretch of `aim` when one is given (the road's
  /// marks of that aim taken in turn by `turn`), else inside any stretch that changes the save.
  Outcome Kill(const Road& road, uint64_t seed, std::optional<Aim> aim = std::nullopt, size_t turn = 0);

 private:
  using Leaves = std::map<std::string, std::string>;

  /// The next start, in a new process, of the save that a run of the road's first `stretches` stretches left, with
  /// the sitting at `comeBackAt` before it.
  const Leaves& RestartAfter(const Road& road, size_t stretches, int64_t comeBackAt);
  /// The same run's save as it was stored before that start (`stored`), and its start (`started`).
  struct After {
    Leaves started;
    Leaves stored;
  };
  const After& AfterStretches(const Road& road, size_t stretches, int64_t comeBackAt);
  /// The save at `home` as it is stored, and its next start: the same services, the restart's clock, five seconds.
  /// A road whose feature keeps something owed across a kill has a sitting before that one, at `comeBackAt` (0: none),
  /// in which the player collects it.
  struct Restart {
    Pair stored;
    Leaves started;
  };
  Restart StartAgain(const Road& road, const std::filesystem::path& home, int64_t comeBackAt);

  /// A stretch of the road, drawn at random among those after which a restart holds something else than before
  /// them: a claim, a draw, a purchase or a settlement, or what play pays on the way. Kills fall only in those.
  size_t ChangingStretch(const Road& road, std::mt19937_64& rng);
  /// The stretch that a mark aims at: the first in its paragraph, from the mark on, after which a restart holds
  /// something new; none when no stretch there changes the save.
  std::optional<size_t> AimedStretch(const Road& road, const AimMark& mark);

  std::string program;
  std::filesystem::path work;
  std::filesystem::path cache;
  std::map<std::tuple<std::string, size_t, int64_t>, After> restarts;
};

}  // namespace killtest
