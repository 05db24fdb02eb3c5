#include "core/settings/player_settings.h"

#include "core/save/game_data.h"

namespace GameData {
namespace {

int GuideBit(GuideType type) { return 1 << (static_cast<int>(type) % 32); }

}  // namespace

bool ChangeSetting(std::string_view key, bool isOpen) {
  PlayerData().Ensure("Setting").Set(key, isOpen);
  SavePlayer();
  return SettingOn(key);
}

bool SettingOn(std::string_view key) { return PlayerData()["Setting"][key].Bool(); }

void GuideStart(GuideType type) {
  PlayerData().Set("SideGuide", PlayerData()["SideGuide"].Int() | GuideBit(type));
  SavePlayer();
}

bool GuideStarted(GuideType type) { return (PlayerData()["SideGuide"].Int() & GuideBit(type)) != 0; }

void ExcuteGuideStep(int step) {
  PlayerData().Set("Guide", step);
  SavePlayer();
}

void ExcuteEventGuideStep(int step) {
  PlayerData().Ensure("Event").Set("guide", step);
  SavePlayer();
}

void AddCount(std::string_view key) {
  PlayerData().Add(key, 1);
  SavePlayer();
}

}  // namespace GameData
