// What the fair player takes in of a screen at a glance: whether it changed, and how to describe it in a report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screen_view.h"

namespace autoplay {

/// A cell as a tap target.
std::string Cell(int cell);
/// The controls that can be tapped, one a line.
std::string Controls(const ScreenView& view);
/// What tells one screen from another: its texts, the pieces in the cells and what can be tapped.
std::string Look(const ScreenView& view);
/// The same without the texts that count time down, which change whether or not the game moves on.
std::string LookApartFromClocks(const ScreenView& view);
/// The shortest countdown of minutes and seconds, or hours and minutes, that the screen shows, in seconds.
std::optional<int64_t> ShortestCountdown(const ScreenView& view);
/// What the player saw, for a report of where it stopped.
std::string Describe(const ScreenView& view);

}  // namespace autoplay
