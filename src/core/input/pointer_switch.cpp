/*
 * Keeps two independent flags in one shared state: neither setter touches the other, and with
 * their defaults, true and false, the pointer is read from the outset.
 */
#include "core/input/pointer_switch.h"

#include "engine/base/run_state.h"

namespace PointerSwitch {
namespace {

struct Switch {
  bool mouseEnable = true;
  bool blocked = false;
};

Switch& State() { return engine::RunState<Switch>(); }

}  // namespace

bool MouseEnable() { return State().mouseEnable && !State().blocked; }
void SetMouseEnable(bool enable) { State().mouseEnable = enable; }
bool Blocked() { return State().blocked; }
void SetBlocked(bool block) { State().blocked = block; }

}  // namespace PointerSwitch
