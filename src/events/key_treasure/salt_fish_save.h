// The key-and-treasure event's class save, stored in the player document under "SaltFishSaveData". The settlement
// stores JSON null there, which reads as "no save", so a later window begins a new one.
#pragma once

#include <vector>

#include "core/save/class_save.h"

struct SaltFishSaveData : BaseAcitivityData {
  /// The current gate, from 0; the number of gates once the last one is done.
  int level = 0;
  /// Keys held.
  int key = 0;
  /// One flag per chest of the current gate: opened.
  std::vector<bool> gainStates;
  /// One entry per chest: which of the gate's rewards it holds (the chests hold each reward once).
  std::vector<int> rewardSaves;
  /// Production points towards the next key.
  int point = 0;

  SaltFishSaveData() : BaseAcitivityData("SaltFishSaveData") {}

  void Members(engine::JsonMembers& map) override {
    BaseAcitivityData::Members(map);
    map("level", level)("key", key)("gainStates", gainStates)("rewardSaves", rewardSaves)("point", point);
  }
};
