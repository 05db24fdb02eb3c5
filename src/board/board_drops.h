// What a feature does with the board when it hears a hook: a piece dropped beside its source, and pictures that fly
// from the board to the feature's widget. Features call these instead of reaching into the board's cells.
//
// A producer's tap stores its product, and every event's drop with it, before it shows anything: what a drop shows
// (the piece's arrival, its flight, the widget's new count) waits for the tap's commit through `ShowAfterCommit`,
// which the board's own calls here use too.
#pragma once

#include <optional>

#include "engine/art/picture.h"
#include "engine/base/geometry.h"
#include "engine/base/scope.h"
#include "engine/scene/node.h"

class Slot;

namespace ChessBoard {

/// Runs `show` once the producer's tap under way has committed its save, in the order asked; at once outside a tap.
/// A drop changes the save in the tap itself and leaves only its showing to this.
void ShowAfterCommit(engine::Action show);

/// Holds what `ShowAfterCommit` is given from its making to `Release` (or its end), then runs it. The producer's tap
/// holds around its drops and releases right after its commit.
class HeldShows {
 public:
  HeldShows();
  ~HeldShows();
  HeldShows(const HeldShows&) = delete;
  HeldShows& operator=(const HeldShows&) = delete;
  /// Runs what was held, once.
  void Release();

 private:
  bool held = true;
};

/// Places the piece on the free cell nearest to `source`, flying out of it, and returns that cell. On a full board
/// the piece joins the reward queue, its picture flies to the reward button, and the result is null.
Slot* DropBeside(Slot& source, int piece);

/// How pictures fly to a widget.
struct Flight {
  /// 0: one picture, as an overflowing drop flies; more: that many collected icons in a burst.
  int collected = 0;
  /// The order bar's child to scroll to first, for a widget that sits in the bar.
  std::optional<int> orderBarChild;
};

/// Flies the picture from a point on the board to the widget; nothing while the widget is not shown (a null node).
void FlyToWidget(const engine::Sprite& picture, Vec2 from, const engine::Node& widget, Flight flight = {});

}  // namespace ChessBoard
