// What the key-and-treasure event shows outside its own pages: its button on the main screen, its widget on the
// board and its tutorial, over the framework's shared entries.
#pragma once

#include "engine/scene/node.h"
#include "events/framework/event_entries.h"

class SaltFishCookSlider;

namespace key_treasure {

/// The main screen's button, the board widget's slot and the tutorial's guide group.
inline constexpr const char* kButton = "btn_saltFish";
inline constexpr const char* kCountdown = "tmp_saltFishTimer";
inline constexpr const char* kWidget = "cookSlider_saltFish";
inline constexpr const char* kGuideGroup = "saltFish";

/// The page, the button and the widget that the framework's handlers show, tick and hide.
events::EventEntries Entries();

/// The event finished early: its page closes and goes, its button and widget hide.
void HideEntries();
/// The widget draws the save again, while it shows.
void RefreshWidget();

/// The board's widget; null before the board's bar is built.
SaltFishCookSlider* Widget();
/// The main screen's button, which the tutorial points at.
engine::Node EntryButton();
/// A step of the event's tutorial: 0 on the main-screen button, 1 on the page's rules button, 2 past the rules.
void StartGuide(int step, const engine::Node& control = {});
/// The event's own tutorial runs (not another feature's).
bool Guiding();

}  // namespace key_treasure
