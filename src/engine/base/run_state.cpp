#include "engine/base/run_state.h"

#include <vector>

#include "engine/base/scope.h"

namespace engine {
namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

struct RunOwner {
  Owner owner;
};

}  // namespace

void detail::AtRunEnd(void (*reset)()) { Resets().push_back(reset); }

void ResetRunState() {
  // A reset may create other run state while it runs (a destructor that logs, say); those join the list and go too.
  while (!Resets().empty()) {
    auto reset = Resets().back();
    Resets().pop_back();
    reset();
  }
}

Scope RunScope() { return &RunState<RunOwner>().owner; }

}  // namespace engine
