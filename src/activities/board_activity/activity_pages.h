// What the board activities' windows share: the four arguments of an opening, the start button that takes the
// player to the board, the instruction sub-page that plays in steps, and the close that starts the type's tutorial
// after the first opening and otherwise lets the pop-up queue go on.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "ui/window_args.h"

namespace ActivityPages {

/// An opening's four arguments: stage (-1 in a notice), progress, running, first opening.
struct Opening {
  int stage = -1;
  int progress = 0;
  bool running = false;
  bool firstPop = false;
};
Opening ReadOpening(const ui::WindowArgs& args);

/// The start button: from the town (and not at the activity's first opening) on to the board; then the window closes
/// through `close`.
void StartButton(bool firstPop, const engine::Node& close);
/// Opens the instruction sub-page and plays its steps in: "step1", "arrow1", "step2", ... up to the last step, which
/// pops in.
void ShowInstructions(const engine::Node& page);
/// The end of an opening: after the first one, the type's tutorial starts (once); after any other, the queue goes on.
void AfterClose(bool firstPop, const std::string& guide);
/// A tutorial of the activity runs: its step `step` shows.
void GuideStep(const std::string& guide, int step);
/// The main screen's activity button, which a tutorial may have raised.
void ResetEntryButton();

}  // namespace ActivityPages
