// What the fishing event shows outside its own pages: its button on the main screen, its widget on the board and
// its tutorial, over the framework's shared entries.
#pragma once

#include "engine/scene/node.h"
#include "events/framework/event_entries.h"

class FishCookSlider;

namespace fishing {

inline constexpr const char* kPage = "FishPage";
inline constexpr const char* kButton = "btn_fish";
inline constexpr const char* kCountdown = "tmp_fishTimer";
inline constexpr const char* kWidget = "cookSlider_fish";
inline constexpr const char* kGuideGroup = "fish";

/// The button and the widget that the framework's handlers show, tick and hide. The page is left out of them: the
/// end closes it itself, after a running catch (`ClosePageAfterCatch`).
events::EventEntries Entries();

/// The loader's step, as the registration gives it.
void LoadModule();
/// At the end: an open page closes and goes once its catch has landed; a closed one stays loaded.
void ClosePageAfterCatch();
/// The widget draws the bait again, while it shows.
void RefreshWidget();

/// The board's widget; null before the board's bar is built.
FishCookSlider* Widget();
/// The main screen's button, which the tutorial points at.
engine::Node EntryButton();
/// A step of the tutorial: 0 on the main-screen button, 1 on the page's rules button, 2 past the rules.
void StartGuide(int step, const engine::Node& control = {});
/// The event's own tutorial runs.
bool Guiding();

}  // namespace fishing
