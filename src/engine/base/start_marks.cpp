/*
 * Writes a timestamped line to standard error when the environment asks for it; the variable is
 * looked up once, on the first call.
 */
#include "engine/base/start_marks.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

void StartMark(std::string_view what) {
  static const bool wanted = std::getenv("SHELLBAY_START_MARKS") != nullptr;
  if (!wanted) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "mark %lld %.*s\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
               static_cast<int>(what.size()), what.data());
}

}  // namespace engine
