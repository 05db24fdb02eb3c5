// A crash under the monkey is never silent. Its lines are printed only as a round ends, so a game that dies in a
// fault of its own would leave nothing behind but the exit status; while a round is watched, a fatal signal first
// says where the round was and what it last did.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {

/// Watches one round of the monkey. While it lives, a fault, an abort or a termination first writes the round's seed,
/// save, start time and step, with the acts of its last steps as playtest lines, to stderr, and the whole script so
/// far to `monkey-crash-<seed>.txt` in the working folder; the signal then goes on to whatever took it before (the
/// sanitizers' report, a core dump, the default end).
class CrashWatch {
 public:
  /// `script` is the actor's list of lines, read as it grows.
  CrashWatch(uint64_t seed, const char* save, int64_t at, const std::vector<std::string>& script);
  ~CrashWatch();
  CrashWatch(const CrashWatch&) = delete;
  CrashWatch& operator=(const CrashWatch&) = delete;

  /// The step that begins now; 0 is the save's preparing and the first start.
  void Step(int step);
};

}  // namespace autoplay
