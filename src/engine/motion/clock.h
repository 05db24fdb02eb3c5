// The one clock that everything advances on.
#pragma once

#include <cstdint>

#include "engine/base/event.h"

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

/// The steps of a frame, in order.
enum class Phase {
  kDeliver,  ///< Answers from outside (requests, sockets, SDKs) reach the game.
  kInput,    ///< The polled input is read.
  kTick,     ///< Only when another second of game time is full.
  kUpdate,   ///< Components' `OnFrame`.
  kAnimate,  ///< Routines, tweens and clips.
  kLate,     ///< After everything has moved.
  kCommit,   ///< The frame's writes are stored.
  kSend,     ///< The frame's requests leave.
  kSettle,   ///< Only on the stepped clock: handlers block until their work in flight has been answered.
};

/// Subscriptions end with their owner, and at the latest with the run.
Event<>& On(Phase phase);

/// 0 freezes the game: no ticks, and tweens, clips and waits for seconds stand still. Frames go on.
float TimeScale();
void SetTimeScale(float scale);
/// Game time that this frame takes.
float DeltaSeconds();
/// Game time since the run began.
double GameSeconds();
/// Frames since the run began, frozen ones included.
int64_t FrameCount();

/// Runs one frame. Called by the host.
void AdvanceFrame();

// ---- The device's clock ----

/// Unix seconds: the real time, or on the stepped clock the set time plus the frames stepped since, over all runs.
int64_t DeviceTime();
/// Switches to the stepped clock, beginning at `time`.
void UseSteppedClock(int64_t time);
bool IsSteppedClock();
/// On the real clock: the device's time runs this many seconds ahead of (or behind) the real time, as on a device
/// whose clock is set to another day.
void ShiftRealClock(int64_t seconds);
int64_t RealClockShift();
/// On the stepped clock: time that passes while the game is closed.
void SetDeviceTime(int64_t time);

}  // namespace engine
