#include "activities/monopoly/monopoly_page.h"

#include "engine/base/run_state.h"

namespace {

struct DiceBoardChoice {
  int index = 0;
};

}  // namespace

int& MonopolyPage::index() {
  // TODO(unbuilt)
  return engine::RunState<DiceBoardChoice>().index;
}
