// The fair player: from a new save through the opening, the tutorial and the story, deciding every move from what the
// screen shows, paying nothing and waiting for energy by coming back later. It prints a line for every level reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actor.h"
#include "feature_play.h"

namespace autoplay {

struct PlayOptions {
  /// Stop after this many game days, playing on past the story's end if it comes first (0: stop at the story's last
  /// playable task).
  double days = 0;
  /// Stop at this level (0: no limit).
  int level = 0;
  bool progress = true;
  /// Where to save the screen when the player cannot go on (empty: nowhere).
  std::string shot;
};

/// What one level took.
struct LevelRow {
  int level = 0;
  int energy = 0;
  int orders = 0;
  double days = 0;  ///< Game days from the start of the save when the level was reached.
  int task = 0;     ///< The story's task then.
};

struct PlayResult {
  std::vector<LevelRow> rows;
  std::string stop;  ///< Why the play ended.
  bool stuck = false;
  /// The features of the live layer met, and the faults of their settlements.
  std::vector<FeatureRow> features;
  std::vector<std::string> featureFaults;
  /// Each time input stayed blocked and the player had to close the game: a fault of the game.
  std::vector<std::string> blocks;
  /// The level reached when the player first left the game.
  int firstSitting = 0;
  /// The level at which the story's last task came up, or 0 while the story still runs.
  int storyEndLevel = 0;
};

PlayResult Play(Actor& actor, const PlayOptions& options);
void PrintTable(const PlayResult& result);
/// The features met: when, what they paid and whether each edition that ended settled once.
void PrintFeatures(const PlayResult& result);
/// The breaches of the curve's rule, a line each: level 5 not reached in the first sitting, a level that took more
/// than three times the energy of the one before, the story's end reached before level 50.
std::vector<std::string> CurveFaults(const PlayResult& result);

}  // namespace autoplay
