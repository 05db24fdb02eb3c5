// Typed saves of the newer features: an object kept as one node of the player document, named after its class and
// mapped member by member.
//
//   struct FishSaveData : BaseAcitivityData {
//     int bait = 0;
//     FishSaveData() : BaseAcitivityData("FishSaveData") {}
//     void Members(engine::JsonMembers& map) override { BaseAcitivityData::Members(map); map("bait", bait); }
//   };
//   std::optional<FishSaveData> save = GameData::LoadClassData<FishSaveData>();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/game_data.h"
#include "engine/base/log.h"
#include "engine/json/mapping.h"

/// The base of every class save. `Members` lists what is saved; a class lists its base's members first.
struct BaseGameSaveData {
  /// The node under which the object saves itself: its own class's name.
  std::string className;
  /// For the feature's own use (the event pages keep the midnight of the day they last showed their offer).
  int64_t saveTime = 0;

  explicit BaseGameSaveData(std::string className) : className(std::move(className)) {}
  virtual ~BaseGameSaveData() = default;
  BaseGameSaveData(const BaseGameSaveData&) = default;
  BaseGameSaveData& operator=(const BaseGameSaveData&) = default;

  virtual void Members(engine::JsonMembers& map) { map("className", className)("saveTime", saveTime); }

  /// Replaces the object's node by all members of its actual class and writes the player document.
  void SaveData();
};

/// The base of the timed events' saves.
struct BaseAcitivityData : BaseGameSaveData {
  int64_t startT = 0;  ///< The event window that the save belongs to.
  int64_t endT = 0;
  bool isEndTip = false;
  int state = -1;  ///< -1 new (notice), 0 started, 1 finished, 2 ended.
  int rechargeLevel = 0;
  int64_t rechargeTime = 0;
  std::optional<std::vector<int>> extraShopTime;  ///< Purchases per extra-shop item.
  bool noUse = true;                              ///< Until the player first acts in the event.

  using BaseGameSaveData::BaseGameSaveData;

  void Members(engine::JsonMembers& map) override {
    BaseGameSaveData::Members(map);
    map("startT", startT)("endT", endT)("isEndTip", isEndTip)("state", state)("rechargeLevel", rechargeLevel)(
        "rechargeTime", rechargeTime)("extraShopTime", extraShopTime)("noUse", noUse);
  }
};

namespace GameData {

/// The name under which a T saves itself by default.
template <class T>
std::string ClassName() {
  if constexpr (std::is_base_of_v<BaseGameSaveData, T>) {
    return T().className;
  } else {
    return T::kClassName;
  }
}

/// The node `key` (the class's name when empty) as a T: built by T's constructor, then the members that the node holds
/// overwrite it. None when the node is absent or null; a node that is no object is damaged and reads as absent too.
template <class T>
std::optional<T> LoadClassData(std::string_view key = {}) {
  const std::string name = key.empty() ? ClassName<T>() : std::string(key);
  const Json node = PlayerData()[name];
  if (node.IsNull()) return std::nullopt;
  if (!node.IsObject()) {
    engine::LogWarning("the saved {} is damaged; the feature begins anew", name);
    return std::nullopt;
  }
  T value;
  engine::FromJson(node, value);
  return value;
}

/// Stores `data` under `key` and writes the player document; a null `data` stores JSON null.
template <class T>
void SaveClassData(std::string_view key, const T* data) {
  PlayerData().Set(key, data ? engine::ToJson(*data) : Json(nullptr));
  SavePlayer();
}

/// Stores `data` under the name of its declared type.
template <class T>
void SaveClassData(const T& data) {
  SaveClassData(ClassName<T>(), &data);
}

}  // namespace GameData

inline void BaseGameSaveData::SaveData() { GameData::SaveClassData<BaseGameSaveData>(className, this); }
