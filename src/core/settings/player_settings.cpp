/*
 * Reads and writes small entries of the player document; each write goes through SavePlayer before
 * the call returns, so callers need no save of their own.
 */
#include "core/settings/player_settings.h"

#include "core/save/game_data.h"

namespace GameData {
namespace {

// The remainder keeps the shift below 32: bit 14 gives 16384, and bit 33 shares the mask of bit 1.
int GuideBit(int bit) { return 1 << (bit % 32); }

}  // namespace

bool ChangeSetting(std::string_view key, bool isOpen) {
  PlayerData().Ensure("Setting").Set(key, isOpen);
  SavePlayer();
  return SettingOn(key);
}

bool SettingOn(std::string_view key) { return PlayerData()["Setting"][key].Bool(); }

void GuideStart(int bit) {
  PlayerData().Set("SideGuide", PlayerData()["SideGuide"].Int() | GuideBit(bit));
  SavePlayer();
}

bool GuideStarted(int bit) { return (PlayerData()["SideGuide"].Int() & GuideBit(bit)) != 0; }

void GuideStart(GuideType type) { GuideStart(static_cast<int>(type)); }

bool GuideStarted(GuideType type) { return GuideStarted(static_cast<int>(type)); }

void ExcuteGuideStep(int step) {
  PlayerData().Set("Guide", step);
  SavePlayer();
}

void AddCount(std::string_view key) {
  PlayerData().Add(key, 1);
  SavePlayer();
}

}  // namespace GameData
