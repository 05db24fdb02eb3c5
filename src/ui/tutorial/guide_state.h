// The overlay's state, shared by the overlay and the tutorials' drivers.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/widgets.h"
#include "ui/tutorial/feature_guide.h"

namespace guide {

/// "Guide" at the talk that ends the first part of the main tutorial.
inline constexpr int kFirstPartEnd = 9;

struct Overlay {
  engine::Node root;
  engine::Node maskTop;
  engine::Node maskBottom;
  engine::Node maskLeft;
  engine::Node maskRight;
  engine::Node liftLayer;  ///< What a "button" step lifts is drawn here, above the mask.
  engine::Button stepBtn;
  engine::Node dialogBubble;
  engine::Label dialog;
  engine::Node tapCue;  ///< Under a talk step's bubble: a tap anywhere goes on.
  engine::Node clickPointer;
  engine::Node pointerHome;
  engine::Node dragPointer;
  engine::Button btnJump;
  std::vector<int> corner;
  engine::Rect opening;  ///< The mask's opening on the screen; empty while it covers everything.
  std::vector<engine::Node> lifted;
  bool jumpListen = false;
  float jumpTimer = 0;
  bool isGuiding = false;
  /// Counts the steps shown, of every tutorial: a watch over one step can tell when another has replaced it.
  int stepsShown = 0;
  bool sideGuiding = false;
  int communityGuideStep = 0;
  int allowClickSlot = -1;
  int allowDragStartSlot = -1;
  int allowDragEndSlot = -1;
  int allowClickCount = 0;
  int guideProductId = -1;
};

Overlay& State();

/// The first order card on the board, and its serve button; null when the board shows none.
engine::Node FirstOrderCard();
engine::Node FirstOrderServeButton();
/// A button of the board or its selected-piece bar, by name; null when absent.
engine::Node BoardButton(std::string_view name);

}  // namespace guide
