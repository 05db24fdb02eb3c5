// What the main screen's set-up, tick, dots and pages share among themselves.
#pragma once

#include <cstdint>

#include "engine/scene/widgets.h"

namespace ui {

/// The shop's button stays locked up to this level, and says so.
inline constexpr int kShopButtonLockedUpTo = 3;

/// The energy counter while the stopwatch runs.
inline constexpr const char* kUnlimitedEnergy = "<size=50>∞</size>";
/// The energy cap while the VIP pack runs; a fixed number, not a setting.
inline constexpr int kVipEnergyLimit = 120;

/// The VIP card's button without and with a running VIP pack.
inline constexpr const char* kAdCardLock = "Hud/vip_lock";
inline constexpr const char* kAdCardUnlock = "Hud/vip_unlock";

/// The HUD's level bar: the experience against the level's need, 0 past the table's last row.
float LevelFill();
/// Bit `bit` of a claim mask, the bit taken modulo 32 as the masks are 32 bits wide.
inline bool BitSet(int64_t mask, int64_t bit) { return (static_cast<uint32_t>(mask) >> (((bit % 32) + 32) % 32)) & 1u; }
/// A button's red dot.
inline engine::Node RedPoint(const engine::Node& button) { return button.Find("redPoint"); }
/// Starts the once-a-second tick of the main screen.
void StartTick();

}  // namespace ui
