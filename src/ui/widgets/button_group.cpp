/*
 * Keeps a choice's tappable state opposite to its on state. The listener from Init does this for
 * changes that notify; the silent changes bypass it, so the other methods set it themselves.
 */
#include "ui/widgets/button_group.h"

namespace ui {

ButtonGroup ButtonGroup::Of(const engine::Node& choice) {
  ButtonGroup group;
  const engine::Node toggle = choice.TryFind("toggle");
  group.toggle = toggle ? toggle : choice;
  group.icon = choice.Find("icon");
  group.checkMark = choice.Find("checkMark");
  return group;
}

void ButtonGroup::Init(engine::Action toggleOnAction) const {
  // The listener keeps its own copy of the handle, so it does not depend on this ButtonGroup
  // staying alive.
  const engine::Toggle held = toggle;
  toggle.OnChange([held, toggleOnAction](bool on) {
    held.SetInteractable(!on);
    if (on && toggleOnAction) toggleOnAction();
  });
}

void ButtonGroup::ChangeToggleState(bool newState, bool notifyOnTrueState) const {
  if (!newState) {
    toggle.SetOn(false);
    toggle.SetInteractable(true);
    return;
  }
  toggle.SetInteractable(false);
  if (notifyOnTrueState) {
    toggle.SetOn(true);
  } else {
    toggle.SetOnSilently(true);
  }
}

bool ButtonGroup::CheckToggleState() const {
  if (!toggle.IsOn()) return false;
  toggle.SetInteractable(true);
  toggle.SetOnSilently(false);
  return true;
}

// An index outside the list, such as -1, turns every choice off.
void ButtonGroup::DisableAllButtonsButThis(int curIndex, const std::vector<ButtonGroup>& buttonGroup) {
  for (int j = 0; j < static_cast<int>(buttonGroup.size()); ++j) buttonGroup[j].ChangeToggleState(j == curIndex, false);
}

}  // namespace ui
