// A claim mask: the rewards of a ladder's steps that have been claimed, one bit a step, step 0 the lowest bit, as the
// passes and ladders keep them in their saves.
#pragma once

#include <cstdint>

namespace events {

/// The widest ladder that one mask holds.
inline constexpr int kMaskSteps = 63;

inline bool Claimed(int64_t mask, int step) { return step >= 0 && step < kMaskSteps && (mask >> step & 1) != 0; }
inline int64_t WithClaimed(int64_t mask, int step) {
  return step >= 0 && step < kMaskSteps ? mask | int64_t{1} << step : mask;
}
/// The steps below `steps` whose bit is clear: the rewards that wait.
inline int UnclaimedBelow(int64_t mask, int steps) {
  int count = 0;
  for (int step = 0; step < steps && step < kMaskSteps; ++step) count += Claimed(mask, step) ? 0 : 1;
  return count;
}

}  // namespace events
