// The main screen's share of `UIManager`: its one-time set-up, the HUD parts that other features write, the switch
// between the town and the board, and the HUD's slides. (The window registry's share is in window_registry.h, the
// red dots' in main_screen/red_dots.h.)
#pragma once

#include "engine/scene/widgets.h"
#include "ui/main_screen/red_dots.h"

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
  engine::Node cookArea;       ///< The board's object.
  engine::Node cardTip;        ///< The ad-card tip, hidden at rest.
  engine::Node tripleGiftBtn;  ///< Active while the triple-gift offer runs.
};
const Hud& HudParts();

// ---- The two areas ----

/// Switches between the town and the board behind the curtain.
void ChangeArea(bool enterCook);
/// Switches at once, without the curtain.
void ChangeAreaFast(bool enterCook);
/// Plays the curtain and blocks touches for 2 s.
void Curtainfall();
/// The board has opened.
void EnterCookEvent();
/// Whether the board is shown, not the town.
bool InCookArea();
/// False while a curtain runs, and from the start until the first one has ended.
bool IsCurtainFinish();

// ---- The HUD ----

/// Slides the side and bottom bars in or out, and turns the town's and the board's input with them.
void ShowHideHud(bool show);
/// Shows or hides the whole main-screen interface, for story scenes and previews.
void ShowHideUI(bool show);
/// Lifts the currency bar above a page and makes it untouchable, or puts it back.
void ShowHideMidHud(bool isShow);
/// Closes the drop-down menu.
void HideDropDownList();

// ---- The profile on the HUD ----

/// The avatar button: asks for the account's own picture, then queues the profile window.
void OnPersonalClick();
/// Shows the chosen avatar and frame; with `loadAvatar`, the account's picture when it is the chosen one.
void UpdateAvatar(bool loadAvatar);

/// Registers the price-tier pack buttons with their controller and starts it.
void InitPayGearData();
/// A test action: experience 9999, shown at once; the level-up comes with the next gain.
void OnGMExpTest();

}  // namespace UIManager

namespace Curtain {

/// Runs the switch that waits for the curtain, once; the curtain's clip calls it when it covers the screen.
void ChangeArea();

}  // namespace Curtain
