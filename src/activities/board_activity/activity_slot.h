// The board-activity slot: one short activity at a time, chosen by the device clock alone. A Friday window (Friday
// 18:00 to Monday 18:00) runs "Surfing", "Bottle" or "CashDash", a Monday window (Monday 19:00 to Thursday 18:00)
// "Bubbly", "Lollipop" or "Balloon", the type turning on a three-week cycle. Each type is a ladder of stages of the
// table "Activity"; its state is the player's node "Activity" {startT, endT, step, coin, type, pop}.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace BoardActivity {

/// The window that the clock puts `now` in, and what the slot does there.
struct Window {
  int64_t startT = 0;
  int64_t endT = 0;
  std::string type;
  /// True: the activity runs (or begins); false: only its notice shows.
  bool show = false;
};
Window WindowAt(int64_t now);

/// The type's stage rows; an empty array for an unknown type.
Json Stages(std::string_view type);
/// Whether the slot's node runs a stage of `type`: that type, 0 <= "step" < its stages.
bool Runs(std::string_view type);
/// Pops the type's window ("CashDashPage") through the queue with the four arguments of every activity window:
/// stage, progress, running, first opening.
void PopPage(const std::string& type, int stage, int progress, bool running, bool firstPop);
/// The main screen's activity button, as a tap would press it: the window of the node's type, as it stands.
void OpenFromButton();

}  // namespace BoardActivity

namespace UIManager {

/// The steps of the slot's life: the notice, the running activity (begun when it had not been), its beginning and
/// its end. The end takes everything the activity left and pays nothing.
void ShowActivityNotice(const std::string& type);
void ShowActivity(const std::string& type);
void ShowActivityBegin(const std::string& type);
void ShowActivityEnd();

}  // namespace UIManager
