// The saves that bench plays on and the play itself: merges, producer taps, the town's camera, all through real
// pointer events on a drawn frame each.
#pragma once

#include <string>
#include <vector>

#include "measure.h"
#include "support/harness.h"

namespace bench {

/// A player far into the story: level 50, the first seventeen days and three tasks of the last built, rich in coins,
/// gems and energy, and a board of producers at the top of their chains and pairs of products: full, or with its
/// lower half free but for its producers.
void WriteLateSave(test::Harness& harness, bool fullBoard);
/// A new player's save with two first producers on the board and room around them.
void WriteNewSave(test::Harness& harness);

/// The steering that hands a run the calendar of the late save's week, as every part and start meets it.
engine::Json LateCalendar();
/// Starts the run and closes what the start shows; false when the game did not enter.
bool StartAndSettle(test::Harness& harness);
/// Closes every open window as its close button would, the topmost first, and lets each go.
void CloseWindows(test::Harness& harness);
/// Plays a tutorial that the run shows through its steps, tapping what each step offers.
void FollowTutorials(test::Harness& harness);
/// From the town onto the board, past its curtain.
bool EnterBoard(test::Harness& harness);

/// Plays the board: each round merges a pair of equal pieces (a drag) and taps a producer twice (select, produce).
class BoardPlayer {
 public:
  BoardPlayer(test::Harness& harness, FrameTimer& timer);
  ~BoardPlayer();
  /// One round; every frame is drawn and timed. False when there was nothing to merge or tap, and it only waited.
  bool Round();
  /// Drags a settled piece onto an equal one; false when the board has no such pair.
  bool Merge();
  /// Taps a ready producer until it produces; false when none is ready or the board has no room.
  bool Produce();
  /// Milliseconds from each producing release to the commit that stored its product.
  const std::vector<double>& Taps() const { return taps; }
  int Merges() const { return merges; }
  /// Taps the same producer again while it can produce, as a player filling the board does, so that a tap seldom has
  /// to select its producer first.
  void StayOnProducer() { stayOnProducer = true; }

 private:
  void Press(int slot);
  void Release(int slot);

  test::Harness& harness;
  FrameTimer& timer;
  std::vector<double> taps;
  int merges = 0;
  int nextProducer = 0;
  int lastProducer = -1;
  bool stayOnProducer = false;
};

/// Drags the town's camera across the map and zooms in and out with the wheel while it moves.
void PanAndZoomTown(test::Harness& harness, FrameTimer& timer, int frames);

}  // namespace bench
