// Inside the motion layer: what the clock's animation step drives, and the clock's exact count of game time.
#pragma once

namespace engine {
class Node;
}

namespace engine::detail {

/// Game time since the run began, in frames of 1/60 s. Exact while the time scale is a whole number or a half.
double ScaledFrames();

/// Resumes the routines whose waits are over.
void StepRoutines();
/// Advances every tween and sequence by this frame's game time.
void StepTweens();

/// Joins the animation step after routines and tweens, once per process and for every run. Skeleton clips use it, so
/// that a program without skeletons links without them.
void AddAnimator(void (*step)());

/// For the scene: a layout has built a `Skeleton` item. It gets its `skeleton` and loops its `animation`, if given.
void SkeletonBuilt(const Node& node);

}  // namespace engine::detail
