// The game clock: whole Unix seconds, set once from the server when the game is entered and then advanced by one on
// every one-second tick. Nothing re-synchronises it, so after a pause it runs behind until the next start. The tick
// also moves the day and week ends, runs the 30 s upload cycle and raises the clock event.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/base/scope.h"

namespace TimerManager {

struct State : engine::Owner {
  int64_t nowT = 0;         ///< Game time.
  int64_t lastUploadT = 0;  ///< Start of the current 30 s upload cycle.
  int64_t lastSaveT = 0;    ///< The save's time stamp at the last cloud upload.
  int64_t dayEndT = 0;      ///< The next local midnight.
  int64_t weekEndT = 0;     ///< The next Monday's local midnight.
  /// The time left of the day, built once a tick for every page that shows it.
  std::string dayCountDown;
  /// False until the main load has ended; the tick does nothing before.
  bool loadFinished = false;
  /// The board's idle counter for its hints; the board counts it, and switching to the town zeroes it.
  int idleT = 0;
  /// Raised with the new `nowT` at the end of every tick.
  engine::Event<int64_t> timeUpdateEvent;
};

State& Clock();
inline int64_t NowT() { return Clock().nowT; }
/// The clock's own scope: routines started on the game clock's object live in it.
inline engine::Scope Scope() { return &Clock(); }

/// Sets the clock and the upload cycle to the entry time (the server's, or the device's).
void SetNow(int64_t unixSecond);
/// Starts listening to the engine's one-second tick. Called once by the login screen.
void Begin();
/// One second of game time. Public for tests; the engine's tick calls it.
void Tick();

/// The main load: turns a logged-in player with a loaded save into a running game. Once per run.
void LoadMain();

// ---- Helpers ----

/// Runs `action` once, after `seconds` of game time (held while the game is frozen). Cannot be cancelled.
void Delay(float seconds, engine::Action action);

}  // namespace TimerManager
