// The calendar's week slot as the week events' buttons read it: each of the floor, lottery, treasure-hunt, bingo and
// hamburger events runs in it, one at a time.
#pragma once

#include <cstdint>

namespace WeekWindow {

/// The slot's end, 0 while the calendar has none.
int64_t EndT();
/// Whether the slot's window runs now.
bool Running();
/// The slot's end while it runs, else its start: what a countdown of a week event runs to.
int64_t NextChange();

}  // namespace WeekWindow
