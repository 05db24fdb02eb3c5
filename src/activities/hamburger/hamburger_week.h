// The hamburger exchange in the week slot: its opening and its end.
#pragma once

namespace UIManager {

/// Starts (making its node the first time) or ends the hamburger exchange; the end pays energy for the points left.
void SetHamburgerActive(bool active);

}  // namespace UIManager

namespace HamburgerWeek {

inline constexpr const char* kPrefix = "Hamburger";
/// The energy that the end pays for the points left: one for every five, and at least one.
int EndEnergy(int point);

}  // namespace HamburgerWeek
