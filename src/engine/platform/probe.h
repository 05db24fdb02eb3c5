// What a test or the playtest shell needs to act like a player and see what a player sees. Positions are in design
// units from the top left (as a person points at the screen), not the game's y-up world.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine::probe {

// ---- Real pointer and key events, delivered through the window as a device would ----

void PointerDown(Vec2 topLeftPosition);
void PointerMove(Vec2 topLeftPosition);
void PointerUp(Vec2 topLeftPosition);
/// Key presses for each character; Chinese text arrives as committed input-method text.
void TypeText(const std::string& text);
void Wheel(Vec2 topLeftPosition, float notches);

// ---- What is on the screen ----

struct ShownControl {
  std::string name;  ///< The objectName.
  std::string path;  ///< Names from the layout's root down, "ShopPage/closeBtn".
  Rect rect;         ///< In design units from the top left (min is the top-left corner).
  bool interactable = true;
  bool covered = false;  ///< Another control or a touch blocker takes taps at its centre.
};

/// Every tap target that is shown, in drawing order; a lifted control stands at the place it keeps.
std::vector<ShownControl> ShownControls();
/// The `index`th (from 0) of `ShownControls` whose name, path or end of path is `target`; none when fewer are shown.
/// Only that one is checked for cover, so that finding a tap's target costs one look at the screen.
std::optional<ShownControl> FindControl(std::string_view target, int index);
struct ShownPicture {
  std::string key;  ///< The picture's name, as the game set it.
  Rect rect;        ///< In design units from the top left.
};

/// Every picture that is drawn, in drawing order, as a person sees what stands where.
std::vector<ShownPicture> ShownPictures();
/// The texts of every shown label, in drawing order.
std::vector<std::string> ShownTexts();
/// The texts of the shown labels inside `node`, in drawing order.
std::vector<std::string> ShownTextsIn(const Node& node);
/// Whether input is blocked: a touch blocker covers the whole screen and no shown control takes a tap.
bool InputBlocked();

/// All of the above at one moment, read in one walk of the scene: what a player takes in at a glance.
struct Shown {
  std::vector<ShownControl> controls;
  std::vector<ShownPicture> pictures;
  /// The red dots that show (`redPoint`), each on the corner of what has news behind it.
  std::vector<Rect> redDots;
  std::vector<std::string> texts;
  bool blocked = false;
};
Shown ShownScreen();
/// The centre of a shown node, in design units from the top left.
Vec2 TopLeftCenter(const Node& node);

}  // namespace engine::probe
