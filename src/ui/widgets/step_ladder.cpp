/*
 * Derives every answer from `StepOf`, a binary search in the ascending totals, so that progress,
 * missing points and claims agree on which steps are reached.
 */
#include "ui/widgets/step_ladder.h"

#include <algorithm>

namespace ui {

int StepLadder::StepOf(int points) const {
  // A total that is met exactly counts as reached: with needs {10, 30}, 10 points give step 1.
  return static_cast<int>(std::upper_bound(needs.begin(), needs.end(), points) - needs.begin());
}

float StepLadder::Progress(int points) const {
  const int step = StepOf(points);
  if (step >= Steps()) return 1;
  const int from = step == 0 ? 0 : needs[step - 1];
  const int span = needs[step] - from;
  // With needs {10, 30}, 15 points give (15 - 10) / 20 = 0.25.
  return span <= 0 ? 1 : static_cast<float>(points - from) / static_cast<float>(span);
}

int StepLadder::PointsToNext(int points) const {
  const int step = StepOf(points);
  return step >= Steps() ? 0 : needs[step] - points;
}

bool StepLadder::CanClaim(int step, int points, const ClaimMask& claims, bool lineOpen) const {
  return lineOpen && step >= 0 && step < StepOf(points) && !claims.Test(step);
}

std::vector<int> StepLadder::Claimable(int points, const ClaimMask& claims, bool lineOpen) const {
  std::vector<int> steps;
  for (int step = 0; step < StepOf(points); ++step) {
    if (CanClaim(step, points, claims, lineOpen)) steps.push_back(step);
  }
  return steps;
}

}  // namespace ui
