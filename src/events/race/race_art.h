// The race's pictures, by name, shared by its pages.
#pragma once

#include <fmt/core.h>

#include <string>

namespace race {

/// The island of a gate; one for each of the twelve gates.
inline std::string IslandPicture(int gate) { return fmt::format("Race/island_{}", gate); }
/// Name plates: the player's and the others'.
inline constexpr const char* kPlayerPlate = "Race/plate_player";
inline constexpr const char* kOtherPlate = "Race/plate_other";
/// The treasure, and the large one of the last gate at one and a half times the size.
inline constexpr const char* kTreasure = "Race/treasure";
inline constexpr const char* kLargeTreasure = "Race/treasure_big";
inline constexpr int kLargeTreasureGate = 11;
inline constexpr float kLargeTreasureScale = 1.5f;

}  // namespace race
