// The main screen's share of `UIManager`: its one-time set-up, the HUD parts that other features write, and the red
// dots and buttons that they refresh. (The window registry's share is in window_registry.h.)
#pragma once

#include "engine/scene/widgets.h"

namespace UIManager {

/// Sets up the main screen once, after the save is migrated and the daily resets have run.
void Init();

/// The HUD's parts. Null handles until the main screen is set up, so writers test them first.
struct Hud {
  engine::Label coinText;
  engine::Label gemText;
  engine::Label energyText;
  engine::Label levelText;
  engine::Image levelProgress;  ///< The level bar's fill, 0 to 1.
  engine::Node coinBar;         ///< Fly-in targets.
  engine::Node gemBtn;
  engine::Node energyBtn;
  engine::Node levelBtn;
  engine::Node starterRewardBtn;
  engine::Node levelPackBtn;
  engine::Node seasonBtn;
  engine::Node cookArea;  ///< The board's object.
};
const Hud& HudParts();

// ---- Refreshes ----

/// The story-task button: the current task's cost against the coins held, and its red dots.
void CheckTaskRedPoint();
/// All red dots of the main screen.
void CheckRedPoint();
/// The ad-card button: its picture and the count of free and paid cards.
void RefreshAdCard();

}  // namespace UIManager
