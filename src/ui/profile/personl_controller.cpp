/*
 * Keeps the profile's save and the account's own picture in per-run state. Init reloads the save
 * and starts a chain of two requests: one for the picture's address, one for the picture itself. A
 * picture that arrives is put in place of the first avatar and the HUD is refreshed. The loading
 * flag is raised by Init and lowered at each end of that chain: failed request, empty address or
 * finished download.
 */
#include "ui/profile/personl_controller.h"

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "ui/profile/avatar_lists.h"
#include "ui/ui_manager.h"

void PersonalSaveData::SaveData() { GameData::SaveClassData(className, this); }

namespace PersonlController {
namespace {

struct Controller {
  // Empty until Init or the first call of SaveData() fills it.
  std::optional<PersonalSaveData> saveData;
  engine::Sprite avatarSprite;
  bool isLoadAvatar = false;
};

Controller& State() { return engine::RunState<Controller>(); }

/// The stored save, or one built from the old frame node; frames that the game gained are added either way.
PersonalSaveData LoadOrBuild() {
  std::optional<PersonalSaveData> stored = GameData::LoadClassData<PersonalSaveData>();
  PersonalSaveData save = stored ? std::move(*stored) : PersonalSaveData();
  // Only without a stored save: run over an existing one, this step would overwrite its owned
  // frames and its choices with those of the old node.
  if (!stored) ExchangeSaveData(save);
  SupplementAvatarFrame(save);
  return save;
}

void OnPicture(const engine::Sprite& picture) {
  Controller& state = State();
  // Lowered before the test below, so a download that brings no picture also ends the loading
  // state. In that case the picture held so far stays.
  state.isLoadAvatar = false;
  if (picture.empty()) return;
  state.avatarSprite = picture;
  if (!ui::Avatars().empty()) ui::Avatars()[0] = picture;
  UIManager::UpdateAvatar(true);
}

}  // namespace

void Init() {
  Controller& state = State();
  // Replaces the record in memory, so a change has to be written with its SaveData() at once to
  // outlast the next Init.
  state.saveData = LoadOrBuild();
  state.isLoadAvatar = true;
  engine::Start(TimerManager::Scope(), QVInterface::GetProfileInfo(
                                           [](Json reply) {
                                             const std::string icon = reply["data"]["icon"].String();
                                             if (icon.empty()) {
                                               State().avatarSprite.clear();
                                               State().isLoadAvatar = false;
                                               return;
                                             }
                                             engine::Start(TimerManager::Scope(),
                                                           HttpManager::DownloadImage(icon, OnPicture));
                                           },
                                           [] {
                                             State().avatarSprite.clear();
                                             State().isLoadAvatar = false;
                                           }));
  // Shows the saved choice without waiting for the picture; OnPicture refreshes the HUD again if
  // one arrives.
  UIManager::UpdateAvatar(false);
}

// The reference leads to the shared record: callers change it in place and then call its own
// SaveData() to store it.
PersonalSaveData& SaveData() {
  Controller& state = State();
  if (!state.saveData) state.saveData = LoadOrBuild();
  return *state.saveData;
}

void ExchangeSaveData(PersonalSaveData& save) {
  const Json old = GameData::PlayerData()["AvatarFrame"];
  save.selectBorder = old["active"].String();
  save.selectAvatar = 0;
  const std::vector<ui::AvatarFrame>& frames = ui::AvatarFrames();
  for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
    save.borderDict[frames[i].id] = old[frames[i].id].Bool();
    // The old node knows the frame only by id, so its position is searched here. An active
    // "activity_3" found at index 4 gives 4; an id not in the list leaves the position as it was.
    if (frames[i].id == save.selectBorder) save.selectBorderIndex = i;
  }
  save.SaveData();
}

void SupplementAvatarFrame(PersonalSaveData& save) {
  // try_emplace adds missing ids only, so a frame already owned stays owned.
  for (const ui::AvatarFrame& frame : ui::AvatarFrames()) save.borderDict.try_emplace(frame.id, false);
  save.SaveData();
}

void UnlockAvatarBorder(const std::string& key) {
  PersonalSaveData& save = SaveData();
  // Also adds an id that the save does not hold yet, and repeating a grant changes nothing.
  save.borderDict[key] = true;
  save.SaveData();
}

void SaveAppIcon() { engine::Start(TimerManager::Scope(), QVInterface::SaveUserInfoLocal(SaveData().selectAvatar)); }

void UpdateForAvatar(const std::function<void(const engine::Sprite&)>& endEvent) {
  if (endEvent) endEvent({});
}

const engine::Sprite& AvatarSprite() { return State().avatarSprite; }
// Changes only the picture held here; entry 0 of the avatar list is untouched.
void SetAvatarSprite(engine::Sprite sprite) { State().avatarSprite = std::move(sprite); }
bool IsLoadAvatar() { return State().isLoadAvatar; }

}  // namespace PersonlController
