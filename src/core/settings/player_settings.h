// The player's switches, the tutorial's marks and the small daily counters of the player document. Each change is
// saved at once.
#pragma once

#include <string_view>

/// The side tutorials of the board and the HUD; each has a bit of "SideGuide", set when the tutorial is first shown.
/// The bits between them belong to the timed features' tutorials, which register theirs (ui/tutorial/feature_guide.h).
enum class GuideType {
  Coffee = 0,
  Bubble = 1,
  Energy = 7,
  Inventory = 8,
  Tool = 9,
  EnergyMultiple = 13,
  /// The main tutorial's lead to the first story task, done once its start is tapped.
  FirstTask = 14,
};

namespace GameData {

/// The keys of "Setting": music, sound effects, the board's idle merge hints, the customers' animations.
inline constexpr const char* kMusicSetting = "Music";
inline constexpr const char* kSoundSetting = "Sound";
inline constexpr const char* kTipSetting = "Tip";
inline constexpr const char* kPerformanceSetting = "Performance";

/// Sets a switch and returns it as stored.
bool ChangeSetting(std::string_view key, bool isOpen);
/// Whether the switch is on; a switch never set is off.
bool SettingOn(std::string_view key);
/// Marks a side tutorial as started, so that it is not offered again.
void GuideStart(GuideType type);
/// Whether a side tutorial was started.
bool GuideStarted(GuideType type);
/// The same for a bit of "SideGuide" that a feature's tutorial registers.
void GuideStart(int bit);
bool GuideStarted(int bit);
/// The main tutorial's step; -1 when none is pending.
void ExcuteGuideStep(int step);
/// Adds one to a counter of the player document; a counter never counted begins at 0.
void AddCount(std::string_view key);

}  // namespace GameData
