// A ladder of steps reached by points, with a free line and paid lines of rewards, each with its claims: the rule of
// every pass and points ladder, written once. Step n (from 1) is reached when the points reach `needs[n - 1]`, the
// points that it takes in all.
#pragma once

#include <vector>

#include "ui/widgets/claim_mask.h"

namespace ui {

class StepLadder {
 public:
  /// The points that each step takes in all, ascending.
  explicit StepLadder(std::vector<int> needs) : needs(std::move(needs)) {}

  int Steps() const { return static_cast<int>(needs.size()); }
  /// The steps reached, 0 to `Steps()`.
  int StepOf(int points) const;
  /// How far the points are from the last step reached to the next, 0 to 1; 1 at the top.
  float Progress(int points) const;
  /// The points still missing to the next step; 0 at the top.
  int PointsToNext(int points) const;

  /// A reward of a line (0 free, then the paid lines) can be claimed: its step is reached, its line is open and it
  /// is not claimed yet. Steps count from 0 here, as the claims do.
  bool CanClaim(int step, int points, const ClaimMask& claims, bool lineOpen) const;
  /// Every step of a line that `CanClaim` allows, in order.
  std::vector<int> Claimable(int points, const ClaimMask& claims, bool lineOpen) const;

 private:
  std::vector<int> needs;
};

}  // namespace ui
