// What both decoration events show outside their own windows: their look on the main screen's and the board's
// buttons, and the map's previews that their small windows put away.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/scene/widgets.h"

namespace decoration_events {

/// The decoration events' button on the main screen's left bar and its countdown; null before the screen is built.
engine::Button DecorationButton();
engine::Label DecorationCountDown();
/// Its copy on the board, with its countdown and the points held across its foot.
engine::Button BoardButton();
engine::Label BoardCountDown();
engine::Label BoardPoints();
engine::Image BoardPointsToken();
/// The board's button of the double-points hour, and its countdown.
engine::Button BonusButton();
engine::Label BonusCountDown();

/// What both events' ticks keep between seconds in a run.
struct Shown {
  /// The double points shown at the last second.
  bool lastMultipleCheck = false;
  /// Both events' end pop-ups queue at most once per run.
  bool eventInQueue = false;
};
Shown& TickState();

/// The decoration button, its title, the board's event button and the point token take event `n`'s look.
void ShowEventLook(int n, const std::string& title);
/// The event's picture on a window that has an "eventIcon".
void ShowEventPicture(const engine::Node& window, int n);
/// Event `n`'s own title, from its table, on a window's title ribbon.
void ShowEventTitle(const engine::Node& window, int n);
/// A preview of the event on the map ends: a single one as if left without buying, the panel slides away, and the
/// preview of all decorations is left through its return button.
void LeavePreviews();

}  // namespace decoration_events
