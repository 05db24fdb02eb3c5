// The tutorial overlay, as the main screen and the board reach it.
#pragma once

#include "engine/scene/node.h"

class Slot;

class GuidePage {
 public:
  /// A step of the main tutorial or of a feature's runs.
  static bool isGuiding();
  /// A side tutorial runs.
  static bool sideGuiding();

  /// Shows or hides the overlay.
  static void RefreshGuidePage(bool isShow);
  /// Continues the main tutorial at `step` (-1: the saved one).
  static void CheckShowGuide(bool save, int step);

  static void CheckInventoryGuide(int step);
  static void CheckShopGuide(int step);
  static void CheckIllustratGuide(int step);
  static void CheckMemoirGuide(int step);
  static void CheckCommunityGuide();

  // ---- The board's gates: what the current step lets the player tap and drag (a touch on no cell is -99) ----

  /// The product that the step forces on the next production; -1 for none.
  static int guideProductId();
  /// The taps that the step still allows; the board counts its productions down.
  static int allowClickCount();
  static void SetAllowClickCount(int count);
  static int allowClickSlot();
  static int allowDragStartSlot();
  static int allowDragEndSlot();

  // ---- Side tutorials of the board: step 0 points at the cell, 1 at a button of the bar, 2 ends ----

  static void CheckBubbleGuide(const Slot* cell, int step);
  static void CheckCoffeeGuide(const Slot* cell, int step);
  static void CheckToolGuide(const Slot* cell, int step);
  static void CheckEnergyGuide(int step);

  /// Moves the click pointer onto a control, or hides it for a null node.
  static void RefreshClickPointer(const engine::Node& control);
  /// Places the click pointer over a screen position.
  static void PointAt(Vec2 position);
};
