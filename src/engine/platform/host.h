// The process's window and frame loop, and the beginning and end of a run. Used by the application and the harness.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/scope.h"

namespace engine {

enum class Display { kWindow, kHeadless };

/// Creates the process's Qt application object on the first call. Needed before drawing, sockets or the event loop.
void InitGraphics(Display display);
/// Whether a window can be opened here.
bool HasDisplay();

/// Runs Qt's event loop until `done` holds or `timeout` of real time has passed; returns `done()`.
bool PumpEvents(const std::function<bool()>& done, std::chrono::milliseconds timeout);

class Host {
 public:
  struct Options {
    Display display = Display::kHeadless;
    std::string title;
    std::string icon;  ///< A picture key.
    Action begin;      ///< Starts the game in a fresh scene; called for every run.
  };

  /// One at a time.
  explicit Host(Options options);
  ~Host();

  void BeginRun();
  /// As a kill would: nothing more is committed or sent.
  void EndRun();
  bool Running() const;

  /// One frame, without drawing; then a quit or restart that it asked for.
  void Step();
  /// Shows the window and feeds the clock from real time until the game quits or the window closes.
  void Run();

  /// Headless: draws what has changed since the last call; false when nothing has.
  bool Draw();
  bool SaveScreenshot(const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
