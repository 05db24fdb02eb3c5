// The player's profile: the avatar and the frame in use, the frames owned, and the account's own picture from the
// backend. Its save is built once from the older frame node and grows with the frames that the game gains.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/save/class_save.h"
#include "engine/art/picture.h"

struct PersonalSaveData : BaseGameSaveData {
  std::map<std::string, bool> borderDict;  ///< Frame id to owned.
  std::string selectBorder;
  int selectBorderIndex = 0;  ///< Position in the frame list; 0 is the empty frame.
  int selectAvatar = 0;       ///< Position in the avatar list; 0 is the account's own picture.

  PersonalSaveData() : BaseGameSaveData("PersonalSaveData") {}
  void Members(engine::JsonMembers& map) override {
    BaseGameSaveData::Members(map);
    map("borderDict", borderDict)("selectBorder", selectBorder)("selectBorderIndex", selectBorderIndex)("selectAvatar",
                                                                                                        selectAvatar);
  }
  /// Stores the record and writes the player document.
  void SaveData();
};

namespace PersonlController {

/// At every answer of the event calendar: the save reloaded (or built), new frames added, the account's picture
/// asked for, the HUD's avatar refreshed.
void Init();
/// The profile's save, loaded or built on first use, so that it is there before the calendar has answered.
PersonalSaveData& SaveData();
/// Marks a frame ("activity_3") owned.
void UnlockAvatarBorder(const std::string& key);
/// Sends the chosen avatar's number to the backend.
void SaveAppIcon();
/// Calls `endEvent` at once with no picture.
void UpdateForAvatar(const std::function<void(const engine::Sprite&)>& endEvent);

/// The account's own picture; empty when there is none.
const engine::Sprite& AvatarSprite();
void SetAvatarSprite(engine::Sprite sprite);
/// Whether the account's picture is being downloaded.
bool IsLoadAvatar();

// ---- Steps of `Init` ----

/// Builds the save from the old node "AvatarFrame": the frame in use and every frame owned.
void ExchangeSaveData(PersonalSaveData& save);
/// Every configured frame that the save does not know yet is added as not owned.
void SupplementAvatarFrame(PersonalSaveData& save);

}  // namespace PersonlController
