/*
 * Records each act as a script line before the harness performs it, so an act that fails or never
 * returns is still the last line of the script.
 */
#include "actor.h"

#include <fmt/core.h>

#include "engine/motion/clock.h"

namespace autoplay {

void Actor::NewSave() {
  Write("new");
  harness.NewSave();
}

bool Actor::Start() {
  Write("start");
  return harness.Start();
}

void Actor::Stop() {
  Write("stop");
  harness.Stop();
}

void Actor::SetClock(int64_t unixSecond) {
  Write(fmt::format("clock {}", unixSecond));
  harness.SetClock(unixSecond);
}

void Actor::Tap(const std::string& target) {
  Write("tap " + target);
  harness.Tap(target);
}

void Actor::Drag(const std::string& from, const std::string& to) {
  Write(fmt::format("drag {} {}", from, to));
  harness.Drag(from, to);
}

void Actor::Wait(double seconds) {
  Write(fmt::format("wait {}", seconds));
  harness.Wait(seconds);
}

void Actor::Server(const engine::Json& commands) {
  Write("server " + commands.Dump());
  harness.Server(commands);
}

void Actor::Write(std::string line) {
  // Flushed at once, so the trace shows the act under way even if the program dies in it.
  if (trace) {
    fmt::print("> {}\n", line);
    std::fflush(stdout);
  }
  script.push_back(std::move(line));
}

int64_t Actor::Now() const { return engine::DeviceTime(); }

std::string Actor::Script() const {
  std::string text;
  // Every line ends in a newline, the last included; no acts give an empty text.
  for (const std::string& line : script) text += line + "\n";
  return text;
}

}  // namespace autoplay
