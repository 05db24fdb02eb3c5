// The tutorial overlay: a mask over the screen with one rectangular opening, a bubble with the step's line, a hand
// pointer or a looping drag hint, and the gates that tell the board which cells a guided step lets the player use.
// The drivers of each tutorial (`CheckShowGuide` for the main one, `Check...Guide` for the others, and the features'
// registered tutorials) pick the step and its control; the lines and kinds come from the guide table.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class Slot;

class GuidePage {
 public:
  // ---- The overlay ----

  /// Builds the overlay above the main screen and wires its step and skip buttons; once a run.
  static void Init();
  /// Shows step `step` of guide `group`, about control `area` (null for cells and talks); `start` and `end` replace the
  /// table's cells when not -1. Records the progress first.
  static void ExcuteStep(const std::string& group, int step, const engine::Node& area, int start = -1, int end = -1);
  /// Ends the running step of any group; the lifted control comes down with it.
  static void StopStep();
  /// Shows or hides the overlay; either way a drag in progress on the map is dropped.
  static void RefreshGuidePage(bool isShow);
  /// Moves the hand pointer onto a control, or hides it for a null node.
  static void RefreshClickPointer(const engine::Node& control);
  /// Hides the hand pointer and takes it off the control it sat on.
  static void RemoveClickPointer();
  /// Places the hand pointer over a screen position.
  static void PointAt(Vec2 position);
  /// Brings a control that a "button" step lifted back under the mask.
  static void Lower(const engine::Node& control);

  // ---- What the board and the pages read ----

  /// A step of any tutorial runs.
  static bool isGuiding();
  /// The tutorial's mask and bubble are on the screen.
  static bool OverlayShown();
  /// A side tutorial of the board runs (shop, tool, bubble, coffee): the board does not advance the main one.
  static bool sideGuiding();
  static void SetSideGuiding(bool guiding);
  /// The product that the step forces on the next production; -1 for none.
  static int guideProductId();
  /// The productions that the step still awaits; the board counts them down.
  static int allowClickCount();
  static void SetAllowClickCount(int count);
  /// The cells that a tap, a drag's start and a drag's end may use; -1 none (a touch on no cell is -99).
  static int allowClickSlot();
  static int allowDragStartSlot();
  static int allowDragEndSlot();
  static int communityGuideStep();

  // ---- The main tutorial ----

  /// Shows main step `step`, or the saved one for -1; `pushProgress` moves one step on.
  static void CheckShowGuide(bool pushProgress, int step);

  // ---- The tutorials of the parts that open later ----

  static void CheckMemoirGuide(int step);
  static void CheckIllustratGuide(int step);
  static void CheckInventoryGuide(int step);
  static void CheckShopGuide(int step);
  static void CheckEnergyGuide(int step);
  static void CheckCommunityGuide();

  // ---- The timed features' tutorials (feature_guide.h) ----

  /// Step `step` of the tutorial that a feature registered as `name`; `area` is the control that the feature passes
  /// for the steps that it finds itself. The step after the last ends the tutorial.
  static void CheckFeatureGuide(const std::string& name, int step, const engine::Node& area);

  // ---- Side tutorials of the board: step 0 points at the cell, 1 at a button of the bar, 2 ends ----

  static void CheckBubbleGuide(const Slot* cell, int step);
  static void CheckCoffeeGuide(const Slot* cell, int step);
  static void CheckToolGuide(const Slot* cell, int step);
};
