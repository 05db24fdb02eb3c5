// The dialogue of a plot: one entry a tap, speech or thought bubbles of the story's people and pictures, in a column
// that glides to the newest entry; the continue or skip button hands back to the story player.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "town/story/plot_manager.h"

namespace DialoguePage {

/// Wires the page found in the story layer; once a run.
void Init(const engine::Node& page);
/// Plays the "dialog" operation at the story player's current operation.
void StartDialogue();
/// Shows the next entry; after the last, the continue button. Later taps do nothing.
void PlayNextDialogue();
/// Returns the bubbles to the pool and hides the page; the picture stays in the column until the next dialogue.
void HideAllDialogue();
/// Fills one bubble for a person: colours, name, speech or thought, and a face turned to the speaker's side.
void RefreshBubble(const engine::Node& bubble, const PlotManager::StoryChar* storyChar, const std::string& dialog,
                   bool think);

}  // namespace DialoguePage
