// The day's ladder as the player document keeps it, under "ButterFlySaveData".
#pragma once

#include <cstdint>

#include "core/save/class_save.h"

struct ButterFlySaveData : BaseGameSaveData {
  /// The step being climbed; the number of steps once the last one is passed.
  int step = 0;
  /// Points towards that step, what is left after the steps passed.
  int point = 0;
  /// 0 climbing, 1 today's ladder over, 2 the event over.
  int state = 0;
  /// The local midnight that ends this ladder.
  int64_t refreshT = 0;

  ButterFlySaveData() : BaseGameSaveData("ButterFlySaveData") {}
  void Members(engine::JsonMembers& map) override {
    BaseGameSaveData::Members(map);
    map("step", step)("point", point)("state", state)("refreshT", refreshT);
  }
};
