/*
 * Keeps the run's clock as a counter: once loading has finished, a tick refreshes the countdown,
 * moves the day and week ends when they are reached, starts uploads when due, then adds one second
 * and tells the listeners. The device's time is not read here; the count goes on from what was
 * last set.
 */
#include "core/clock/timer_manager.h"

#include "core/clock/time_helpers.h"
#include "core/config/game_config.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"

namespace TimerManager {
namespace {

constexpr int64_t kUploadCycle = 30;

struct Listening {
  bool begun = false;
};

}  // namespace

State& Clock() { return engine::RunState<State>(); }

void SetNow(int64_t unixSecond) {
  Clock().nowT = unixSecond;
  // Restarts the upload cycle too; otherwise the first tick after a jump forward could upload at
  // once.
  Clock().lastUploadT = unixSecond;
}

void Begin() {
  Listening& listening = engine::RunState<Listening>();
  // A second subscription would advance the clock twice per tick.
  if (listening.begun) return;
  listening.begun = true;
  engine::On(engine::Phase::kTick).Add(engine::RunScope(), [] { Tick(); });
}

void Tick() {
  State& clock = Clock();
  if (!clock.loadFinished) return;
  clock.dayCountDown = RefreshTimer(clock.dayEndT - clock.nowT);

  // Only the ends move at midnight; the resets wait for the next start.
  if (clock.nowT >= clock.dayEndT) {
    // Computed from the present second, not by adding a day, so a jump over several days still
    // lands on the coming midnight.
    clock.dayEndT = NextDayEnd(clock.nowT);
    clock.weekEndT = NextWeekEnd(clock.nowT);
    if (GameConfig::CloudInt("updateSwitch") == 1) {
      engine::SetTimeScale(0);
      engine::SetAudioPaused(true);
    }
  }

  if (clock.nowT - clock.lastUploadT >= kUploadCycle) {
    clock.lastUploadT = clock.nowT;
    // The cloud copy goes up only when a document was written since the last one went.
    if (const int64_t saveT = GameData::GetSaveT(); saveT != clock.lastSaveT) {
      clock.lastSaveT = saveT;
      engine::Start(Scope(), QVInterface::SendCloudSaveData());
    }
    engine::Start(Scope(), QVInterface::SendPlotData());
    QVInterface::PushEvent("OnlineTime", 0, -1);
  }

  clock.nowT += 1;
  if (!clock.timeUpdateEvent.Empty()) clock.timeUpdateEvent.Raise(clock.nowT);
}

void Delay(float seconds, engine::Action action) {
  if (!action) return;
  engine::After(Scope(), seconds, std::move(action));
}

}  // namespace TimerManager
