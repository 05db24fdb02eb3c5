// Exclusive choices among toggles that the game manages itself: the chosen one cannot be tapped again, the others
// can.
#pragma once

#include <vector>

#include "engine/scene/widgets.h"

namespace ui {

struct ButtonGroup {
  engine::Toggle toggle;
  engine::Image icon;
  engine::Node checkMark;

  /// Found in a choice's layout as "toggle" (the choice itself when it has none), "icon" and "checkMark".
  static ButtonGroup Of(const engine::Node& choice);

  /// `toggleOnAction` runs whenever the toggle turns on; on, the toggle cannot be tapped; off, it can.
  void Init(engine::Action toggleOnAction) const;
  /// Off tells the listeners; on tells them only with `notifyOnTrueState`.
  void ChangeToggleState(bool newState, bool notifyOnTrueState) const;
  /// Turns a chosen toggle off silently and makes it tappable; whether it was on.
  bool CheckToggleState() const;
  /// Choice `curIndex` on, silently; every other off.
  static void DisableAllButtonsButThis(int curIndex, const std::vector<ButtonGroup>& buttonGroup);
};

}  // namespace ui
