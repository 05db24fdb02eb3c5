// What the activities' schedules show of themselves on the main screen and the board: their buttons (side entries,
// found by name), the badges with a count on them and the board's event bar.
#pragma once

#include <string>
#include <string_view>

namespace ActivityViews {

/// Shows or hides the main screen's button of that name and its copy on the board.
void ShowEntry(std::string_view name, bool shown);
void ShowMainEntry(std::string_view name, bool shown);
void ShowBoardEntry(std::string_view name, bool shown);
/// Whether the main screen's button is up (its own flag).
bool MainEntryShown(std::string_view name);

/// The badge of a button: hidden, or shown with `text` (empty: a plain dot). `board` picks the board's copy.
void SetBadge(std::string_view name, bool board, bool shown, const std::string& text = {});
/// The same count on both badges of a button; below 1 both hide.
void SetBadges(std::string_view name, int count);

/// The board's event bar: shown while the week slot holds an event or anything on it shows, hidden otherwise.
void RefreshEventBar();

}  // namespace ActivityViews
