// The hands of both players: each act goes to the harness and is written down as the playtest line that repeats it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "support/harness.h"

namespace autoplay {

class Actor {
 public:
  explicit Actor(test::Harness& harness) : harness(harness) {}

  void NewSave();
  bool Start();
  void Stop();
  /// Stopped, the clock moves on: a person who comes back later.
  void SetClock(int64_t unixSecond);
  void Tap(const std::string& target);
  void Drag(const std::string& from, const std::string& to);
  void Wait(double seconds);
  void Server(const engine::Json& commands);
  /// A line of its own in the script, for what the harness does outside the commands (a stored fixture).
  void Note(const std::string& line) { Write(line); }

  /// Prints every act as it is done.
  void Trace(bool on) { trace = on; }
  test::Harness& Harness() { return harness; }
  bool Running() const { return harness.Running(); }
  /// The device's time, as the player's own watch shows it.
  int64_t Now() const;
  /// The playtest script of every act so far.
  std::string Script() const;
  /// The same, one line an act, as it grows.
  const std::vector<std::string>& Lines() const { return script; }

 private:
  test::Harness& harness;
  void Write(std::string line);
  std::vector<std::string> script;
  bool trace = false;
};

}  // namespace autoplay
